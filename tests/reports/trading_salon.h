/*
 * Stores a small salon with known results for the report tests and offers helpers to add to it and
 * to read prints. The constructor first adds the registers of employees, clients, services and
 * goods, then the orders; each order is stored before its lines, because line copies the key from
 * the stored head. Tests reach the windows through driver and the prints through printer, and
 * compare print lines with expect_lines. The expected values in the tests are worked out from the
 * prices, discounts and rates given here, so those belong together.
 */
#pragma once

#include "support/driver.h"
#include "support/print_spy.h"
#include "support/salon.h"

namespace hrb {

/// Two paid orders and a deleted one in March, small enough to be added up by hand, and two that no report of March
/// may count.
class TradingSalon : public SalonTest {
protected:
    TradingSalon()
    {
        add_registers();
        first = order({.time_rej = at(12), .zlecenie = 1, .klient = 7, .wartosc = 300, .rabat = 10, .prac_zam = 2});
        // 108 less 30% is 75.60 gross, or 70 net at the 8% of the register. With rabat_2 in place
        // of rabat it is 97.20 gross and 90 net.
        line(first,
             ZlcOper{
                 .pracownik = 1, .kod = haircut, .nazwa = u"Strzyżenie"_s, .cenab = 108, .rabat = 30, .rabat_2 = 10});
        // 2 x 61.50 less 8% is 113.16 gross and 92 net at 23%.
        line(
            first,
            ZlcOper{
                .pracownik = 2, .kod = henna, .nazwa = u"Henna"_s, .ilosc = 2, .cenab = 61.5_d, .rabat = 8, .vat = 23});
        // 3 x 12.35 = 37.05, less 10% gives 33.35 after rounding and 27.11 net. The cost is 3 x 6
        // = 18, and prac_zap credits the sale to employee 2 at the reception although employee 1
        // has the turnover.
        line(first, ZlcPart{.pracownik = 1,
                            .indeks = 10,
                            .nazwa = u"Szampon"_s,
                            .cenab = 12.35_d,
                            .rabat = 10,
                            .vat = 23,
                            .cenaz = 6,
                            .ilosc1 = 3,
                            .stat_tm = item_kind::goods,
                            .prac_zap = 2});
        // A material brings no turnover but does cost 0.25 x 40 = 10.
        line(first,
             ZlcPart{.pracownik = 1, .indeks = 20, .nazwa = u"Farba"_s, .cenab = 20, .cenaz = 40, .ilosc1 = 0.25_d});

        second = order({.time_rej = at(14), .zlecenie = 2, .klient = 8, .wartosc = 200, .prac_zam = 1});
        // An exempt line has the same value net and gross, 89.50. The register says 8% for this
        // service, so going by the register gives 82.87 instead, which tells the two rate sources
        // apart.
        line(second, ZlcOper{.pracownik = 1,
                             .kod = haircut,
                             .nazwa = u"Strzyżenie"_s,
                             .ilosc = 1,
                             .cenab = 100,
                             .rabat = 10.5_d,
                             .vat = vat_exempt});
        // A negative discount is a surcharge: 123 plus 5% is 129.15 gross and 105 net at 23%.
        line(second,
             ZlcOper{.pracownik = 3, .kod = u"OLD"_s, .nazwa = u"Trwała"_s, .ilosc = 1, .cenab = 123, .rabat = -5});
        line(second, ZlcPart{.pracownik = 2,
                             .indeks = 30,
                             .nazwa = u"Czepek"_s,
                             .cenab = 24.6_d,
                             .cenaz = 2,
                             .ilosc1 = 1,
                             .stat_tm = item_kind::other});

        // Shared by three orders that the March turnover must leave out; if one slipped in, the
        // sums of employee 2 would change.
        const ZlcOper plain_henna{.pracownik = 2, .kod = henna, .ilosc = 1, .cenab = 50};
        // Deleted, but closed by employee 1 all the same: the reception report does count its 50
        // among the closings.
        line(order({.time_rej = at(14),
                    .status = order_status::deleted,
                    .zlecenie = 3,
                    .klient = 7,
                    .wartosc = 50,
                    .prac_zam = 1}),
             plain_henna);
        line(order({.time_rej = at(14), .status = order_status::open, .zlecenie = 4, .wartosc = 50}), plain_henna);
        // 24 hours before the end of 1 March is 29 February 2024, 23:59:59, one day short of the
        // period.
        line(order({.time_rej = at(1).plus_seconds(-24 * 3600), .zlecenie = 5, .wartosc = 50}), plain_henna);
    }

    // The last second of the day, so an order on the final day of a period is found only if that
    // day counts to its end.
    static Moment at(int day) { return Moment({2024, 3, day}, {23, 59, 59}); }

