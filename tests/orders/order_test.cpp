/*
 * Checks the order row itself through creation, correction, valuation and deletion. zap_zlec
 * creates an order when given number 0 and otherwise corrects the one with that number; it returns
 * the order's number, or 0 when nothing was saved. Correction and deletion need an order that is
 * still open, and a deleted order keeps its row under another status.
 */
#include "orders/order.h"

#include "support/salon.h"

namespace hrb {
namespace {

class OrderTest : public SalonTest {
protected:
    OrderHeader header{.godz = u"09:45"_s, .pracownik = 3, .klient = 17, .kln_opis = u"Ewa Nowak"_s, .czas_plan = 40};
};

TEST_F(OrderTest, NewOrderIsStampedAndNeverGetsANumberUsedBefore)
{
    EXPECT_EQ(zap_zlec(ws, 0, header), 1);
    const Zlecenia first = only<Zlecenia>();
    EXPECT_EQ(first.status, order_status::open);
    EXPECT_EQ(first.time_rej, ws.clock.now());
    EXPECT_EQ(std::tuple(first.data, first.rok, first.miesiac), std::tuple(today, 2024, 3));
    // godz is the hour given in the header, godzina the moment of saving by the clock.
    EXPECT_EQ(std::tuple(first.godz, first.godzina), std::tuple(u"09:45"_s, u"10:00:00"_s));
    EXPECT_EQ(std::tuple(first.prac_first, first.czas_planf, first.user_rej), std::tuple(3, 40, u"ANNA"_s));
    EXPECT_TRUE(first.time_upd.is_empty());
    EXPECT_EQ(ws.glob_dysp, 3);

    // No order is left after this, yet the next one gets 2 and not 1 again. A row with 35 put in
    // directly then moves the next number to 36.
    ws.db.remove(first);
    EXPECT_EQ(create_order(*other_workstation(), header).zlecenie, 2);
    add(Zlecenia{.zlecenie = 35});
    EXPECT_EQ(create_order(ws, header).zlecenie, 36);
}

TEST_F(OrderTest, CorrectionKeepsWhatWasFirstGivenAndOnlyReachesAnOpenOrder)
{
    Zlecenia order = create_order(ws, header);
    header.pracownik = 4;
    header.czas_plan = 60;
    header.data = QDate(2023, 12, 30);
    EXPECT_EQ(zap_zlec(ws, 1, header), 1);
    order = reread(order);
    // prac_first and czas_planf keep 3 and 40 from the creation, while rok and miesiac follow the
    // corrected date.
    EXPECT_EQ(std::tuple(order.pracownik, order.prac_first, order.czas_plan, order.czas_planf),
              std::tuple(4, 3, 60, 40));
    EXPECT_EQ(std::tuple(order.rok, order.miesiac, order.time_upd), std::tuple(2023, 12, ws.clock.now()));

    order.status = order_status::at_cash_desk;
    ws.db.update(order);
    const QString before = dump_of(ws.db);
    EXPECT_EQ(zap_zlec(ws, 1, {}), 0);
    EXPECT_EQ(zap_zlec(ws, 2, {}), 0);
    EXPECT_EQ(delete_order(ws, 1), OrderDeletion::no_longer_open);
    EXPECT_EQ(dump_of(ws.db), before);
}

TEST(OrderValue, SumsChargedLinesEachRoundedByItself)
{
    const std::vector<ZlcOper> services{{.ilosc = 0, .cenab = 50, .rabat = 10},
                                        {.ilosc = 1, .cenab = 33.33_d},
                                        {.ilosc = 2, .cenab = 16.7_d},
                                        {.ilosc = 1, .cenab = 200, .zaliczka = flag::yes}};
    const std::vector<ZlcPart> materials{{.cenab = 10, .rabat = 20, .ilosc1 = 2.5_d, .stat_tm = item_kind::goods},
                                         {.cenab = 70, .ilosc1 = 1, .stat_tm = item_kind::material},
                                         {.cenab = 70, .ilosc1 = 1, .stat_tm = item_kind::other}};
    // A quantity of 0 counts as one, so 50 less 10% gives 45; 33.33 and 2 * 16.7 = 33.4 round to
    // 33 each, and the goods give 20. The prepaid line, the material and the other item add
    // nothing. Rounding the total of 131.73 instead would give 132, not 131.
    EXPECT_EQ(order_value(services, materials, 0), 45 + 33 + 33 + 20);
    EXPECT_EQ(order_value(services, materials, 2), 131.73_d);
}

TEST_F(OrderTest, DeletionWaitsForTheMaterialsAndCancelsEveryLinkedBooking)
{
    const Zlecenia order = create_order(ws, header);
    const Schedul linked = add(Schedul{.zlecenie = 1});
    // A booking already cancelled as late is overwritten too, with S and the new time.
    const Schedul cancelled = add(Schedul{.typ_sks = cancellation::late, .zlecenie = 1});
    const Schedul other = add(Schedul{.zlecenie = 2});
    const ZlcPart material = add(ZlcPart{.time_rej = order.time_rej, .zlecenie = 1});
    EXPECT_EQ(delete_order(ws, 1), OrderDeletion::has_materials);

    ws.db.remove(material);
    expect_all_or_nothing([&] { EXPECT_EQ(delete_order(ws, 1), OrderDeletion::deleted); });
    EXPECT_EQ(std::tuple(reread(order).status, reread(order).user_zam), std::tuple(order_status::deleted, u"ANNA"_s));
    for (const Schedul& booking : {reread(linked), reread(cancelled)})
        EXPECT_EQ(std::tuple(booking.typ_sks, booking.time_sks), std::tuple(u"S"_s, ws.clock.now()));
    EXPECT_EQ(reread(other).typ_sks, QString());
}

} // namespace
} // namespace hrb
