/*
 * Checks how prepaid series of treatments are used up by an order, refunded and corrected. The
 * helpers add a series and an order line that share a treatment code; settle_series then matches
 * them, changing both the series' count of used treatments and the line's price and discount.
 */
#include "cashdocs/series.h"
#include "support/salon.h"

namespace hrb {
namespace {

class Series : public SalonTest {
protected:
    Zaliczki add_series(int bought, int used, Decimal kwota, const QString& kod = u"M01"_s)
    {
        return add(Zaliczki{
            .time_rej = ws.clock.now(), .klient = 7, .kod = kod, .ilosc = bought, .kwota = kwota, .rozliczono = used});
    }

    ZlcOper add_prepaid_line(int quantity, Decimal price, const QString& kod = u"M01"_s)
    {
        // The line belongs to the order through its time and number, and kod_zal names the series
        // code. The discount of 5 shows later whether settling touched the line.
        return add(ZlcOper{.time_rej = order.time_rej,
                           .zlecenie = 512,
                           .ilosc = quantity,
                           .cenab = price,
                           .rabat = 5,
                           .zaliczka = flag::yes,
                           .kod_zal = kod});
    }

    const Zlecenia order{.time_rej = ws.clock.now(), .zlecenie = 512, .klient = 7};
};

TEST_F(Series, ALineTakesFromTheOldestSeriesAndIsPricedByTheLast)
{
    const Zaliczki older = add_series(5, 3, 500);
    const Zaliczki newer = add_series(6, 1, 500);
    const ZlcOper line = add_prepaid_line(3, 120);
    EXPECT_EQ(prepaid_treatments(ws.db, 7).at(u"M01"_s), 7);

    expect_all_or_nothing([&] { settle_series(ws, order); });

    EXPECT_EQ(treatments_left(reread(older)), 0);
    EXPECT_EQ(treatments_left(reread(newer)), 4);
    EXPECT_EQ(reread(newer).opis, u"  512;"_s);
    // The line takes two treatments from the older series and one from the newer, whose price
    // counts: 500 / 6 = 83.33. Against 120 that is a discount of 30.558 percent.
    EXPECT_EQ(reread(line).cen_ser, 83.33_d);
    EXPECT_EQ(reread(line).rabat, 30.558_d);
}

TEST_F(Series, OddLinesNeverStopAPayment)
{
    const Zaliczki series = add_series(5, 0, 500);
    add_series(2, 2, 100, u"M02"_s);
    const ZlcOper without_price = add_prepaid_line(0, 0);
    const ZlcOper far_cheaper = add_prepaid_line(1, 1);
    const ZlcOper cheaper = add_prepaid_line(1, 40);
    const ZlcOper used_up = add_prepaid_line(1, 80, u"M02"_s);
    settle_series(ws, order);

    // All three M01 lines count, so the one with quantity zero uses a treatment too.
    EXPECT_EQ(reread(series).rozliczono, 3);
    // A treatment worth 100 on a line priced 40 gives 1 - 100 / 40, a discount of -150 percent.
    EXPECT_EQ(reread(cheaper).rabat, -150);
    EXPECT_EQ(reread(without_price).rabat, 5);
    EXPECT_EQ(reread(far_cheaper).cen_ser, 100);
    EXPECT_EQ(reread(used_up).rabat, 5);
}

TEST_F(Series, IsRefundedOnceAndOnlyForWhatIsLeft)
{
    const Zaliczki series = add_series(10, 4, 500);
    EXPECT_FALSE(refund_series(ws, series.recno, 350));
    EXPECT_TRUE(refund_series(ws, series.recno, 300));
    EXPECT_FALSE(refund_series(ws, series.recno, 300));
    EXPECT_EQ(reread(series).zwrocono, 6);
    // Refunded treatments count as used as well: 4 + 6 = 10.
    EXPECT_EQ(reread(series).rozliczono, 10);
}

TEST_F(Series, ACorrectionStaysWithinWhatWasBought)
{
    const Zaliczki shown = add_series(10, 4, 500);
    EXPECT_EQ(correct_series(ws, shown, -1), SeriesCorrection::out_of_range);
    EXPECT_EQ(correct_series(ws, shown, 11), SeriesCorrection::out_of_range);
    // The number given is what should be left, so 10 - 2 = 8 are stored as used.
    EXPECT_EQ(correct_series(ws, shown, 2), SeriesCorrection::saved);
    // The copy in shown predates the last correction, which is enough to refuse this one.
    EXPECT_EQ(correct_series(ws, shown, 5), SeriesCorrection::changed_meanwhile);

    const Zaliczki saved = reread(shown);
    EXPECT_EQ(std::tie(saved.rozliczono, saved.zwrocono, saved.user_upd), std::tuple(8, 4, u"ANNA"_s));
}

} // namespace
} // namespace hrb
