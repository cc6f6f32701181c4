/*
 * Checks the helpers that documents share: number counters, line positions, names of clients and
 * warehouses, and the VAT footer. The first three tests work on the fixture's database and
 * warehouses, while the footer is computed from plain values.
 */
#include "common/lookups.h"
#include "common/numbering.h"
#include "common/vat_summary.h"
#include "common/warehouses.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Documents = SalonTest;

TEST_F(Documents, EachWarehouseAndKindCountsAloneAndARollbackSkipsNoNumber)
{
    // Without the commit, the transaction is rolled back when the lambda returns, so the 2 drawn
    // with keep set to false is given out again.
    const auto draw = [&](const QString& kind, const QString& warehouse, bool keep = true) {
        Transaction transaction(ws.db);
        const int number = get_num_dok(ws, kind, warehouse);
        if (keep)
            transaction.commit();
        return number;
    };
    EXPECT_EQ(draw(stock_document::purchase, u"02"_s), 1);
    EXPECT_EQ(draw(stock_document::purchase, u"02"_s, false), 2);
    EXPECT_EQ(draw(stock_document::purchase, u"02"_s), 2);
    // only expects a single counter row, so this check has to come before warehouse 03 gets its
    // own.
    EXPECT_EQ(only<NrDok>().time_rej, ws.clock.now());
    EXPECT_EQ(draw(stock_document::purchase, u"03"_s), 1);
    EXPECT_EQ(draw(stock_document::issue, u"02"_s), 1);
}

TEST_F(Documents, TheNextLineFollowsTheHighestOfItsOwnOrder)
{
    const Moment now = ws.clock.now();
    for (const auto& [moment, position] : {std::pair{now, 5}, {now, 2}, {now.plus_seconds(1), 9}}) {
        ZlcOper line;
        line.time_rej = moment;
        line.zlecenie = 7;
        line.pozycja = position;
        add(line);
    }
    // An order is identified by moment and number together. Position 9 belongs to an order one
    // second later, so the answer is 5 + 1 = 6.
    EXPECT_EQ(f_npoz(ws.db, OrderLines::services, now, 7), 6);
    EXPECT_EQ(f_npoz(ws.db, OrderLines::goods_and_materials, now, 7), 1);
}

TEST_F(Documents, NameTheirClientsAndWarehouses)
{
    Klienci client{.kod = 7};
    client.imie = u"Ewa"_s;
    client.nazwisko = u"Nowak"_s;
    add(client);
    EXPECT_EQ(opis_kli(ws.db, 7), u"Ewa Nowak"_s);
    EXPECT_EQ(opis_kli(ws.db, 8), u"???"_s);

    const std::vector<Warehouse> list = tb_mag(ws.warehouses);
    ASSERT_EQ(list.size(), 100U);
    // Codes start at 01, so index 14 holds 15, and 00 comes last.
    EXPECT_EQ(list[14].code + list[14].name, u"15Magazyn   piętnaście"_s);
    EXPECT_EQ(list[99].code + list[99].name, u"00Magazyn   zero"_s);
    EXPECT_EQ(warehouse_name(ws.warehouses, {}) + warehouse_name(ws.warehouses, u"-1"_s), QString());
}

TEST(VatFooter, TaxesEachRatesSumOnceAndIsFilledToFiveRows)
{
    const VatRates rates = VatRates::on(QDate(2024, 1, 1), false);
    const std::vector<VatAmounts> lines{
        {5, 0.10_d, 0.01_d}, {5, 0.10_d, 0.01_d}, {vat_exempt, 10}, {23, 150, 34}, {10, 99}};

    // Tax is taken on each rate's sum: 5% of 0.20 is 0.01, though the two lines carry 0.02, and
    // 23% of 150 is 34.50, not 34. The line at 10%, a rate not in the footer, is left out.
    // VatSource::lines adds up the lines' own tax instead: 34 + 0.02.
    const VatSummary summary = fill_stopka(lines, rates);
    const std::vector<VatAmounts> rows{{23, 150, 34.50_d}, {8}, {5, 0.20_d, 0.01_d}, {0}, {vat_exempt, 10}};
    EXPECT_EQ(summary.vat_stopka, rows);
    EXPECT_EQ(summary.vat_sum_netto, 160.20_d);
    EXPECT_EQ(summary.vat_sum_brutto, 194.71_d);
    EXPECT_EQ(fill_stopka(lines, rates, VatSource::lines).vat_sum_vat, 34.02_d);
}

} // namespace
} // namespace hrb
