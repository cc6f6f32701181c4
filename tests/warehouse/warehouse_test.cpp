/*
 * Tests the posting code beneath the screens: receipts, issues, invoices, stocktakes and the
 * rebuild of stock from its history. Unlike the page tests, these call the functions directly, and
 * the entry functions report a refusal as an EntryFault and success as an empty result. Where a
 * refusal must leave no trace, the test compares the stock or a dump of the whole database. The
 * expected sums start from the fixture's ten tubes at 20.
 */
#include "warehouse/movements.h"
#include "warehouse/rebuild.h"
#include "warehouse/stocktake.h"
#include "warehouse_fixture.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Warehouse = WarehouseTest;

TEST_F(Warehouse, AFaultyReceiptPostsNothing)
{
    // Each case spoils one field of an otherwise sound receipt, so the fault returned can have no
    // other cause.
    const std::pair<void (*)(Posting&), EntryFault> cases[] = {
        {[](Posting& p) { p.dat = today.addDays(1); }, EntryFault::date},
        {[](Posting& p) { p.dat_dok = {}; }, EntryFault::document_date},
        {[](Posting& p) { p.ktr = 0; }, EntryFault::supplier},
        {[](Posting& p) { p.dok = u" "_s; }, EntryFault::document},
        {[](Posting& p) { p.mg = register_warehouse; }, EntryFault::warehouse},
        {[](Posting& p) { p.ind = 77; }, EntryFault::item},
        {[](Posting& p) { p.il = 0; }, EntryFault::quantity},
        {[](Posting& p) { p.cz = 0; }, EntryFault::price},
    };
    const QString before = dump_of(ws.db);
    for (const auto& [spoil, fault] : cases) {
        // Built anew on each pass, or the faults of earlier cases would pile up in it.
        Posting receipt = entry(1, 5);
        spoil(receipt);
        EXPECT_EQ(enter_receipt(ws, receipt, ReceiptKind::purchase), fault);
    }
    EXPECT_EQ(dump_of(ws.db), before);
}

TEST_F(Warehouse, ALateSaleNeedsAClosedOrderAndCostsTheAverage)
{
    add(Zlecenia{.status = order_status::open, .zlecenie = 1});
    add(Zlecenia{.status = order_status::at_cash_desk, .zlecenie = 2});
    add(Zlecenia{.status = order_status::paid, .zlecenie = 3});
    // The contractor argument is the order number here. Orders 1 to 3 exist in different states
    // and order 4 does not exist.
    const auto sell = [&](int order) { return enter_issue(ws, entry(1, 0, stock_document::sale, order)); };

    EXPECT_EQ(sell(1), EntryFault::order_open);
    EXPECT_EQ(sell(2), EntryFault::order_at_cash_desk);
    EXPECT_EQ(sell(4), EntryFault::no_such_order);
    expect_all_or_nothing([&] { EXPECT_EQ(sell(3), std::nullopt); });
    // The sale gives no price, so the tube is costed at the average of 20, and 9 remain.
    EXPECT_EQ(std::tuple(card(dye).stan, card(dye).spr_wz), std::tuple(9_d, 20_d));
}

TEST_F(Warehouse, AnInvoiceIsOneDocumentWithItsCostSplitByRate)
{
    const Katalog book = add(Katalog{.indeks = 3, .vat = 5});
    Posting header = entry(0);
    // The number differs from that of the fixture's receipt, so the invoice becomes a document of
    // its own, the second in the warehouse.
    header.dok = u"FV 13/2024"_s;
    std::vector<InvoiceLine> lines{{dye, 2, 10}, {shampoo, 4, 25}, {book, 0, 10}};
    // The last line has quantity 0. That refuses the whole invoice: the two good lines before it
    // must not be posted either.
    EXPECT_EQ(enter_invoice(ws, header, lines), EntryFault::quantity);
    EXPECT_EQ(card(dye).stan, 10);

    lines.back().ilosc = 1;
    expect_all_or_nothing([&] { EXPECT_EQ(enter_invoice(ws, header, lines), std::nullopt); });
    const Rejestr posted = ws.db.all<Rejestr>().back();
    // Net 2 * 10 + 4 * 25 + 1 * 10 = 130, of which 20 at 23% and 100 at 8%. Gross 24.60 + 108 +
    // 10.50 = 143.10.
    EXPECT_EQ(std::tuple(posted.dok_mag, posted.wart_z, posted.wart_z_23, posted.wart_z_08, posted.wart_zb),
              std::tuple(2, 130_d, 20_d, 100_d, 143.10_d));
    EXPECT_THAT(invoice_totals(lines), FieldsAre(130, 143.10_d));
}

