/*
 * Asks for the system's working folder, starting from the recorded one, and stores the accepted
 * answer through StartFolder. get_sys_dir runs the dialog and turns its end into a value: the
 * folder after OK, nothing after giving up.
 */
#include "shell/ui/data_folder_dialog.h"

#include "base/identity.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class GetSysDir : public MalyForm {
public:
    GetSysDir(QWidget* parent, const StartFolder& start_folder);

    [[nodiscard]] QString sys_dir() const { return pole_folder->value().trimmed(); }

private:
    TextField* pole_folder = text_field("pole_folder", 1024);
    QPushButton* bt_browse = button("bt_browse", u"&Przeglądaj..."_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"&Gotowe"_s);
    QPushButton* bt_end = button("bt_end", u"&Rezygnacja"_s);
};

GetSysDir::GetSysDir(QWidget* parent, const StartFolder& start_folder)
    : MalyForm(parent, "get_sys_dir", u"Parametry początkowe"_s)
{
    Column{
        heading("lab_title", u"Określ folder roboczy systemu "_s + ap_name),
        u"Określ położenie foldera roboczego programu WIN_"_s + glob_sys,
        Row{pole_folder, bt_browse},
        hint_label(
            "lab_hint",
            uR"(Podane informacje możesz później zmienić w opcji "narzędzia pomocnicze", "informacje o programie")"_s),
        Gap{},
        Row{stretch, bt_ok, bt_end},
    }
        .attach_to(this, 18);

    const QString recorded = start_folder.sys_dir();
    // The proposal is used only where no folder has been recorded yet.
    pole_folder->set_value(recorded.isEmpty() ? start_folder.proposed_sys_dir() : recorded);
    set_default_button(bt_ok);

    // The button handlers keep a reference to start_folder. It stays valid because the dialog is a
    // local of get_sys_dir and ends before the caller's object does.
    on_click(bt_browse, [this, &start_folder] {
        const QString shown = start_folder.locate(sys_dir());
        pole_folder->set_value(choose_folder(this, u"Folder roboczy"_s, shown).value_or(QString()));
    });
    on_click(bt_ok, [this, &start_folder] {
        // The folder is recorded before accept(), so the dialog cannot report success if recording
        // it throws.
        start_folder.set_sys_dir(sys_dir());
        accept();
    });
    on_click(bt_end, [this] { reject(); });
}

} // namespace

std::optional<QString> get_sys_dir(QWidget* parent, const StartFolder& start_folder)
{
    GetSysDir dialog(parent, start_folder);
    // The closed dialog still holds its field, so the answer is read from there and is the same
    // trimmed text that was recorded.
    return dialog.run() ? std::optional(dialog.sys_dir()) : std::nullopt;
}

} // namespace hrb
