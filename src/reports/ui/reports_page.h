/*
 * Declares a page whose buttons and filter field are created by member initialisers, before the
 * constructor body runs. The body can therefore lay them out and connect them in separate steps
 * without checking for null. What the buttons act on comes from the workstation, to which the page
 * keeps a reference.
 */
#pragma once

#include "data/workstation.h"
#include "reports/ui/mask_field.h"
#include "widgets/page.h"

namespace hrb {

/// The page "Raporty": it starts the reports and a few tools, and holds no data of its own.
class ReportsPage : public Page {
public:
    explicit ReportsPage(Workstation& ws);

    // Sets which buttons the current user may press. Besides the page's own callers, a change of
    // user runs it.
    void refresh() override;

private:
    void lay_out();
    void connect_analyses();
    void connect_catalogue();
    void connect_tools();

    // Not owned: the workstation has to outlive the page, since the click handlers reach it
    // through this reference.
    Workstation& ws_;

    QPushButton* bt_klient = button("bt_klient", u"Analiza obrotu - bieżący klient"_s);
    QPushButton* bt_klienci =
        with_tip(button("bt_klienci", u"Analiza obrotu - wszyscy klienci"_s), u"obroty najlepszych klientów"_s);
    QPushButton* bt_chodliwa = button("bt_chodliwa", u"Oferta chodliwa"_s);
    QPushButton* bt_efekt = button("bt_efekt", u"Efektywność sprzedaży towarów"_s);
    QPushButton* bt_pracownicy = button("bt_pracownicy", u"Analiza obrotu - pracownicy"_s);
    QPushButton* bt_recepcja = button("bt_recepcja", u"Analiza obrotu - recepcja"_s);
    QPushButton* bt_towary = button("bt_towary", u"Wydruk katalogu - towary"_s);
    // Its value goes to kat_tow when the goods catalogue is printed, and no other button reads it.
    TextField* pole_filtr = mask_field("pole_filtr");
    QPushButton* bt_uslugi = button("bt_uslugi", u"Wydruk katalogu - usługi"_s);
    QPushButton* bt_grupa_uslug = button("bt_grupa_uslug", u"Grupa usług  (aktywny filtr) i ich klienci - SMS"_s);
    QPushButton* bt_grupa_klientow = button("bt_grupa_klientow", u"Grupa klientów (wg kryteriów) - SMS"_s);
    QPushButton* bt_ksiegowosc = button("bt_ksiegowosc", u"Raporty dla księgowości"_s);
    QPushButton* bt_test = button("bt_test", u"Test kartoteki klientów"_s);
    QPushButton* bt_generuj = button("bt_generuj", u"Wygeneruj klientów"_s);
    QPushButton* bt_transfer = button("bt_transfer", u"Transfer na serwer"_s);
};

} // namespace hrb