TEST_F(Warehouse, ADocumentListsALineAddedOnALaterDay)
{
    Posting late = entry(1, 25);
    late.ind = shampoo.indeks;
    // Two days ahead is a date that enter_receipt would refuse; zap_zak posts it all the same.
    // Document number, date and supplier are unchanged, so the line joins the existing header, and
    // listing by the header's own day would lose it.
    late.dat = today.addDays(2);
    zap_zak(ws, late);

    QStringList names;
    for (const DocumentLine& line : document_lines(ws.db, only<Rejestr>()))
        names << line.item.nazwa;
    EXPECT_THAT(names, ElementsAre(dye.nazwa, shampoo.nazwa));
}

TEST_F(Warehouse, TheKindOfAMovementSaysWhoItsContractorIs)
{
    // The client shares code 4 with the supplier, so the code alone does not settle the name: PZ
    // has to look among suppliers and SP among clients. Code 5 has no client and gives an empty
    // name.
    add(Klienci{.kod = 4, .imie = u"Ewa"_s, .nazwisko = u"Żak"_s});
    const std::tuple<int, QString, QString> cases[] = {
        {4, u"PZ"_s, u"Hurtownia Włos sp. z o.o."_s},
        {4, u"SP"_s, u"Ewa Żak"_s},
        {5, u"FV"_s, {}},
        {6, u"RW"_s, u"Wykorzystano w zabiegach"_s},
        {9999, u"RW"_s, QString(12, u'.')},
        {4, u"PW"_s, QString(11, u'.')},
    };
    for (const auto& [ktr, rdz, name] : cases)
        EXPECT_EQ(op_ktr(ws.db, ktr, rdz), name);
}

TEST_F(Warehouse, MaterialUseCountsTheTreatmentsOfThePeriodForTheServicesOfItsKits)
{
    add(Uslugi{.kod = u"KOL"_s, .nazwa = u"Koloryzacja"_s});
    add(Zestawy{.kod = u"KOL"_s, .indeks_bis = 1, .ilosc = 30});
    // A second norm for the same service and item; the first, 30, is the one that counts.
    add(Zestawy{.kod = u"KOL"_s, .indeks_bis = 1, .ilosc = 99});
    // The treatment and its material are tied together by the moment of the order and the position
    // within it.
    const auto treat = [&](const QString& kod, Moment when, int position, int treatments) {
        add(ZlcOper{.time_rej = when, .kod = kod, .ilosc = treatments, .pozycja = position});
        add(ZlcPart{.time_rej = when, .indeks = 1, .ilosc1 = 0.75_d, .ilosc2 = 45, .poz_usl = position});
    };
    // The last second of the period still counts, while one second later is the next day and falls
    // outside.
    const Moment evening(today, QTime(23, 59, 59));
    treat(u"KOL"_s, evening, 1, 2);
    treat(u"KOL"_s, evening, 2, 0);
    treat(u"INNA"_s, evening, 3, 1);
    treat(u"KOL"_s, evening.plus_seconds(1), 1, 1);

    const ItemUse use = struk_zuz(ws.db, dye.indeks, {today, today});
    // Position 1 counts 2 treatments and position 2, entered with 0, counts as 1, which makes 3.
    // Actual use is 2 * 0.75 = 1.5 tubes or 2 * 45 = 90 ml; by the norm it is 3 * 30 = 90. INNA
    // has no kit and is left out.
    EXPECT_THAT(use.services, ElementsAre(FieldsAre(u"KOL", u"Koloryzacja", u"", 30, 3, 1.5_d, 90)));
    EXPECT_EQ(use.by_norm, 90);
}

