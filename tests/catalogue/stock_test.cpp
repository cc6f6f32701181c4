/*
 * Checks how postings change a stock card, the register header and the movement lines, and how
 * catalogue items get their index and net price. The Stock tests build a Posting, send it through
 * zap_zak for receipts, zap_roz for issues or zap_mm for transfers, and compare the card's book
 * stock, available stock and value. Order lines take a longer path: stock is reserved first, then
 * issued, and can later be returned. The Items tests need no stock and work on the catalogue
 * alone.
 */
#include "catalogue/items.h"
#include "catalogue/posting.h"
#include "catalogue/stock.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Stock : public SalonTest {
protected:
    // For a sale, ktr carries the order number instead of a contractor, as the late sale below
    // shows.
    Posting posting(const QString& rdz, Decimal il, Decimal cz, int ktr = 4) const
    {
        return {today, u"01"_s, item.indeks, il, cz, u"FV 1"_s, today.addDays(-1), ktr, rdz, u"uwaga"_s};
    }

    Magazyn card(const QString& magazyn = u"01"_s) { return find_card(ws.db, magazyn, item.indeks).value(); }

    /// Book stock, available stock and value.
    std::tuple<Decimal, Decimal, Decimal> held(const QString& magazyn = u"01"_s)
    {
        const Magazyn row = card(magazyn);
        return {row.stan, row.stan_dp, row.stan_wz};
    }

    Obroty last_movement() { return ws.db.all<Obroty>().back(); }

    // The commit is reached only if steps returns normally; an exception leaves before it.
    void in_transaction(const std::function<void()>& steps)
    {
        Transaction transaction(ws.db);
        steps();
        transaction.commit();
    }

    // One package holds 100 small units and sells at 20 net; the margins and sale values below
    // rest on these figures.
    const Katalog item = add(Katalog{.indeks = 7, .przelicz = 100, .cenas = 20, .vat = 23});
    const Zlecenia order =
        add(Zlecenia{.time_rej = Moment(today.addDays(-3)), .zlecenie = 12, .klient = 55, .data = today.addDays(-2)});
};

TEST_F(Stock, LinesOfOneDocumentShareAHeaderAndItsNumber)
{
    Posting line = posting(stock_document::purchase, 2, 10);
    line.dok = u"12345678901234567890 pierwsza"_s;
    expect_all_or_nothing([&] { zap_zak(ws, line); });
    // The register reckons gross at 22 percent here, although the item carries rate 23: 2 * 10 *
    // 1.22 = 24.40.
    EXPECT_EQ(only<Rejestr>().wart_zb, 24.40_d);

    // The two document numbers differ only after their first 21 characters, and the lines still
    // join one header.
    line.dok = u"12345678901234567890 druga"_s;
    line.dat = today.addDays(1);
    line.cz = 10.01_d;
    zap_zak(ws, line);

    const Rejestr header = only<Rejestr>();
    // The header keeps the date of its first line, though the second line is dated a day later.
    EXPECT_EQ(std::tuple(header.num_ewid, header.dok_mag, header.data), std::tuple(1, 1, today));
    // Net is 20 + 20.02 = 40.02 and gross 48.82; the 80 is 4 units at the item's selling price of
    // 20.
    EXPECT_EQ(std::tuple(header.wart_z, header.wart_z_22, header.wart_zb, header.wart_sb),
              std::tuple(40.02_d, 40.02_d, 48.82_d, 80_d));
    EXPECT_THAT(held(), FieldsAre(4, 4, 40.02_d));
    EXPECT_EQ(std::tuple(last_movement().stan, last_movement().num_ewid), std::tuple(4_d, 1));
    EXPECT_EQ(std::tuple(reread(item).cenad, reread(item).data_p), std::tuple(10.01_d, line.dat));
}

TEST_F(Stock, WithAnIndependentRegisterEveryReceiptButAStocktakesIsRepeated)
{
    ws.desk.std_bbe = 1;
    Posting line = posting(stock_document::receipt, 2, 10);
    expect_all_or_nothing([&] { zap_zak(ws, line); });
    // A document that begins with the stocktake mark stays in its own warehouse, so the register
    // warehouse keeps only the first 2 units.
    line.dok = stocktake_mark + u"01]"_s;
    zap_zak(ws, line);

    EXPECT_THAT(held(), FieldsAre(4, 4, 40));
    EXPECT_THAT(held(register_warehouse), FieldsAre(2, 2, 20));
    std::vector<std::tuple<QString, int, int>> headers;
    for (const Rejestr& header : ws.db.all<Rejestr>())
        headers.emplace_back(header.magazyn, header.dok_mag, header.num_ewid);
    // The document number counts within each warehouse, while the register number runs on across
    // both.
    EXPECT_THAT(headers, ElementsAre(FieldsAre(u"01", 1, 1), FieldsAre(u"99", 1, 2), FieldsAre(u"01", 2, 3)));
}

