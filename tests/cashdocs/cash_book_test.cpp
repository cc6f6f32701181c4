/*
 * Tests the rows of the cash book: how they are numbered and marked, how daily opening balances
 * follow from them, and how a payment becomes a receipt with one row per share. Counters and
 * balances are seeded first, the clock is moved where a date matters, and the stored rows are then
 * read back. Printing a row is checked through a spy that keeps the reports.
 */
#include "cashdocs/cash_book.h"
#include "cashdocs/receipts.h"
#include "cashdocs/ui/cash_document_print.h"
#include "data/counters.h"
#include "support/print_spy.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using enum PaymentKind;

class CashBookTest : public SalonTest {
protected:
    OperKas book(PaymentKind kind, const QString& strona, Decimal kwota, int kasa = 2)
    {
        return rob_op_kas(ws, {.kasa = kasa, .kwota = kwota, .strona = strona, .nazwa_ktr = u"Ewa Nowak"_s}, kind);
    }

    // Gives the balances of one desk as texts of day and amount, so that a whole run of days fits
    // one comparison.
    QStringList balances_of(int kasa)
    {
        QStringList days;
        for (const StanKas& row : ws.db.find_all(&StanKas::kasa, kasa))
            days << u"%1: %2"_s.arg(row.data.day()).arg(row.kwota.to_string());
        return days;
    }

    // This order is passed by value and not stored. Its value of 123 is 100 net plus 23 percent
    // tax, which keeps the expected tax round.
    Zlecenia order{.time_rej = Moment({2024, 3, 7}, {9, 30}), .zlecenie = 123, .klient = 7, .wartosc = 123};
};

TEST_F(CashBookTest, OnlyCashIsNumberedByItsDeskAndSide)
{
    set_last_number(ws.db, num_kp(2), 40);
    // Each desk counts for itself, so desk 2 goes on from 40 while desk 3 starts at 1. The paying
    // out that follows has a count of its own too.
    EXPECT_EQ(book(cash, cash_side::in, 10).numer, 41);
    EXPECT_EQ(book(cash, cash_side::in, 10, 3).numer, 1);
    const OperKas paid_out = reread(book(cash, cash_side::out, -120));
    // The amount is stored without its sign, 120 for -120; the direction is held by the side
    // alone.
    EXPECT_EQ(std::tuple(paid_out.numer, paid_out.kwota, paid_out.data), std::tuple(1, 120_d, today));

    // Each text holds the transaction mark followed by the card, voucher, credit and gratis
    // columns. The mark is the time plus a letter for the kind, and the T stands in the column of
    // that kind alone.
    QStringList marks;
    for (const PaymentKind kind : {card, voucher, credit, gratis}) {
        const OperKas row = reread(book(kind, cash_side::in, 10));
        EXPECT_EQ(payment_kind_of(row), kind);
        EXPECT_EQ(row.numer, 0);
        marks << QStringList{row.transakcja, row.karta + row.karta_typ, row.bon + row.bon_typ, row.kredyt, row.gratis}
                     .join(u'|');
    }
    EXPECT_THAT(marks, ElementsAre(u"20240314100000K|T1|||"_s, u"20240314100000B||T0||"_s, u"20240314100000P|||T|"_s,
                                   u"20240314100000R||||T"_s));
    // The four rows without cash have not moved the counter.
    EXPECT_EQ(last_number(ws.db, num_kp(2)), 41);
}

TEST_F(CashBookTest, OpeningBalancesFollowTheCashOfEachDay)
{
    add(StanKas{.kasa = 2, .data = today, .kwota = 500});
    // This row has no date. Refreshing the balances dates it to the current day and keeps its 70.
    add(StanKas{.kasa = 3, .kwota = 70});
    // Desk 2 opens the 14th with 500 and gains 100, so the 15th and 16th open with 600. The 30
    // paid out on the 16th makes 570 on the 17th. The cash of the 17th itself would only show in
    // the opening of the 18th.
    book(cash, cash_side::in, 100);
    book(card, cash_side::in, 999);
    book(voucher, cash_side::out, 999);
    ws.clock.set(Moment(today.addDays(2)));
    book(cash, cash_side::out, 30);
    ws.clock.set(Moment(today.addDays(3)));
    book(cash, cash_side::in, 999);

    expect_all_or_nothing([&] { ref_st_kas(ws); });
    // A second run must change nothing, or each start of the program would add to the balances.
    ref_st_kas(ws);
    EXPECT_THAT(balances_of(2), ElementsAre(u"14: 500"_s, u"15: 600"_s, u"16: 600"_s, u"17: 570"_s));
    EXPECT_THAT(balances_of(3), ElementsAre(u"17: 70"_s));
    EXPECT_THAT(balances_of(9), ElementsAre(u"17: 0"_s));
    EXPECT_THAT(balances_of(10), ElementsAre());
}

