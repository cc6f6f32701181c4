/*
 * Shows the categories of one kind in a grid, with fields below for adding or correcting one.
 * Saving writes to the database at once and selects the saved row, so confirming straight
 * afterwards returns it.
 */
#include "catalogue/ui/category_picker.h"

#include "catalogue/categories.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

std::optional<QString> ask_kat(QWidget* parent, Workstation& ws, const QString& typ)
{
    MalyForm form(parent, "ask_kat", u"Kategorie"_s);
    // Any kind other than "1" gets the second order.
    auto* grid = new TableGrid<Kats>("Grid1", ws.db, typ == u"1" ? tags::kats1 : tags::kats2);
    grid->column(u"Kategoria"_s, &Kats::kategoria, 9);
    grid->column(u"Opis"_s, &Kats::opis, 36).stretch();
    grid->column(u"Konto"_s, &Kats::konto, 16);
    grid->set_empty_text(u"Nie ma jeszcze kategorii tego rodzaju"_s);

    TextField* pole_kat = text_field("pole_kat", 7, {.upper = true});
    TextField* pole_opis = text_field("pole_opis", 50);
    TextField* pole_konto = text_field("pole_konto", 15, {.upper = true, .mask = u"999->xxxx-xxxxxx"_s});
    QPushButton* bt_save = button("bt_save", u"Zapisz"_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"OK"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
    Column{
        heading("lab_typ", u"Kategoria - %1"_s.arg(typ)),
        grid,
        Group{u"Nowa lub poprawiana kategoria"_s,
              Cells{{u"Kategoria"_s, u"Opis"_s, u"Konto"_s}, {pole_kat, pole_opis, pole_konto, bt_save}}},
        Row{stretch, bt_ok, bt_esc},
    }
        .attach_to(&form);

    on_click(bt_save, [&] {
        // The kind comes from the caller, so a category saved here belongs to the kind the dialog
        // was opened for.
        const Kats typed{
            .typ = typ, .kategoria = pole_kat->value(), .opis = pole_opis->value(), .konto = pole_konto->value()};
        if (is_blank(typed.kategoria)) {
            warn(&form, u"Podaj kod kategorii..."_s, u"Nic z tego..."_s);
            pole_kat->setFocus();
            return;
        }
        grid->select(save_category(ws.db, typed).recno);
    });
    grid->on_activate(u"wybór kategorii"_s, [&] { form.accept(); });
    on_click(bt_ok, [&] { form.accept(); });
    on_click(bt_esc, [&] { form.reject(); });
    // Enter in the fields saves the typed category instead of closing the dialog; a row is chosen
    // by activating it or with the OK button.
    form.set_default_button(bt_save);
    grid->setFocus();
    // No value means that the user cancelled. Confirming with no current row gives an empty code
    // instead, so callers must tell the two apart.
    return form.run() ? std::optional(grid->current().value_or(Kats{}).kategoria) : std::nullopt;
}

} // namespace hrb