TEST_F(Warehouse, AStocktakePostsSurplusesAndShortagesAndMarksTheCards)
{
    ws.desk.std_bbe = 1;
    // An item with no stock and no count; posting must not create a card for it, so two cards
    // remain at the end.
    add(Katalog{.indeks = 3, .oznaczenie = u"ZZ"_s});
    StocktakeSheet sheet = stocktake_sheet(ws.db, u"01"_s);
    // The dye is short by 1.5 at 20, which is 30; the shampoo has a surplus of 2 at 25, which is
    // 50.
    sheet[0].remanent = 8.5_d;
    sheet[1].remanent = 2;
    EXPECT_THAT(stocktake_totals(sheet), FieldsAre(2, 50, 30));

    expect_all_or_nothing([&] { EXPECT_TRUE(post_stocktake(ws, u"01"_s, sheet)); });
    const Magazyn counted = card(dye);
    EXPECT_EQ(std::tuple(counted.stan, counted.remanent, counted.rem_stat, counted.rem_dat, counted.rem_cenaz),
              std::tuple(8.5_d, 8.5_d, u"R", today, 20_d));
    std::vector<std::pair<QString, Decimal>> documents;
    for (const Rejestr& header : ws.db.find_all(&Rejestr::kontrahent, stocktake_contractor))
        documents.emplace_back(header.rodzaj, header.wart_z);
    // The shortage is posted as an issue and the surplus as a receipt, in that order, each under
    // its own header.
    EXPECT_THAT(documents, ElementsAre(FieldsAre(u"RW", 30), FieldsAre(u"PW", 50)));
    EXPECT_EQ(ws.db.count<Magazyn>(), 2);
}

TEST_F(Warehouse, TheRebuildAgreesWithEveryPostingAndMendsWhatDiffers)
{
    // Together with the fixture's 10, these postings leave 10 + 3 - 1 - 3 = 9 tubes in warehouse
    // 01, bought at two prices so that averaging is tested as well.
    zap_zak(ws, entry(3, 17.77_d));
    zap_roz(ws, entry(1, 0, stock_document::issue, 1));
    zap_mm(ws, entry(3), u"02"_s);
    const Zlecenia order = add(Zlecenia{.time_rej = ws.clock.now(), .status = order_status::open, .zlecenie = 1});
    ZlcPart line =
        add(ZlcPart{.time_rej = order.time_rej, .zlecenie = 1, .indeks = 1, .ilosc1 = 7.777_d, .magazyn = u"01"_s});
    Transaction transaction(ws.db);
    // A line goes through its whole life here: reserved, issued, returned. After the return it is
    // reserved again, which is why 9 - 7.777 = 1.223 remains available below.
    reserve_stock(ws.db, line);
    issue_order_line(ws, order, line);
    return_order_line(ws, order, line);
    transaction.commit();
    // The rebuild works from the history alone, so an empty preview means that it agrees with what
    // the postings wrote step by step.
    EXPECT_THAT(preview_rebuild(ws.db), IsEmpty());

    const Magazyn sound = card(dye);
    ws.db.modify<Magazyn>(sound.recno, [](Magazyn& row) { row.stan = row.stan_dp = row.stan_wz = 0; });
    // A movement of an item that is in no catalogue. The rebuild creates both the item, named
    // nieznany, and its card, so it reports 2 changes: this one and the zeroed card.
    add(Obroty{.magazyn = u"03"_s, .indeks = 50, .ilosc = 2, .rodzaj = stock_document::purchase});
    expect_all_or_nothing([&] { EXPECT_EQ(rebuild_stock(ws), 2); });

    EXPECT_EQ(std::tuple(card(dye).stan, card(dye).stan_dp, card(dye).stan_wz),
              std::tuple(9_d, 1.223_d, sound.stan_wz));
    const Katalog placeholder = ws.db.all<Katalog>().back();
    EXPECT_EQ(std::tuple(placeholder.nazwa, card(placeholder, u"03"_s).stan), std::tuple(u"nieznany", 2_d));
}

} // namespace
} // namespace hrb
