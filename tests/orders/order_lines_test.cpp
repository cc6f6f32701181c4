/*
 * Checks how services and items are put on an open order, timed and taken off again, and what this
 * does to the stock and to the order's value. Entries go through add_service_lines and
 * add_item_line, and the rows are then read back from the database. An empty result from
 * add_service_lines means success, while a refusal carries its reason. Refused entries are also
 * checked against a dump of the database, so a half-written one would show.
 */
#include "orders/order_lines.h"

#include "order_fixture.h"
#include "orders/adding_services.h"

namespace hrb {
namespace {

class OrderLinesTest : public OpenOrderTest {
protected:
    // The kit is worked out here, so the entry remembers the stock as it stood at this call. Built
    // before a change to the card it is stale, built afterwards it is up to date.
    ServiceEntry colouring_and_haircut(int treatments = 1)
    {
        const auto kit = kit_components(ws.db, colouring.kod, u"01"_s, treatments);
        return {.zlecenie = order.zlecenie,
                .pracownik = 3,
                .treatments = treatments,
                .magazyn = u"01"_s,
                .services = {{colouring.recno, {}, kit}, {haircut.recno}}};
    }

    void expect_refusal(const ServiceEntry& entry, ServiceRefusal::Reason reason)
    {
        const QString before = dump_of(ws.db);
        // value() throws if the entry is accepted after all, which fails the test.
        EXPECT_EQ(add_service_lines(ws, entry).value().reason, reason);
        EXPECT_EQ(dump_of(ws.db), before);
    }

