/*
 * Checks how a series offer turns typed discounts, quantities and prices into line prices, and how
 * a cash document is saved or refused. The fixture's helpers build documents for client 7 and pass
 * them to save or expect_refusal, both of which go through save_cash_document. One save can write
 * prepayments or vouchers, their movements, a sales document and cash rows, so the tests read
 * those tables back. A record held in a test keeps its state from before the save; reread fetches
 * the current one.
 */
#include "cashdocs/cash_document.h"

#include "clients/balances.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The usual offer of three massages and two peelings costs 3 * 100 + 2 * 40 = 380 at full price.
const Uslugi massage{.kod = u"MAS"_s, .nazwa = u"Masaż"_s, .cenab = 100};
const Uslugi peeling{.kod = u"PEE"_s, .nazwa = u"Peeling"_s, .cenab = 40};

SeriesOffer three_massages_and_two_peelings()
{
    SeriesOffer offer;
    offer.set_service(0, massage, 3);
    offer.set_service(1, peeling, 2);
    return offer;
}

auto pricing(const SeriesOffer& offer, size_t line)
{
    const SeriesLine& priced = offer.lines()[line];
    return std::tuple(priced.rabat, priced.cena, priced.wartosc);
}

TEST(SeriesOffer, ATypedPriceIsSpreadUntilALineChanges)
{
    SeriesOffer offer = three_massages_and_two_peelings();
    EXPECT_EQ(offer.description(), u"Przedpłata: 3 * Masaż2 * Peeling"_s);
    offer.set_price(3); // on the way to 342
    // The discount comes from the full prices, not from what the price of 3 left behind: 342 / 380
    // = 0.9, so both lines get 10 percent.
    offer.set_price(342);
    EXPECT_THAT(pricing(offer, 0), FieldsAre(10, 90, 270));
    EXPECT_THAT(pricing(offer, 1), FieldsAre(10, 36, 72));

    offer.set_discount(1, 100);
    // A discount typed on one line drops the spread price: the massages return to 300 and the free
    // peelings add nothing.
    EXPECT_EQ(offer.price(), 300);
    offer.set_price(250);
    // The free line takes no part in the spread, so 250 falls on the 300 of massages. The discount
    // of 16.67 percent shows as 17, while the price is 250 / 3 = 83.33.
    EXPECT_THAT(pricing(offer, 0), FieldsAre(17, 83.33_d, 250));
    EXPECT_THAT(pricing(offer, 1), FieldsAre(100, 0, 0));

    SeriesOffer thirds;
    for (size_t line = 0; line < 3; ++line)
        thirds.set_service(line, massage, 1);
    thirds.set_price(200);
    // A third of 200 rounds to 66.67 and three of those make 200.01, yet the total must stay
    // exactly 200.
    EXPECT_EQ(thirds.sale_total(), 200);
    EXPECT_THAT(pricing(thirds, 2), FieldsAre(33, 66.67_d, 66.67_d));
}

TEST(SeriesOffer, AChangedLineTakesTheDiscountTypedLast)
{
    SeriesOffer offer = three_massages_and_two_peelings();
    offer.set_discount(0, 15);
    offer.set_discount(1, 5);
    EXPECT_EQ(offer.price(), 255 + 76);
    offer.set_quantity(0, 4);
    // The new quantity replaces the line's own 15 percent with the 5 typed last on the other line:
    // 4 * 95 = 380.
    EXPECT_THAT(pricing(offer, 0), FieldsAre(5, 95, 380));
    // A discount above 100 counts as none, which brings back 4 * 100 = 400.
    offer.set_discount(0, 120);
    EXPECT_THAT(pricing(offer, 0), FieldsAre(0, 100, 400));
    offer.set_quantity(1, 0);
    EXPECT_EQ(offer.sold_lines().size(), 1U);
}

TEST(SeriesOffer, APackageFillsTheFirstLinesAndNoMoreThanNine)
{
    const PackageLine one_peeling{{.ilosc = 1}, peeling};
    SeriesOffer offer = three_massages_and_two_peelings();
    offer.set_package({one_peeling}, 100);
    EXPECT_EQ(offer.description(), u"Przedpłata: 1 * Peeling2 * Peeling"_s);
    offer.set_package(std::vector(11, one_peeling), 100);
    // Nine of the eleven lines fit: 9 * 40 = 360.
    EXPECT_EQ(offer.base_total(), 360);
}

