/*
 * Declares the page of an order that shows its treatments and lets the user add, start, stop and
 * delete them. The list of lines comes from LinesTab, while this class adds the columns, the
 * buttons and a form for the details. The form is filled from one line at a time, and its running
 * time can be refreshed separately.
 */
#pragma once

#include "orders/ui/lines_tab.h"

namespace hrb {

/// The order desk's sub-page "Wykonane zabiegi".
class ServicesTab : public LinesTab<ZlcOper> {
public:
    explicit ServicesTab(Workstation& ws);

    // Public so that the minutes can be brought up to date from outside, without filling the other
    // fields again.
    void show_running_time();

private:
    void add_columns();
    void lay_out();
    void show_details(const ZlcOper& line) override;
    void stop(const ZlcOper& line);
    void remove(const ZlcOper& line);

    // These initialisers run after the LinesTab base is built and before the constructor's body,
    // so add_columns and lay_out find every widget ready.
    QPushButton* bt_nowa = primary_button("bt_nowa_czynnosc", u"Nowa &czynność"_s);
    QPushButton* bt_usun = danger_button("bt_usun_czynnosc", u"Usuń czynność"_s);
    QPushButton* bt_start = button("bt_start", u"Start"_s);
    QPushButton* bt_stop = button("bt_stop", u"Stop"_s);
    QPushButton* bt_korekta_ceny = button("bt_korekta_ceny", u"Korekta ceny"_s);
    QPushButton* bt_wykonawca = with_tip(button("bt_wykonawca", u"?"_s), u"Wykonawca następnych czynności"_s);

    // The fields below are read-only: they mirror the line, and changes to it go through the
    // buttons.
    TextField* pole_zabieg = read_only(text_field("pole_zabieg", 60));
    IntegerField* pole_wykonawca = read_only(integer_field("pole_wykonawca", 4));
    TextField* pole_wykonawca_nazwa = read_only(text_field("pole_wykonawca_nazwa", 15));
    IntegerField* pole_czas_plan = read_only(integer_field("pole_czas_planow", 4));
    IntegerField* pole_czas_akt = read_only(integer_field("pole_czas_zabiegu", 4));
    TextField* pole_start = read_only(text_field("pole_start", 19));
    TextField* pole_stop = read_only(text_field("pole_stop", 19));
    DecimalField* pole_cenab = read_only(decimal_field("pole_cenab", 8, 2));
    DecimalField* pole_rabat = read_only(decimal_field("pole_rabat", 6, 2));
    DecimalField* pole_kwota = bold(read_only(decimal_field("pole_kwota", 8, 2)));
};

} // namespace hrb
