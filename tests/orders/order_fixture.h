/*
 * Builds the small salon that the order tests start from and offers helpers for adding or altering
 * rows. The default member initialisers run before the constructor body, in the order of
 * declaration, so services, items and stock cards are stored first, and the client, employees, kit
 * and order follow. The rows kept as members are copies from that moment: a test that changes the
 * database has to read them again to see the new values.
 */
#pragma once

#include "orders/order.h"
#include "support/salon.h"

namespace hrb {

/// Ewa Nowak (17) with an open order led by employee 2, a small price list, and dye and shampoo in warehouse 01.
class OpenOrderTest : public SalonTest {
protected:
    OpenOrderTest()
    {
        add(Klienci{.kod = 17, .nazwa = u"NOWAK"_s, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s});
        employee(1, u"ANNA Z."_s, u"K"_s);
        employee(2, u"BEATA Ł."_s, u"F"_s);
        employee(3, u"CELINA W."_s, u"FK"_s);
        add(Zestawy{.kod = u"F01"_s, .indeks_bis = 100, .ilosc = 20, .status = flag::yes});
        order = create_order(ws, {.godz = u"09:30"_s, .pracownik = 2, .klient = 17, .kln_opis = u"Ewa Nowak"_s});
    }

    void employee(int kod, const QString& nazwa, const QString& zakres)
    {
        Prac row{.kod = kod, .nazwa = nazwa};
        row.zakres = zakres;
        row.stat_acc = u"1"_s;
        row.mag_1 = u"01"_s;
        add(row);
    }

    /// The first letter of the code is its category.
    Uslugi service(const QString& kod, const QString& group, const QString& nazwa, Decimal cenab)
    {
        return add(Uslugi{.kod = kod,
                          .nazwa = nazwa,
                          .oznaczenie = group,
                          .cenab = cenab,
                          .vat = 8,
                          .czas = 30,
                          .rodzaj = kod.left(1)});
    }

    /// One piece is 100 ml.
    Katalog item(int indeks, const QString& nazwa, const QString& stat_tm, Decimal cenab)
    {
        Katalog row;
        row.indeks = indeks;
        row.nazwa = nazwa;
        row.oznaczenie = nazwa.toUpper().left(5);
        row.jedn_m1 = u"szt"_s;
        row.jedn_m2 = u"ml"_s;
        row.przelicz = 100;
        row.cenab = cenab;
        row.vat = 23;
        row.stat_tm = stat_tm;
        return add(row);
    }

    Magazyn card(int indeks, Decimal stan, Decimal cost)
    {
        Magazyn row;
        row.magazyn = u"01"_s;
        row.indeks = indeks;
        // Both quantities start equal. Taking goods for an order lowers stan_dp and leaves stan
        // alone, so tests can tell the two apart.
        row.stan = row.stan_dp = stan;
        row.cenaz = cost;
        row.stan_wz = stan * cost;
        return add(row);
    }

    void prepay(const QString& kod, int treatments)
    {
        Zaliczki series;
        series.time_rej = ws.clock.now();
        series.klient = 17;
        series.kod = kod;
        series.ilosc = treatments;
        // Three treatments are stored with 80 * 3 = 240, whatever the service itself costs.
        series.kwota = 80 * treatments;
        add(series);
    }

    // T is deduced from field alone, because type_identity_t keeps value out of the deduction; a
    // plain number is then converted to the type of the field.
    template <class Row, class T>
    void change(const Row& row, T Row::*field, std::type_identity_t<T> value)
    {
        // The row is found by recno and one field is set. The caller's own copy keeps the old
        // value.
        ws.db.modify<Row>(row.recno, [&](Row& stored) { stored.*field = value; });
    }

    Uslugi colouring = service(u"F01"_s, u"FRYZJER"_s, u"Farbowanie włosów"_s, 120);
    Uslugi haircut = service(u"F02"_s, u"FRYZJER"_s, u"Strzyżenie damskie"_s, 60);
    Uslugi peeling = service(u"K01"_s, u"TWARZ"_s, u"Peeling kawitacyjny"_s, 90);
    Uslugi mask = service(u"K02"_s, u"TWARZ"_s, u"Maska algowa"_s, 90);
    Katalog dye = item(100, u"Farba do włosów"_s, item_kind::material, 30);
    Katalog shampoo = item(200, u"Szampon łagodny"_s, item_kind::goods, 40);
    Magazyn dye_card = card(100, 1, 18);
    Magazyn shampoo_card = card(200, 2.5_d, 22);
    Zlecenia order;
};

} // namespace hrb