TEST_F(CashBookTest, AMixedPaymentGetsARowForEachShareAndCreditStaysOwed)
{
    add(Klienci{.kod = 7, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s});
    set_last_number(ws.db, num_fr, 41);
    // The shares add up to the order's 123. The card share of 0 must not produce a row.
    const Tender tender{.kasa = 2,
                        .shares = {{cash, 13}, {card, 0}, {voucher, 50}, {credit, 40}, {gratis, 20}},
                        .numer_bonu = 2403123456,
                        .platnik = 5};
    expect_all_or_nothing([&] { write_receipt(ws, order, {.wartosc_b = 130}, tender); });

    const auto receipt = only<Faktury>();
    EXPECT_EQ(std::tuple(receipt.faktura, receipt.platnosc, receipt.platnik, receipt.stb, receipt.z_dnia),
              std::tuple(42, u"B"_s, 5, u"Y"_s, order.time_rej));
    // Paid are cash 13 and voucher 50, together 63. The gratis 20 is kept apart, and the 40 on
    // credit is in neither, so it remains as debt.
    EXPECT_EQ(std::tuple(receipt.wartosc_b, receipt.zaplacono, receipt.gratis), std::tuple(130_d, 63_d, 20_d));

    QStringList rows;
    for (const OperKas& row : ws.db.all<OperKas>()) {
        rows << u"%1 %2 %3"_s.arg(row.transakcja.right(1), row.kwota.to_string()).arg(row.numer_bonu);
        EXPECT_EQ(row.opis, u"za: FR    42/24/HRB  wg.123 z dnia: 2024.03.07"_s);
        EXPECT_EQ(std::tuple(row.dokument, row.nazwa_ktr, row.rodz_op),
                  std::tuple(u"00042/24/HRB"_s, u"Ewa Nowak"_s, u"Z"_s));
        EXPECT_EQ(row.rekord, receipt.recno);
    }
    // The voucher number goes only to the row paid with the voucher.
    EXPECT_THAT(rows, ElementsAre(u"G 13 0"_s, u"B 50 2403123456"_s, u"R 20 0"_s, u"P 40 0"_s));
}

TEST_F(CashBookTest, TheReceiptIsTaxedAtTheBasicRateOfItsDay)
{
    const auto taxes = [&] {
        const Faktury r = write_receipt(ws, order, {}, {.shares = {{card, 123}}}).document;
        return std::vector{r.vat, r.netto_23, r.vat_23, r.netto_22, r.vat_22};
    };
    // Tax is taken out of the gross amount: 123 at 23 percent holds 23, and at the German 19
    // percent 123 * 19 / 119 gives 19.64. The German figures use the same columns as the 23
    // percent rate.
    EXPECT_THAT(taxes(), ElementsAre(23, 100, 23, 0, 0));
    ws.german = true;
    EXPECT_THAT(taxes(), ElementsAre(19.64_d, 103.36_d, 19.64_d, 0, 0));
    ws.german = false;
    ws.clock.set(Moment({2010, 6, 1}));
    // In 2010 the rate was 22 percent, so the amounts go to the other pair of columns: 123 * 22 /
    // 122 gives 22.18. With the tax switched off below, the whole 123 stands there as net.
    EXPECT_THAT(taxes(), ElementsAre(22.18_d, 0, 0, 100.82_d, 22.18_d));
    ws.desk.std_vat = flag::no;
    EXPECT_THAT(taxes(), ElementsAre(0, 0, 0, 123, 0));
}

TEST_F(CashBookTest, ALongReceiptNumberKeepsAllItsDigits)
{
    set_last_number(ws.db, num_fr, 123455);
    write_receipt(ws, order, {}, {.shares = {{cash, 123}}});
    // Numbers are padded to five digits, as in 00042, but a sixth digit must not be cut off.
    EXPECT_TRUE(only<OperKas>().dokument.startsWith(u"123456/24/"));
    EXPECT_TRUE(only<OperKas>().opis.startsWith(u"za: FR 123456/24/HRB"));
}

TEST_F(CashBookTest, ARowPrintsAsItsSidesDocument)
{
    PrintSpy spy(ws);
    // A row with an amount of 0 prints nothing at all.
    drk_kpw(nullptr, ws, book(cash, cash_side::in, 0));
    EXPECT_TRUE(spy.reports.empty());

    drk_kpw(nullptr, ws, book(cash, cash_side::out, 12.5_d));
    EXPECT_EQ(spy.reports.back().title, u"Dowód wypłaty KW nr 1"_s);
    EXPECT_EQ(spy.reports.back().copy_count, ws.desk.std_ikp);
    EXPECT_TRUE(spy.text().contains(u"Komu: Ewa Nowak") && spy.text().contains(u"dwanaście")) << spy.text();

    drk_kpw(nullptr, ws, book(card, cash_side::in, 50));
    // A card row has no number, so its title ends without one.
    EXPECT_EQ(spy.reports.back().title, u"Dowód wpłaty KP"_s);
    EXPECT_TRUE(spy.text().contains(u"karta płatnicza"));
}

} // namespace
} // namespace hrb
