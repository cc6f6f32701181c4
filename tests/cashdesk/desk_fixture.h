/*
 * Gives the cash desk tests a stored client and payer and builds orders, lines and vouchers for
 * them. Orders are created, filled, valued and closed by the program's own functions, so a test
 * starts from an order that really waits for payment. The client's code 7 and the payer's code 3
 * are fixed, and tests refer to them by number.
 */
#pragma once

#include "cashdocs/vouchers.h"
#include "orders/closing.h"
#include "orders/order.h"
#include "support/salon.h"

namespace hrb {

/// A client, a payer, and orders that reach the cash desk the way real ones do.
class DeskTest : public SalonTest {
protected:
    // Returns the order as stored after closing. It must be revalued once the lines are in,
    // because the amount due is worked out from the stored value: lines worth 250 with a closing
    // discount of 10 percent give 225. The due amount is rounded to whole units.
    Zlecenia hand_over(std::vector<ZlcOper> services, std::vector<ZlcPart> materials = {}, Decimal rabat = 0)
    {
        ws.clock.advance(60);
        const Zlecenia order = create_order(ws, {.pracownik = 2, .klient = 7, .kln_opis = u"Małgorzata Wiśniewska"_s});
        put_on(order, std::move(services));
        put_on(order, std::move(materials));
        revalue_order(ws, order.zlecenie);
        const Zlecenia shown = reread(order);
        const Decimal due = discounted(shown.wartosc, rabat).rounded(0);
        EXPECT_EQ(close_order(ws, {shown, Ending::hand_over, rabat, due}).outcome, CloseResult::Outcome::closed);
        return reread(order);
    }

    static ZlcOper service(Decimal cenab, Decimal rabat = 0, const QString& nazwa = u"Strzyżenie damskie"_s)
    {
        return {.pracownik = 2, .nazwa = nazwa, .ilosc = 1, .cenab = cenab, .rabat = rabat};
    }

    static ZlcPart item(const QString& stat_tm, Decimal cenab, Decimal rabat = 0)
    {
        return {.indeks = 5,
                .nazwa = u"Szampon nawilżający"_s,
                .cenab = cenab,
                .rabat = rabat,
                .ilosc1 = 1,
                .magazyn = u"01"_s,
                .stat_tm = stat_tm};
    }

    // The buyer pays the nominal less the discount: 100 at 20 percent is stored as kwota 80 and
    // kwota_nom 100. The number is raised first, so no two vouchers of one test share it.
    Zaliczki sell_voucher(Decimal nominal, Decimal rabat = 0)
    {
        return issue_voucher(ws, {.klient = 7,
                                  .kwota = discounted(nominal, rabat),
                                  .rabat = rabat,
                                  .numer_bonu = ++last_voucher_,
                                  .kwota_nom = nominal});
    }

    void allow_gratis()
    {
        // Changes the stored row only; the client member keeps its old flag.
        ws.db.modify<Klienci>(client.recno, [](Klienci& k) { k.gratisy = flag::yes; });
    }

    Klienci client = add(Klienci{.kod = 7, .imie = u"Małgorzata"_s, .nazwisko = u"Wiśniewska"_s});
    Platnicy payer = add(Platnicy{.kod = 3, .nazwa = u"HOTEL POD RÓŻĄ"_s});

private:
    template <class Line>
    void put_on(const Zlecenia& order, std::vector<Line> lines)
    {
        int pozycja = 0;
        for (Line& line : lines) {
            // A line belongs to its order by both the time and the number, so both are copied.
            // Positions start at 1 in each call, separately for services and materials.
            line.time_rej = order.time_rej;
            line.zlecenie = order.zlecenie;
            line.pozycja = ++pozycja;
            add(line);
        }
    }

    qint64 last_voucher_ = 2403'000'000;
};

} // namespace hrb
