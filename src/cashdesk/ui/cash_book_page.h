/*
 * Declares the page on which a desk and a day are chosen and the grid and sums below follow them.
 * The page keeps the day itself, while the chosen desk is remembered through the workstation.
 */
#pragma once

#include "cashdesk/cash_day.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

class DeskBox;

/// "Raport kasowy / Operacje kasowe": one desk's day, between its opening and its closing balance.
class CashBookPage : public Page {
public:
    explicit CashBookPage(Workstation& ws);

    void refresh() override;

private:
    void set_up_grid();
    void lay_out();
    // Handlers that change the day call this, not refresh alone, so that `dat_kas` and the date
    // field stay in step.
    void turn_to(QDate day);
    void show_sums(const CashDay& book);
    void write_document();

    // Held by reference, so the workstation must outlive the page.
    Workstation& ws_;
    std::optional<QDate> dat_kas; // nothing while the page follows today

    DeskBox* pole_kasa;
    DateField* pole_data = date_field("pole_data");
    QPushButton* bt_wstecz = with_tip(button("bt_wstecz", u"<"_s), u"Poprzedni dzień"_s);
    QPushButton* bt_dalej = with_tip(button("bt_dalej", u">"_s), u"Następny dzień"_s);
    QPushButton* bt_dzis = button("bt_dzis", u"dzisiaj"_s);
    QPushButton* bt_operacje = primary_button("Command2", u"Operacje kasowe (KP / KW)"_s);
    ListGrid<OperKas>* grid = new ListGrid<OperKas>("Grid1");
    DecimalField* pole_otwarcie = read_only(decimal_field("pole_otwarcie", 12, 2));
    DecimalField* pole_przychod = read_only(decimal_field("pole_przychod", 12, 2));
    DecimalField* pole_rozchod = read_only(decimal_field("pole_rozchod", 12, 2));
    DecimalField* pole_zamkniecie = bold(read_only(decimal_field("pole_zamkniecie", 12, 2)));
    // Filled by lay_out, which must therefore run before show_sums has any fields to set.
    std::map<PaymentKind, DecimalField*> other_takings;
};

} // namespace hrb
