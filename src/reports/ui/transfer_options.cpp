/*
 * Edits one settings record in a dialog. The record is loaded once into a constant copy, shown
 * through a binding that pairs each field with a member, and written back only when the user
 * confirms. Cancelling leaves the stored settings alone. The bindings must be made before the
 * record is shown, or the fields would stay unfilled.
 */
#include "reports/ui/transfer_options.h"

#include "reports/transfer.h"
#include "widgets/binding.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class TransOpc : public MalyForm {
public:
    TransOpc(QWidget* parent, Workstation& ws)
        : MalyForm(parent, "trans_opc", u"Transfer danych"_s), ws_(ws), shown_(editable_transfer_settings(ws))
    {
        lay_out();
        // A setting takes part in loading and saving only through such a pair; a field placed in
        // the layout but not bound would be neither filled nor read.
        card_.bind(pole_typ, &TransferSettings::trans_typ);
        card_.bind(pole_nr, &TransferSettings::trans_nr);
        card_.bind(pole_ile, &TransferSettings::trans_ile);
        card_.bind(pole_pth, &TransferSettings::trans_pth);
        card_.bind(pole_serwer, &TransferSettings::trans_serwer);
        card_.bind(pole_baza, &TransferSettings::trans_baza);
        card_.bind(pole_user, &TransferSettings::trans_user);
        card_.bind(pole_haslo, &TransferSettings::trans_haslo);
        card_.show(shown_);

        on_click(bt_ok, [this] { save(); });
        on_click(bt_end, [this] { reject(); });
    }

private:
    void lay_out()
    {
        // Puts a hint beside the field; the stretch at the end keeps the two together on the left.
        const auto explained = [](QWidget* field, const QString& hint) {
            return Row{field, hint_label("", hint), stretch};
        };
        Column{
            Form{
                {u"Typ transf."_s, explained(pole_typ, u"E - oddział wysyła, I - centrala pobiera, X - wyłączony"_s)},
                {u"Kod odz."_s, explained(pole_nr, u"numer oddziału"_s)},
                {u"Il.mies."_s, explained(pole_ile, u"z ilu miesięcy wysyłać obroty"_s)},
                {u"exe"_s, with_tip(pole_pth, u"Folder z programem komunikacyjnym"_s)},
            },
            Group{u"Serwer"_s, Form{{u"Nazwa"_s, pole_serwer},
                                    {u"Baza"_s, pole_baza},
                                    {u"User"_s, pole_user},
                                    {u"Hasło"_s, pole_haslo}}},
            Row{stretch, bt_ok, bt_end},
        }
            .attach_to(this);
        // Enter saves, as a click on the button does.
        set_default_button(bt_ok);
    }

    void save()
    {
        // Starts from the record as loaded, so that whatever the fields do not change keeps its
        // loaded value.
        TransferSettings edited = shown_;
        card_.read_changes_into(edited);
        save_transfer_settings(ws_, edited);
        // Comes after the saving: an exception thrown there would skip it, and the dialog would
        // not close as accepted.
        accept();
    }

    Workstation& ws_;
    // Constant, so it stays what the fields were filled from and a safe base for the copy made in
    // save.
    const TransferSettings shown_;
    Binding<TransferSettings> card_;
    TextField* pole_typ = text_field("pole_typ", 1, {.upper = true});
    IntegerField* pole_nr = integer_field("pole_nr", 1);
    IntegerField* pole_ile = integer_field("pole_ile", 2);
    TextField* pole_pth = text_field("pole_pth", 200);
    TextField* pole_serwer = text_field("pole_serwer", 50);
    TextField* pole_baza = text_field("pole_baza", 50);
    TextField* pole_user = text_field("pole_user", 50);
    TextField* pole_haslo = text_field("pole_haslo", 50, {.password = true});
    QPushButton* bt_ok = primary_button("bt_ok", u"Zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

void trans_opc(QWidget* parent, Workstation& ws)
{
    TransOpc(parent, ws).run();
}

} // namespace hrb
