/*
 * Fills the list of materials taken for an order and the read-only fields that describe the
 * current line. The lines carry only an item index, so read_for_lines() fetches their catalogue
 * items in one go into items_, and the unit column and the details look them up there through
 * item_of(). Adding is left to on_add, which the order desk supplies, while removal asks first and
 * then goes through change_line().
 */
#include "orders/ui/materials_tab.h"

#include "catalogue/items.h"
#include "orders/order.h"
#include "orders/order_lines.h"
#include "staff/employee.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"

namespace hrb {

MaterialsTab::MaterialsTab(Workstation& ws) : LinesTab(ws, "materialy", "z_m")
{
    add_columns();
    lay_out();
    // Focus given to the tab lands on the button for a new line.
    setFocusProxy(bt_nowy);

    on_click(bt_nowy, [this] { on_add(); });
    act_on_current(bt_usun, [this](const ZlcPart& line) { remove(line); });
}

void MaterialsTab::add_columns()
{
    // Goods get the prefix, so a line named "Krem" reads "T>Krem" when is_goods() holds and plain
    // "Krem" otherwise.
    const auto name = [](const ZlcPart& line) { return is_goods(line) ? u"T>"_s + line.nazwa : line.nazwa; };
    // Other lines yield no value at all rather than a price of zero. The details below the grid
    // show cenab for either kind.
    const auto price = [](const ZlcPart& line) { return is_goods(line) ? std::optional(line.cenab) : std::nullopt; };
    // Depends on items_, which has to hold the items of the lines being drawn.
    const auto unit = [this](const ZlcPart& line) { return item_of(line).jedn_m2; };

    grid->column(u"Nazwa"_s, name, 24).stretch();
    grid->column(u"Mag."_s, &ZlcPart::magazyn, 4).centred();
    grid->column(u"Pracownik"_s, &ZlcPart::pracownik, 6);
    grid->column(u"Ilość"_s, &ZlcPart::ilosc2, 8).quantity(3);
    grid->column(u"Jm."_s, unit, 4);
    grid->column(u"Cena"_s, price, 9);
    add_registration_columns();
    grid->set_empty_text(u"Nie pobrano jeszcze żadnych towarów ani materiałów"_s);
    set_tip(grid, u"T> przed nazwą: towar sprzedany klientowi"_s);
}

void MaterialsTab::lay_out()
{
    Column{
        Row{bt_nowy, bt_usun, stretch},
        Grow{grid},
        Form{
            {u"Materiał"_s, pole_material, u"Ilość"_s, Row{pole_ilosc1, lab_jm1, pole_ilosc2, lab_jm2, stretch},
             u"Cena sprzedaży"_s, Row{pole_cenab, u"zł"_s}},
            {u"Pracownik"_s, Row{pole_pracownik, pole_pracownik_nazwa}, u"Magazyn"_s, pole_magazyn, u"Rabat"_s,
             Row{pole_rabat, u"%"_s}},
            {u"Rejestrował:"_s, pole_rejestr, u"Pobrano:"_s, pole_pobrano},
        },
    }
        .attach_to(this, 0);
}

void MaterialsTab::read_for_lines(const std::vector<ZlcPart>& lines)
{
    std::vector<int> indexes;
    indexes.reserve(lines.size());
    for (const ZlcPart& line : lines)
        indexes.push_back(line.indeks);
    // Replaces the whole map, so items of the order shown before do not linger. An index used by
    // two lines is passed twice but takes one entry in the map.
    items_ = find_items(ws_.db, indexes);
}

Katalog MaterialsTab::item_of(const ZlcPart& line) const
{
    const auto found = items_.find(line.indeks);
    return found == items_.end() ? Katalog{} : found->second;
}

void MaterialsTab::show_details(const ZlcPart& line)
{
    const Katalog item = item_of(line);
    pole_material->set_value(line.nazwa);
    pole_pracownik->set_value(line.pracownik);
    // An employee code that is not found leaves the name blank while the code itself stays
    // visible.
    pole_pracownik_nazwa->set_value(find_employee(ws_.db, line.pracownik).value_or(Prac{}).nazwa);
    pole_ilosc1->set_value(line.ilosc1);
    pole_ilosc2->set_value(line.ilosc2);
    lab_jm1->setText(item.jedn_m1);
    lab_jm2->setText(item.jedn_m2);
    pole_magazyn->set_value(line.magazyn);
    pole_pobrano->set_value(ttoc(line.czas_op));
    pole_cenab->set_value(line.cenab);
    pole_rabat->set_value(line.rabat);
}

void MaterialsTab::remove(const ZlcPart& line)
{
    // The question names the line, and without a yes nothing is changed.
    if (ask(this, line.nazwa + u"\nNa pewno usunąć ten materiał?"_s, u"USUWANIE MATERIAŁU"_s))
        change_line(delete_material_line, line);
}

} // namespace hrb