    TakenItem bottles{
        .indeks = 200, .magazyn = u"01"_s, .pracownik = 1, .ilosc1 = 2.5_d, .ilosc2 = 250, .cenab = 40, .rabat = 20};
};

TEST_F(OrderLinesTest, ServicesAreWrittenWithTheirKitsAndDeletedWithThem)
{
    change(dye, &Katalog::stat_tm, item_kind::goods);
    ServiceEntry entry = colouring_and_haircut(3);
    entry.rabat = 15;
    entry.rabat_2 = 5;
    expect_all_or_nothing([&] { EXPECT_FALSE(add_service_lines(ws, entry)); });

    const std::vector<ZlcOper> lines = service_lines(ws.db, order);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(std::tuple(lines[1].pozycja, lines[1].kod, lines[1].pracownik, lines[1].ilosc, lines[1].czas_plan),
              std::tuple(2, u"F02"_s, 3, 3, 30));
    EXPECT_EQ(std::tuple(lines[1].rabat, lines[1].rabat_2, lines[1].vat), std::tuple(15_d, 5_d, 8));
    const ZlcPart material = only<ZlcPart>();
    // Three treatments of 20 ml make 60 ml, or 0.6 of a 100 ml piece. poz_usl 1 ties the line to
    // the colouring, and the line is material even though the catalogue now says goods.
    EXPECT_EQ(std::tuple(material.ilosc2, material.ilosc1, material.cenaz, material.poz_usl, material.stat_tm),
              std::tuple(60_d, 0.6_d, 18_d, 1, item_kind::material));
    EXPECT_EQ(reread(dye_card).stan_dp, 0.4_d);
    // 120 * 3 less 15% is 306 and 60 * 3 less 15% is 153; rabat_2 takes nothing further off, and
    // the dye is not charged.
    EXPECT_EQ(reread(order).wartosc, 306 + 153);

    ASSERT_EQ(add_item_line(ws, order.zlecenie, bottles), ItemAdding::added);
    expect_all_or_nothing([&] { EXPECT_TRUE(delete_service_line(ws, lines[0].recno)); });
    EXPECT_EQ(only<ZlcPart>().indeks, 200);
    EXPECT_EQ(reread(dye_card).stan_dp, 1);
    // The shampoo stays with 2.5 * 40 less 20%, that is 80, next to the haircut's 153.
    EXPECT_EQ(reread(order).wartosc, 153 + 80);
    EXPECT_FALSE(delete_service_line(ws, lines[0].recno));
}

TEST_F(OrderLinesTest, RefusedEntryWritesNoneOfItsServices)
{
    const ServiceEntry entry = colouring_and_haircut();
    // The colouring stands first in the entry and has a good rate, but the haircut's bad one must
    // keep it out as well.
    change(haircut, &Uslugi::vat, 22);
    expect_refusal(entry, ServiceRefusal::bad_vat);
    change(haircut, &Uslugi::vat, vat_exempt);

    // entry was built with 1 piece in stock, so 0.1 counts as a change. An entry built afterwards
    // may take 0.2 and leave -0.1.
    change(dye_card, &Magazyn::stan_dp, 0.1_d);
    expect_refusal(entry, ServiceRefusal::stock_changed);

    // A shortage that the user saw and accepted goes through.
    EXPECT_FALSE(add_service_lines(ws, colouring_and_haircut()));
    EXPECT_EQ(reread(dye_card).stan_dp, -0.1_d);
}

TEST_F(OrderLinesTest, SeriesPaysForNoMoreThanItHasLeftOverAllUnpaidOrders)
{
    prepay(peeling.kod, 3);
    ServiceEntry entry{.zlecenie = order.zlecenie, .treatments = 2, .services = {{mask.recno, peeling.kod}}};
    EXPECT_FALSE(add_service_lines(ws, entry));
    const ZlcOper line = only<ZlcOper>();
    EXPECT_EQ(std::tuple(line.zaliczka, line.kod_zal, line.vat), std::tuple(flag::yes, peeling.kod, 23));
    EXPECT_EQ(reread(order).wartosc, 0);

    change(order, &Zlecenia::status, order_status::at_cash_desk);
    entry.zlecenie = create_order(ws, {.klient = 17}).zlecenie;
    // The order at the cash desk still holds 2 of the 3 treatments, so 2 more are refused and 1
    // fits.
    expect_refusal(entry, ServiceRefusal::series_used_up);
    entry.treatments = 1;
    EXPECT_FALSE(add_service_lines(ws, entry));
}

TEST_F(OrderLinesTest, ItemIsTakenUpToTheStockAvailableAtThatMoment)
{
    const auto refusal = [&](auto field, auto value) {
        TakenItem taken = bottles;
        taken.*field = value;
        return add_item_line(ws, order.zlecenie, taken);
    };
    EXPECT_EQ(refusal(&TakenItem::pracownik, 0), ItemAdding::no_employee);
    EXPECT_EQ(refusal(&TakenItem::indeks, 0), ItemAdding::no_item);
    // 0.0004 of a piece counts as nothing taken, while 2.501 is a thousandth over the 2.5 in
    // stock.
    EXPECT_EQ(refusal(&TakenItem::ilosc1, 0.0004_d), ItemAdding::no_item);
    EXPECT_EQ(refusal(&TakenItem::ilosc1, 2.501_d), ItemAdding::not_in_stock);
    EXPECT_EQ(refusal(&TakenItem::magazyn, u"02"_s), ItemAdding::not_in_stock);
    change(shampoo, &Katalog::vat, 7);
    EXPECT_EQ(add_item_line(ws, order.zlecenie, bottles), ItemAdding::bad_vat);
    change(shampoo, &Katalog::vat, 5);

    expect_all_or_nothing([&] { EXPECT_EQ(add_item_line(ws, order.zlecenie, bottles), ItemAdding::added); });
    const ZlcPart line = only<ZlcPart>();
    EXPECT_EQ(std::tuple(line.time_rej, line.pozycja, line.cenaz, line.vat, line.user_zap),
              std::tuple(order.time_rej, 1, 22_d, 5, u"ANNA"_s));
    EXPECT_EQ(std::tuple(reread(shampoo_card).stan, reread(shampoo_card).stan_dp), std::tuple(2.5_d, 0_d));
    EXPECT_EQ(add_item_line(*other_workstation(), order.zlecenie, bottles), ItemAdding::not_in_stock);

    EXPECT_TRUE(delete_material_line(ws, line.recno));
    EXPECT_EQ(std::tuple(reread(shampoo_card).stan_dp, reread(order).wartosc), std::tuple(2.5_d, 0_d));
}

TEST_F(OrderLinesTest, OrderClosedElsewhereTakesNoChange)
{
    const ServiceEntry entry = colouring_and_haircut();
    ASSERT_FALSE(add_service_lines(ws, entry));
    change(order, &Zlecenia::status, order_status::paid);

    const QString before = dump_of(ws.db);
    const Recno line = service_lines(ws.db, order).front().recno;
    expect_refusal(entry, ServiceRefusal::no_order);
    EXPECT_EQ(add_item_line(ws, order.zlecenie, bottles), ItemAdding::no_order);
    EXPECT_FALSE(start_service(ws, line));
    EXPECT_FALSE(delete_service_line(ws, line));
    EXPECT_FALSE(delete_material_line(ws, only<ZlcPart>().recno));
    EXPECT_EQ(dump_of(ws.db), before);
}

TEST_F(OrderLinesTest, ServiceIsTimedOnce)
{
    const ZlcOper line = add(ZlcOper{.time_rej = order.time_rej, .zlecenie = order.zlecenie});
    // The clock moves 10 minutes after each step. The stop at 10:00 finds nothing started, the
    // start at 10:10 counts, the one at 10:20 is ignored, the stop at 10:30 counts and the last
    // changes nothing, which leaves 20 minutes. Steps without effect still return true.
    for (const auto step : {stop_service, start_service, start_service, stop_service, stop_service}) {
        EXPECT_TRUE(step(ws, line.recno));
        ws.clock.advance(600);
    }
    EXPECT_EQ(reread(line).czas_rstar, Moment(today, QTime(10, 10)));
    EXPECT_EQ(service_minutes(reread(line), ws.clock.now()), 20);
    // From 09:30 in the order to 10:50 on the clock. An hour that is no time of day gives 0.
    EXPECT_EQ(order_minutes(order, ws.clock.now()), 80);
    EXPECT_EQ(order_minutes({.data = today, .godz = u"99:99"_s}, ws.clock.now()), 0);
}

} // namespace
} // namespace hrb