class CashDocuments : public SalonTest {
protected:
    CashDocuments() { add(Klienci{.kod = 7, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s}); }

    static CashDocument paying(Decimal kwota, CashPurpose purpose, PaymentKind payment = PaymentKind::cash,
                               qint64 numer_bonu = 0)
    {
        return {.kasa = 2,
                .kwota = kwota,
                .contractor = {.kod = 7, .nazwa = u"Ewa Nowak"_s},
                .opis = u"Bony upominkowe"_s,
                .payment = payment,
                .numer_bonu = numer_bonu,
                .purpose = std::move(purpose)};
    }

    static SeriesSale series_at(Decimal price, int klient = 7)
    {
        SeriesOffer offer = three_massages_and_two_peelings();
        // An empty package fills no lines and only sets the price.
        offer.set_package({}, price);
        return {{.klient = klient}, offer};
    }

    CashOutcome save(const CashDocument& document)
    {
        CashOutcome outcome;
        expect_all_or_nothing([&] { outcome = save_cash_document(ws, document); });
        EXPECT_EQ(outcome.refusal, CashRefusal::none);
        return outcome;
    }

    void expect_refusal(const CashDocument& document, CashRefusal refusal)
    {
        // Comparing dumps from before and after catches a refusal that has already written
        // something.
        const QString before = dump_of(ws.db);
        EXPECT_EQ(save_cash_document(ws, document).refusal, refusal);
        EXPECT_EQ(dump_of(ws.db), before);
    }

    Zaliczki voucher_of(Decimal kwota)
    {
        // The paid and nominal amounts are equal, so the voucher has no discount. Its 2401 prefix
        // sets it apart from the 2403 numbers issued during a test.
        return issue_voucher(ws, {.klient = 7, .kwota = kwota, .numer_bonu = 2401123456, .kwota_nom = kwota});
    }

    const Buyer ewa{7, u"Ewa Nowak"_s, true};
};

TEST_F(CashDocuments, ASoldVoucherHasItsRecordMovementDocumentAndTwoCashRows)
{
    const qint64 number = save(paying(180, VoucherSale{ewa, 200, 10, true}, PaymentKind::cash, 2401123456)).issued;
    EXPECT_EQ(number / 1'000'000, 2403) << "a number left in the field is not reused";

    const auto voucher = only<Zaliczki>();
    EXPECT_THAT(std::tie(voucher.numer_bonu, voucher.klient, voucher.kwota, voucher.kwota_nom, voucher.rabat),
                FieldsAre(number, 7, 180, 200, 10));
    EXPECT_EQ(voucher.prezent + voucher.okaziciel, u"TT"_s);
    EXPECT_EQ(only<ZalTran>().kwota_nom, 200);

    const auto sale = only<Faktury>();
    // 180 is 200 less 10 percent. At 23 percent VAT it splits into 180 / 1.23 = 146.34 net and
    // 33.66 tax.
    EXPECT_THAT(std::tie(sale.wartosc, sale.netto_23, sale.vat, sale.wartosc_b, sale.zaplacono, sale.zlecenie),
                FieldsAre(180, 146.34_d, 33.66_d, 200, 180, -2));
    EXPECT_EQ(sale.rodzaj + sale.opis + sale.platnosc, u"FZZALG"_s);

    QStringList rows;
    for (const OperKas& row : ws.db.all<OperKas>()) {
        // Packing the fields into one string lets both rows be compared in order. Only the WN row
        // gets a number; the MA row keeps 0.
        rows << row.strona + row.transakcja.back() + row.rodz_op + row.zaliczka + QString::number(row.numer);
        EXPECT_THAT(std::tie(row.kasa, row.kwota, row.numer_bonu, row.opis),
                    FieldsAre(2, 180, number, u"[%1] Bony upominkowe, wart.nom.200.00zł"_s.arg(number)));
    }
    EXPECT_THAT(rows, ElementsAre(u"WNGBT1"_s, u"MABBT0"_s));
}

