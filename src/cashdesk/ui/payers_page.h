/*
 * Declares a page that joins a grid of payers, an editing card and a small panel for voucher
 * reports. The grid supplies the record, card_ moves it to and from the fields, and buttons_
 * decides when that happens.
 */
#pragma once

#include "data/workstation.h"
#include "widgets/binding.h"
#include "widgets/card_buttons.h"
#include "widgets/grid.h"
#include "widgets/page.h"
#include "widgets/period_fields.h"

namespace hrb {

class DeskBox;

/// "Płatnicy / Rozrachunki / Inne": the register of payers, and the way to the vouchers' lists.
class PayersPage : public Page {
public:
    explicit PayersPage(Workstation& ws);

    void refresh() override;

private:
    void lay_out();
    bool save();
    void report_voucher_sales();

    // Declared first because later initialisers use it: grid takes ws_.db and okres takes today's
    // date from ws_.clock. Members are initialised in declaration order, so moving it below them
    // would break both.
    Workstation& ws_;
    Binding<Platnicy> card_;

    TableGrid<Platnicy>* grid = new TableGrid<Platnicy>("Grid1", ws_.db, tags::platn2);
    IntegerField* pole_kod = read_only(integer_field("pole_kod", 6, {.blank_zero = true}));
    TextField* pole_nazwa = text_field("pole_nazwa", 30, {.upper = true});
    TextField* pole_nazwa_1 = text_field("pole_nazwa_1", 60);
    TextField* pole_nazwa_2 = text_field("pole_nazwa_2", 60);
    TextField* pole_nazwa_3 = text_field("pole_nazwa_3", 60);
    TextField* pole_nazwa_4 = text_field("pole_nazwa_4", 60);
    TextField* pole_nip = text_field("pole_nip", 14);
    QPushButton* bt_nowy = button("bt_nowy", u"Nowy"_s);
    QPushButton* bt_edycja = button("bt_edycja", u"Edycja"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"Zapisz"_s);
    QPushButton* bt_rezygnacja = button("bt_rezygnacja", u"Rezygnacja"_s);

    DeskBox* pole_kasa;
    PeriodFields okres{"data_od", "data_do", Period::month_of(ws_.clock.today())};
    QPushButton* bt_sprzedaz = with_tip(button("Command6", u"sprzed.bonów"_s),
                                        u"Prowizje sprzedawców od bonów i serii w tej kasie i okresie"_s);
    QPushButton* bt_nierozliczone =
        with_tip(button("Command5", u"pokaż nierozliczone"_s), u"Wszystkie bony, na których coś zostało"_s);

    // Must stay below the grid, fields and buttons, since its constructor receives their pointers.
    CardButtons buttons_;
};

} // namespace hrb