TEST_F(Stock, AnInternalIssueCostsTheAverageOrTheGivenPriceWhenThereIsNoStock)
{
    // With no stock there is no average to take, so the given price of 8 is used and the card goes
    // negative in quantity and value.
    zap_roz(ws, posting(stock_document::issue, 1, 8));
    EXPECT_THAT(held(), FieldsAre(-1, -1, -8));

    zap_zak(ws, posting(stock_document::purchase, 4, 4.5_d));
    expect_all_or_nothing([&] { zap_roz(ws, posting(stock_document::issue, 1, 99)); });
    // After the purchase the card holds 4 - 1 = 3 units worth 18 - 8 = 10. The average 3.33
    // replaces the given 99 and leaves 6.67 for 2 units.
    EXPECT_EQ(last_movement().cenaz, 3.33_d);
    EXPECT_THAT(held(), FieldsAre(2, 2, 6.67_d));
    EXPECT_EQ(std::tuple(card().ror, card().ror_wz, reread(item).data_r), std::tuple(2_d, 11.33_d, today));
}

TEST_F(Stock, ALateSaleTakesItsOrdersDataAndSweepsUpWhatAnEmptyCardIsWorth)
{
    add(Magazyn{.magazyn = u"01"_s, .indeks = 7, .stan = 3, .stan_dp = 3, .stan_wz = 10});
    expect_all_or_nothing([&] { zap_roz(ws, posting(stock_document::sale, 3, 3.33_d, order.zlecenie)); });

    // The sale lowers book stock but not available stock, which for an order line falls already
    // when it is reserved. 3 * 3.33 = 9.99 leaves 0.01 on an empty card; that remainder moves to
    // resztki so the value ends at 0.
    EXPECT_THAT(held(), FieldsAre(0, 3, 0));
    EXPECT_EQ(card().resztki, 0.01_d);
    const Rejestr header = only<Rejestr>();
    // The order replaces the posting's own document number, contractor and dates.
    EXPECT_EQ(std::tuple(header.dokument, header.dok_mag, header.kontrahent), std::tuple(u"Zlecenie-    12+", 12, 55));
    const Obroty line = only<Obroty>();
    EXPECT_EQ(std::tuple(line.z_dnia, line.time_rej, line.zlecenie), std::tuple(order.data, order.time_rej, 12));
}

TEST_F(Stock, BothSidesOfATransferArePostedOrNeither)
{
    zap_zak(ws, posting(stock_document::purchase, 4, 10));
    // The price 99 is ignored: the goods move at their average cost of 10. The kind can be left
    // empty, since both headers end up filed as transfers.
    expect_all_or_nothing([&] { zap_mm(ws, posting({}, 1, 99, 0), u"02"_s); });

    EXPECT_THAT(held(), FieldsAre(3, 3, 30));
    EXPECT_THAT(held(u"02"_s), FieldsAre(1, 1, 10));
    // The outgoing side is booked as a negative receipt, 4 - 1 = 3, and not as an issue.
    EXPECT_EQ(std::tuple(card().prr, card().ror), std::tuple(3_d, 0_d));
    std::vector<std::tuple<QString, Decimal>> sides;
    for (const Rejestr& header : ws.db.find_all(&Rejestr::rodzaj, stock_document::transfer))
        sides.emplace_back(header.dokument, header.wart_z);
    EXPECT_THAT(sides, ElementsAre(FieldsAre(u"[01-02] FV 1", -10), FieldsAre(u"[01-02] FV 1", 10)));
}

TEST_F(Stock, AnOrderSentBackReturnsItsGoodsAtTheCostOfTheirIssue)
{
    zap_zak(ws, posting(stock_document::purchase, 4, 10));
    ZlcPart line{.indeks = 7, .ilosc1 = 3, .magazyn = u"01"_s};
    in_transaction([&] {
        // Reserving takes the 3 units off available stock and issuing takes them off book stock,
        // so both end at 1.
        reserve_stock(ws.db, line);
        EXPECT_THAT(issue_order_line(ws, order, line), FieldsAre(30, false));
    });
    EXPECT_THAT(held(), FieldsAre(1, 1, 10));

    zap_zak(ws, posting(stock_document::purchase, 1, 50));
    in_transaction([&] { return_order_line(ws, order, line); });
    // The purchase at 50 raises the card to 2 units worth 60, an average of 30. The return still
    // uses the issue cost of 10, giving 60 + 30 = 90. Available stock stays at 2, so the returned
    // goods remain reserved for the order.
    EXPECT_THAT(held(), FieldsAre(5, 2, 90));
    EXPECT_EQ(std::tuple(card().spr, card().spr_wz), std::tuple(0_d, 0_d));
    EXPECT_EQ(std::tuple(last_movement().ilosc, last_movement().dokument), std::tuple(-3_d, u"Zlecenie-    12+"));
}

