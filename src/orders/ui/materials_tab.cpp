#include "orders/ui/materials_tab.h"

#include "catalogue/items.h"
#include "common/people.h"
#include "orders/order.h"
#include "orders/order_lines.h"
#include "orders/ui/order_messages.h"
#include "staff/employee.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"

namespace hrb {

MaterialsTab::MaterialsTab(Workstation& ws) : ws_(ws)
{
    setObjectName("materialy");
    add_columns();
    lay_out();
    setFocusProxy(bt_nowy);

    grid->on_current_changed([this] {
        // The list also announces its row when the tab is first shown, which is no choice of the user's.
        if (!grid->is_empty() && grid->current()->recno != detailed_)
            ws_.glob_dysp = grid->current()->pracownik;
        show_details();
    });
    grid->on_click([this](const ZlcPart& line) { ws_.glob_dysp = line.pracownik; });
    on_click(bt_nowy, [this] { on_add(); });
    on_click(bt_usun, [this] { remove(); });
}

void MaterialsTab::add_columns()
{
    const auto name = [](const ZlcPart& line) { return is_goods(line) ? u"T>"_s + line.nazwa : line.nazwa; };
    const auto price = [](const ZlcPart& line) { return is_goods(line) ? std::optional(line.cenab) : std::nullopt; };
    const auto unit = [this](const ZlcPart& line) {
        return find_item(ws_.db, line.indeks).value_or(Katalog{}).jedn_m2;
    };
    const auto registered = [](const ZlcPart& line) { return ttoc(line.time_zap).right(8); };
    const auto registrar = [this](const ZlcPart& line) { return user_name(ws_.db, line.user_zap); };

    grid->column(u"Nazwa"_s, name, 24).stretch();
    grid->column(u"Mag."_s, &ZlcPart::magazyn, 4).centred();
    grid->column(u"Pracownik"_s, &ZlcPart::pracownik, 6);
    grid->column(u"Ilość"_s, &ZlcPart::ilosc2, 8).quantity(3);
    grid->column(u"Jm."_s, unit, 4);
    grid->column(u"Cena"_s, price, 9);
    grid->column(u"Godz.rejestr."_s, registered, 8);
    grid->column(u"Prac.rejestr."_s, registrar, 20);
    grid->set_height_in_rows(4);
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

void MaterialsTab::show_lines(std::vector<ZlcPart> lines)
{
    const bool keeps_line = std::ranges::count(lines, detailed_, &ZlcPart::recno) > 0;
    grid->set_rows(std::move(lines));
    if (!keeps_line)
        grid->first();
    show_details();
}

void MaterialsTab::show_details()
{
    const ZlcPart line = grid->current().value_or(ZlcPart{});
    const Katalog item = find_item(ws_.db, line.indeks).value_or(Katalog{});
    detailed_ = line.recno;
    pole_material->set_value(line.nazwa);
    pole_pracownik->set_value(line.pracownik);
    pole_pracownik_nazwa->set_value(find_employee(ws_.db, line.pracownik).value_or(Prac{}).nazwa);
    pole_ilosc1->set_value(line.ilosc1);
    pole_ilosc2->set_value(line.ilosc2);
    lab_jm1->setText(item.jedn_m1);
    lab_jm2->setText(item.jedn_m2);
    pole_magazyn->set_value(line.magazyn);
    pole_pobrano->set_value(ttoc(line.czas_op));
    pole_cenab->set_value(line.cenab);
    pole_rabat->set_value(line.rabat);
    pole_rejestr->set_value(join_filled({ttoc(line.time_zap), user_name(ws_.db, line.user_zap)}, u"   "));
    bt_usun->setEnabled(!grid->is_empty());
}

void MaterialsTab::remove()
{
    const ZlcPart line = grid->current().value();
    if (!ask(this, line.nazwa + u"\nNa pewno usunąć ten materiał?"_s, u"USUWANIE MATERIAŁU"_s))
        return;
    if (!delete_material_line(ws_, line.recno))
        refuse_changed_line(this);
    on_changed();
}

} // namespace hrb