TEST_F(CashDocuments, ThePrepaymentDocumentFollowsThePaymentAndTheVatRate)
{
    using enum PaymentKind;
    // The German rate is 19 percent, so 357 gross gives 357 / 1.19 = 300 net, still stored in
    // netto_23.
    ws.german = true;
    const struct {
        PaymentKind payment;
        qint64 numer_bonu;
        QString platnosc;
        Decimal zaplacono, gratis;
        int platnik;
    } cases[] = {{card, 0, u"R"_s, 200, 0, 0},
                 {credit, 0, u"B"_s, 0, 0, 4},
                 {gratis, 0, u"B"_s, 0, 0, 0},
                 {voucher, voucher_number::gratis, u"B"_s, 0, 200, 0}};
    for (const auto& c : cases) {
        CashDocument document = paying(200, series_at(357), c.payment, c.numer_bonu);
        // The payer is set in every case to show that only a credit payment keeps it.
        document.platnik = 4;
        const Faktury sale = ws.db.find(&Faktury::numer_bonu, save_cash_document(ws, document).issued).value();
        EXPECT_THAT(std::tie(sale.platnosc, sale.zaplacono, sale.gratis, sale.platnik, sale.netto_23),
                    FieldsAre(c.platnosc, c.zaplacono, c.gratis, c.platnik, 300));
    }
}

TEST_F(CashDocuments, APackagePaidByVoucherIsSpreadGetsItsOwnNumberAndDebitsTheVoucher)
{
    const Zaliczki voucher = voucher_of(250);
    expect_refusal(paying(342, series_at(342), PaymentKind::voucher, voucher.numer_bonu), CashRefusal::paying_voucher);

    // Paying 200 leaves 50 of the voucher's 250 and 142 of the price due, while the series lines
    // still share the full 342.
    const qint64 number = save(paying(200, series_at(342), PaymentKind::voucher, voucher.numer_bonu)).issued;
    const std::vector<Zaliczki> series = ws.db.find_all(&Zaliczki::numer_bonu, number);
    ASSERT_EQ(series.size(), 2U);
    EXPECT_THAT(std::tie(series[0].kod, series[0].ilosc, series[0].kwota), FieldsAre(massage.kod, 3, 270));
    EXPECT_THAT(std::tie(series[1].kod, series[1].ilosc, series[1].kwota), FieldsAre(peeling.kod, 2, 72));
    EXPECT_EQ(paid_rest(reread(voucher)), 50);
    EXPECT_EQ(left_to_pay(only<Faktury>()), 142);
    // The cash row names the voucher that paid, not the number issued for the series.
    EXPECT_EQ(only<OperKas>().numer_bonu, voucher.numer_bonu);
}

TEST_F(CashDocuments, WhatMakesNoSenseIsRefused)
{
    using enum CashRefusal;
    CashDocument nameless = paying(10, {});
    nameless.contractor.nazwa = u"  "_s;
    CashDocument unexplained = paying(10, {});
    unexplained.opis.clear();

    expect_refusal(paying(0, {}), no_amount);
    expect_refusal(paying(0, series_at(342)), no_amount);
    expect_refusal(nameless, no_contractor);
    expect_refusal(unexplained, no_text);
    expect_refusal(paying(200, VoucherSale{ewa, 200}, PaymentKind::voucher), voucher_paid_by_voucher);
    // 200 less 150 percent is -100, so the amount agrees with the discount and the discount itself
    // is what gets refused.
    expect_refusal(paying(-100, VoucherSale{ewa, 200, 150}), discount_too_high);
    expect_refusal(paying(400, series_at(400)), price_above_services);
    expect_refusal(paying(380, series_at(342)), amount_above_price);
    expect_refusal(paying(342, series_at(342, 0)), no_client);
    // A full discount makes zero a valid amount, unlike the zero documents above.
    EXPECT_EQ(check_cash_document(ws.db, paying(0, VoucherSale{ewa, 200, 100})), none);
}

TEST_F(CashDocuments, OnlyARefundByVoucherIssuesOneAndASeriesIsRefundedOnce)
{
    for (const PaymentKind payment : {PaymentKind::cash, PaymentKind::voucher}) {
        const Zaliczki series = add(Zaliczki{.klient = 7, .kod = u"MAS"_s, .ilosc = 10, .kwota = 500, .rozliczono = 4});
        // Six of the ten treatments are left at 500 / 10 = 50 each, which gives 300.
        CashDocument refund = paying(300, SeriesRefund{series}, payment, 2401123456);
        refund.strona = cash_side::out;
        const CashOutcome outcome = save(refund);
        EXPECT_EQ(reread(series).zwrocono, 6);
        EXPECT_EQ(outcome.cash_rows.at(0).rodz_op, cash_operation::series);
        EXPECT_EQ(outcome.cash_rows.at(0).numer_bonu, outcome.issued);
        EXPECT_EQ(outcome.issued / 1'000'000, payment == PaymentKind::cash ? 0 : 2403);
        // The refund still holds the series as it was before the save, so a second attempt is seen
        // as a change.
        expect_refusal(refund, CashRefusal::series_changed);
    }
    EXPECT_EQ(find_voucher(ws.db, only<ZalTran>().numer_bonu).value().kwota_nom, 300);
    EXPECT_EQ(ws.db.count<Zaliczki>(where(only_vouchers())), 1);
}

