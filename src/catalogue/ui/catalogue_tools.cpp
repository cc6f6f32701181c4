/*
 * Two dialogs for work on the whole catalogue: one exports the list of services to a file, the
 * other replaces one VAT rate with another. Both collect the settings, hand them to the catalogue
 * routines and remind the user when a service filter is set. The export closes its dialog on
 * success, while the rate change leaves it open.
 */
#include "catalogue/ui/catalogue_tools.h"

#include "base/identity.h"
#include "catalogue/service_sheet.h"
#include "catalogue/services.h"
#include "catalogue/vat_change.h"
#include "data/row_sheet.h"
#include "platform/paths.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QDir>

namespace hrb {

namespace {

/// The filter was set on another page, perhaps hours ago.
Item filter_reminder(const Workstation& ws)
{
    // An empty item takes the place of the label, so both dialogs can put the call straight into
    // their layout.
    if (ws.service_filter->is_empty())
        return {};
    QLabel* lab_filtr = label("lab_filtr", u"Tylko usługi wybrane filtrem na stronie „Usługi”."_s);
    set_text_colour(lab_filtr, colours::caution);
    return lab_filtr;
}

// The input fields are created by the member initialisers; the constructor only fills and arranges
// them, and `generate` reads them when the button is pressed.
class ExpKat : public MalyForm {
public:
    ExpKat(QWidget* parent, Workstation& ws);

private:
    void generate();

    Workstation& ws_;
    TextField* pole_pth = text_field("pole_pth", 200);
    TextField* pole_plk = text_field("pole_plk", 60);
    RadioGroup* opc_frm = radio_group("opc_frm", {u"XLS"_s, u"DBF"_s});
    QCheckBox* opc_arch = check_box("opc_arch", u"pomiń archiwalne"_s, true);
    QPushButton* bt_ok = primary_button("bt_ok", u"Generuj"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
};

ExpKat::ExpKat(QWidget* parent, Workstation& ws) : MalyForm(parent, "exp_kat", u"Eksport katalogu"_s), ws_(ws)
{
    // A folder on a shared disk has a long name.
    pole_pth->set_width_in_characters(40);
    pole_pth->set_value(u"c:\\raporty"_s);
    pole_plk->set_value(u"lista_uslug"_s);
    Column{
        heading("lab_title", u"Wyślij listę usług"_s),
        Form{{u"do katalogu"_s, pole_pth}, {u"pod nazwą"_s, pole_plk}, {{}, Row{opc_frm, Gap{}, opc_arch}}},
        filter_reminder(ws),
        Row{stretch, bt_ok, bt_esc},
    }
        .attach_to(this);
    on_click(bt_ok, [this] { generate(); });
    on_click(bt_esc, [this] { reject(); });
    set_default_button(bt_ok);
}

void ExpKat::generate()
{
    // Both texts are trimmed, so a folder or name of nothing but spaces is refused below as empty.
    const QString folder = native_path(pole_pth->value().trimmed());
    const QString name = pole_plk->value().trimmed();
    const QString refusal = u"Nic z tego..."_s;
    if (folder.isEmpty() || name.isEmpty())
        return warn(this, u"Podaj katalog i nazwę pliku..."_s, refusal, 4);
    // `mkpath` creates missing parent folders too and also succeeds when the folder exists, so
    // only a path that cannot be created stops here. Each refusal leaves the dialog open with what
    // was typed.
    if (!QDir().mkpath(folder))
        return warn(this, u"Brak możliwości zapisu w: "_s + folder, refusal, 4);

    const QString path = path_in(folder, name);
    export_sheet(ws_.db,
                 service_sheet(ws_, opc_arch->isChecked() ? ArchivedServices::left_out : ArchivedServices::listed),
                 path, opc_frm->value() == 0 ? SheetFormat::xls : SheetFormat::dbf);
    // Writes through the returned reference into the workstation, so the services list is in this
    // order from now on. It comes after the export, which is therefore not affected.
    service_list_order(ws_) = tags::uslugi2;
    tell(this, u"Plik: %1 został wygenerowany..."_s.arg(path), u"Gotowe..."_s, 4);
    accept();
}

} // namespace

// Builds the form on the stack and runs it here. The click handlers capture the local widgets by
// reference, so they are valid only until `run` returns.
void vat_zmien(QWidget* parent, Workstation& ws)
{
    MalyForm form(parent, "vat_zmien", u"Zmiana stawek VAT - system: "_s + glob_sys);
    QCheckBox* ch_tow = check_box("ch_tow", u"Towary"_s, true);
    QCheckBox* ch_usl = check_box("ch_usl", u"Usługi"_s, true);
    IntegerField* pole_old = integer_field("pole_old", 2);
    IntegerField* pole_new = integer_field("pole_new", 2);
    QPushButton* bt_ok = primary_button("bt_ok", u"Wykonaj"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
    Column{
        heading("lab_title", u"Zmiana stawek VAT"_s),
        Row{ch_tow, ch_usl},
        Row{u"Zmiana stawki:"_s, pole_old, u"%"_s, Gap{24}, u"Na stawkę:"_s, pole_new, u"%"_s, Gap{40}},
        filter_reminder(ws),
        Row{stretch, bt_ok, bt_esc},
    }
        .spacing(10)
        .attach_to(&form);

    // Both fields start with the current `glob_vat_a`, so the old and new rates are equal until
    // the user types another.
    pole_old->set_value(ws.vat().glob_vat_a);
    pole_new->set_value(ws.vat().glob_vat_a);
    on_click(bt_ok, [&] {
        // Asked at each press of the button, before anything is changed.
        if (!ask(&form, u"Czy jesteś przekonany o słuszności tego kroku?"_s, u"Na pewno? Zmieniły się przepisy?"_s))
            return;
        change_vat_rate(ws, {.from = pole_old->int_value(),
                             .to = pole_new->int_value(),
                             .goods = ch_tow->isChecked(),
                             .services = ch_usl->isChecked()});
        // The form is not closed, so a second rate can be changed in the same visit.
        tell(&form, u"Stawki zostały zmienione..."_s, u"Gotowe..."_s, 4);
    });
    on_click(bt_esc, [&] { form.reject(); });
    form.run();
}

void exp_kat(QWidget* parent, Workstation& ws)
{
    ExpKat(parent, ws).run();
}

} // namespace hrb