    /// Paid unless it says otherwise, and closed at the moment it was opened.
    Zlecenia order(Zlecenia head)
    {
        head.status = head.status.isEmpty() ? order_status::paid : head.status;
        head.data = head.time_rej.date();
        head.kln_opis = u"Klientka %1"_s.arg(head.klient);
        // An open order keeps its closing fields empty, as it has not been closed yet.
        if (head.status != order_status::open) {
            head.time_zam = head.time_rej;
            head.data_zak = head.data;
            head.godz_zak = hh_mm_ss(head.time_rej.time());
        }
        // Callers need the stored row, since line takes time_rej and zlecenie from it.
        return add(head);
    }

    // The row is taken by value, so one ZlcOper can be used for several orders. Moment and number
    // together tie it to its order, and the position runs on across orders, so no two lines share
    // one.
    void line(const Zlecenia& head, auto row)
    {
        row.time_rej = head.time_rej;
        row.zlecenie = head.zlecenie;
        row.pozycja = ++positions;
        add(row);
    }

    /// The lines of the last print.
    QStringList printed() const { return printer.text().split(u'\n'); }

    const QString haircut = u"S1"_s;
    const QString henna = u"H1"_s;
    // Ends today, 14 March, the day of order 2, and not at the end of the month.
    const Period march{{2024, 3, 1}, today};
    Zlecenia first;
    Zlecenia second;
    Driver driver;
    PrintSpy printer{ws};

private:
    void add_registers()
    {
        add(Prac{.kod = 1, .imie = u"Ola"_s, .nazwisko = u"Sęk"_s, .pr_u1 = 10, .pr_u2 = 12.5_d, .pr_t1 = 5});
        add(Prac{.kod = 2, .imie = u"Magda"_s, .nazwisko = u"Żuk"_s, .pr_u1 = 20, .pr_t1 = 10});
        // Archived, with a rate of 50% that must not be paid: the line of this employee earns a
        // commission of 0.
        Prac gone{.kod = 3, .imie = u"Iza"_s, .pr_u1 = 50};
        gone.stat_acc = stat_acc::archived;
        add(gone);
        add(Klienci{.kod = 7, .imie = u"Ewa"_s, .nazwisko = u"Łącka"_s});
        // Commission group 2 selects pr_u2, which is 12.5% for Ola; methods that use the first
        // group pay her pr_u1 of 10%.
        add(Uslugi{.kod = haircut,
                   .nazwa = u"Strzyżenie"_s,
                   .oznaczenie = u"FRYZ"_s,
                   .producent = u"Nivalis"_s,
                   .cenab = 108,
                   .cenas = 100,
                   .vat = 8,
                   .czas = 45,
                   .gr_prow = 2});
        add(Uslugi{.kod = henna, .nazwa = u"Henna"_s, .oznaczenie = u"KOSM"_s, .vat = 23});
        // Archived as well. The 8% given here is not applied to its line, whose 129.15 is divided
        // by 1.23 to give 105.
        add(Uslugi{.kod = u"OLD"_s, .nazwa = u"Trwała"_s, .vat = 8, .stat_acc = stat_acc::archived, .gr_prow = 2});
        add(Katalog{.indeks = 10,
                    .nazwa = u"Szampon"_s,
                    .oznaczenie = u"NIV-01"_s,
                    .linia = u"Kolor"_s,
                    .vat = 23,
                    .stat_tm = item_kind::goods});
        add(Katalog{
            .indeks = 20, .nazwa = u"Farba"_s, .oznaczenie = u"NI"_s, .vat = 23, .stat_tm = item_kind::material});
        add(Katalog{
            .indeks = 30, .nazwa = u"Czepek"_s, .oznaczenie = u"XYZ"_s, .vat = 23, .stat_tm = item_kind::other});
    }

    int positions = 0;
};

/// Expects these lines of a print in this order, whatever lies between them.
inline void expect_lines(const QStringList& printed, std::initializer_list<const char*> lines)
{
    // Starting at -1 makes the first search begin at index 0. Each later search begins after the
    // previous match, so a line expected twice must be printed twice. Whole lines are compared,
    // not parts of them.
    qsizetype at = -1;
    for (const char* line : lines) {
        const qsizetype found = printed.indexOf(QString::fromUtf8(line), at + 1);
        EXPECT_GE(found, 0) << line << "\nis not in its place in\n" << printed.join(u'\n').toStdString();
        // A missing line gives -1, and max then keeps the last good place, so the remaining lines
        // are still checked in order and reported separately.
        at = std::max(at, found);
    }
}

} // namespace hrb