TEST_F(Stock, AShortLineMovesToTheFallbackWarehouseWithItsReservation)
{
    ws.desk.std_magbe = 5;
    zap_zak(ws, posting(stock_document::purchase, 2, 10));
    ZlcPart line{.indeks = 7, .ilosc1 = 3, .magazyn = u"01"_s};
    in_transaction([&] {
        reserve_stock(ws.db, line);
        EXPECT_TRUE(issue_order_line(ws, order, line).from_fallback);
    });

    EXPECT_EQ(line.magazyn, u"05"_s);
    // Only 2 of the 3 units are there, so the whole line moves and the first warehouse gets its
    // reservation back. The fallback card goes to -3 with no value, having no price to go by.
    EXPECT_THAT(held(), FieldsAre(2, 2, 20));
    EXPECT_THAT(held(u"05"_s), FieldsAre(-3, -3, 0));
}

TEST_F(Stock, LevelsShowBothUnitsAndTheMargin)
{
    add(Magazyn{.magazyn = u"99"_s, .indeks = 7});
    add(Magazyn{.magazyn = u"02"_s, .indeks = 7});
    add(Magazyn{.magazyn = u"01"_s, .indeks = 7, .stan = 4, .stan_dp = 3, .stan_wz = 60});

    const auto levels = stock_levels(ws, item, RegisterWarehouse::left_out);
    ASSERT_EQ(levels.size(), 2U);
    // 4 packages are 400 small units. A package costs 60 / 4 = 15 against a price of 20, a margin
    // of 25 percent; a card without stock shows 100.
    EXPECT_EQ(std::tuple(levels[0].ilosc, levels[0].ilosc_dp, levels[0].marza), std::tuple(400_d, 300_d, 25_d));
    EXPECT_EQ(levels[1].marza, 100);
    EXPECT_EQ(stock_levels(ws, item, RegisterWarehouse::listed).size(), 3U);
}

using Items = SalonTest;

TEST_F(Items, ANewIndexIsAboveEveryEarlierOneUntilTheyRunOut)
{
    EXPECT_EQ(add_item(ws)->indeks, 1);
    delete_empty_item(ws.db, add_item(ws)->recno);
    // Index 2 was deleted just before and is not handed out again.
    EXPECT_EQ(add_item(ws)->indeks, 3);
    add(Katalog{.indeks = 99'999'997});
    // So close to the top the numbering turns to the lowest free index: 2 first, then 4, because 3
    // is taken.
    EXPECT_EQ(add_item(ws)->indeks, 2);
    EXPECT_EQ(add_item(ws)->indeks, 4);
}

TEST_F(Items, SavingWorksOutTheNetPrice)
{
    const Katalog item = add(Katalog{.indeks = 1, .vat = 8});
    // Only a positive rate divides the price, 12.30 / 1.23 = 10. For items "NP" is stored as 0,
    // like "00", whereas "ZW" becomes -1.
    const std::tuple<QString, int, Decimal> cases[] = {
        {u"23"_s, 23, 10}, {u"ZW"_s, -1, 12.30_d}, {u"00"_s, 0, 12.30_d}, {u"NP"_s, 0, 12.30_d}};
    for (const auto& [text, rate, net] : cases) {
        Katalog edited = item;
        edited.cenab = 12.30_d;
        edited.vat = item_vat_rate(text);
        EXPECT_EQ(save_item(ws.db, item, edited), ItemSave::saved);
        EXPECT_EQ(std::tuple(reread(item).vat, reread(item).cenas), std::tuple(rate, net));
    }
}

TEST_F(Items, AnIndexChangesOnlyToAFreeOneAndWhileNothingRefersToIt)
{
    const Katalog item = add(Katalog{.indeks = 1});
    add(Katalog{.indeks = 2});
    Katalog edited = item;
    edited.indeks = 2;
    EXPECT_EQ(save_item(ws.db, item, edited), ItemSave::index_taken);

    edited.indeks = 3;
    // Index 3 is free, but the kit line still points at the old index 1 and blocks the change
    // until it is removed.
    const Zestawy kit = add(Zestawy{.indeks_bis = 1});
    EXPECT_EQ(save_item(ws.db, item, edited), ItemSave::index_in_use);
    ws.db.remove(kit);
    EXPECT_EQ(save_item(ws.db, item, edited), ItemSave::saved);
    EXPECT_EQ(reread(item).indeks, 3);
}

} // namespace
} // namespace hrb