TEST_F(CashDocuments, ASurchargeSettlesItsDocumentOnce)
{
    const Faktury sale = add(Faktury{.rodzaj = u"FZ"_s,
                                     .data = today,
                                     .nabywca = 7,
                                     .wartosc = 150,
                                     .zaplacono = 100,
                                     .zlecenie = -1,
                                     .numer_bonu = 2402111222});
    const CashDocument surcharge = surcharge_for(ws.db, 1, sale);
    save(surcharge);
    EXPECT_EQ(reread(sale).doplata, 50);
    const auto row = only<OperKas>();
    // The full text has 62 characters and the row keeps 60 of them.
    EXPECT_THAT(std::tie(row.strona, row.rodz_op, row.nazwa_ktr, row.opis),
                FieldsAre(u"WN"_s, u"S"_s, u"Nowak Ewa"_s,
                          u"[2402111222] Dopłata do FZ z dnia: 2024.03.14, wart.nom.0.00zł"_s.left(60)));
    expect_refusal(surcharge, CashRefusal::document_changed);
}

TEST_F(CashDocuments, ASurchargeByVoucherMovesTheVoucherEitherWay)
{
    const Zaliczki voucher = voucher_of(30);
    // All calls share one voucher, so their order matters. The surcharge is 100 less the paid
    // amount: 50 exceeds the 30 held, 30 empties the voucher, and -20 puts 20 back.
    const auto by_voucher = [&](Decimal paid, qint64 numer_bonu) {
        const Faktury sale = add(Faktury{.nabywca = 7, .wartosc = 100, .zaplacono = paid, .zlecenie = 512});
        CashDocument surcharge = surcharge_for(ws.db, 1, sale);
        surcharge.payment = PaymentKind::voucher;
        surcharge.numer_bonu = numer_bonu;
        const CashRefusal refusal = save_cash_document(ws, surcharge).refusal;
        return std::tuple(refusal, reread(sale).doplata, reread(sale).gratis, paid_rest(reread(voucher)));
    };
    EXPECT_THAT(by_voucher(50, voucher.numer_bonu), FieldsAre(CashRefusal::paying_voucher, 0, 0, 30));
    EXPECT_THAT(by_voucher(70, voucher.numer_bonu), FieldsAre(CashRefusal::none, 30, 0, 0));
    EXPECT_THAT(by_voucher(120, voucher.numer_bonu), FieldsAre(CashRefusal::none, -20, 0, 20));
    EXPECT_THAT(by_voucher(60, voucher_number::gratis), FieldsAre(CashRefusal::none, 0, 40, 20));
    // The two accepted movements leave an entry each; the refusal and the gratis payment leave
    // none.
    EXPECT_EQ(reread(voucher).opis, u"  512;  512;"_s);
}

TEST_F(CashDocuments, APlainDocumentByVoucherMovesTheVoucherToo)
{
    const Zaliczki voucher = voucher_of(30);
    CashDocument paid = paying(20, PlainDocument{}, PaymentKind::voucher, voucher.numer_bonu);
    EXPECT_EQ(save(paid).cash_rows.at(0).numer_bonu, voucher.numer_bonu);
    EXPECT_EQ(paid_rest(reread(voucher)), 10);
    paid.kwota = 10.01_d;
    expect_refusal(paid, CashRefusal::paying_voucher);

    CashDocument returned = paying(5, PlainDocument{}, PaymentKind::voucher, voucher.numer_bonu);
    // On the out side the amount goes back to the voucher: 10 + 5 = 15.
    returned.strona = cash_side::out;
    save(returned);
    EXPECT_EQ(paid_rest(reread(voucher)), 15);
    EXPECT_EQ(reread(voucher).opis, u"  %1;  %1;"_s.arg(dtoc(today)));
}

} // namespace
} // namespace hrb
