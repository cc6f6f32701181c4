/*
 * Checks vouchers from numbering and issue to payment. A payment is first judged by
 * check_voucher_payment and then taken by settle_voucher, which works from an order and its
 * service lines, while debit_voucher moves an amount without looking at services. A voucher
 * carries two balances, the money paid for it and its nominal value, which differ when it was sold
 * at a discount. Most tests compare both balances before and after.
 */
#include "cashdocs/voucher_payment.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Refusal = VoucherVerdict::Refusal;
using testing::HasSubstr;

class VoucherPayments : public SalonTest {
protected:
    Zaliczki add_voucher(qint64 number, Decimal nominal, Decimal discount = 0, QDate termin = {})
    {
        // Moving the clock gives each voucher a later registration time, so the order of the calls
        // sets which one is the oldest.
        ws.clock.advance(1);
        return add(Zaliczki{.time_rej = ws.clock.now(),
                            .klient = 7,
                            .kod = voucher_code,
                            .kwota = discounted(nominal, discount),
                            .rabat = discount,
                            .numer_bonu = number,
                            .termin = termin,
                            .kwota_nom = nominal,
                            .kod_lok = u"B"_s});
    }

    ZlcOper add_service(Decimal price, Decimal discount = 0)
    {
        // Sharing the order's time and number makes this a line of that order. VAT starts at 8 so
        // that a change made by settling can be seen.
        return add(ZlcOper{
            .time_rej = order.time_rej, .zlecenie = 512, .ilosc = 1, .cenab = price, .rabat = discount, .vat = 8});
    }

    VoucherVerdict check(qint64 number, Decimal kwota) { return check_voucher_payment(ws.db, order, {number, kwota}); }

    Zlecenia order{
        .time_rej = ws.clock.now(), .status = order_status::at_cash_desk, .zlecenie = 512, .klient = 7, .data = today};
};

TEST_F(VoucherPayments, NumbersTellTheMonthAndNeverRepeat)
{
    // Among so many, chance alone would repeat a number.
    Transaction transaction(ws.db);
    // Some 8 million pairs among 899,999 possible numbers would give about nine repeats by chance.
    for (int i = 0; i < 4000; ++i)
        add(Zaliczki{.numer_bonu = fun_nrb(ws)});
    EXPECT_EQ(
        ws.db.number(
            {"SELECT COUNT(DISTINCT numer_bonu) FROM ZALICZKI WHERE numer_bonu BETWEEN 2403100001 AND 2403999999"}),
        4000);
    EXPECT_EQ(voucher_number_text(2403100001), u"2403-100-001"_s);
    EXPECT_EQ(voucher_number_text(123456), u"123-456"_s);
}

TEST_F(VoucherPayments, VoucherKindsAreTidied)
{
    for (const QString& kind : {u"1"_s, QString(), u"1"_s})
        add(BonTyp{.bon = kind});
    tidy_voucher_kinds(ws.db);
    // The empty kind and the second 1 go; the first record stays and gets a description.
    EXPECT_THAT(ws.db.all<BonTyp>(),
                testing::ElementsAre(testing::Field(&BonTyp::recno, 1), testing::Field(&BonTyp::opis, u"Ogólny"_s)));
}

TEST_F(VoucherPayments, AnIssuedVoucherIsJournalledWithTheClientsOtherCodes)
{
    ws.desk.std_lok = u"A"_s;
    add(Klienci{.kod = 7, .kod_01 = 70, .lok_01 = u"C"_s});
    expect_all_or_nothing([&] {
        issue_voucher(
            ws,
            {.klient = 7, .nazwa = voucher_origin::sold, .kwota = 80, .rabat = 20, .numer_bonu = 5, .kwota_nom = 100});
    });

    const Zaliczki voucher = find_voucher(ws.db, 5).value();
    EXPECT_EQ(voucher_amount_text(voucher), u"80,0 / 100,0"_s);
    const ZalTran movement = only<ZalTran>();
    // The movement is tied to the voucher by its registration time and copies the client's other
    // code.
    EXPECT_EQ(
        std::tie(movement.z_time, movement.kwota, movement.kwota_nom, movement.info, movement.kod_01, movement.kln_lok),
        std::tuple(voucher.time_rej, 80_d, 100_d, voucher_origin::sold, 70, u"A"_s));
}

TEST_F(VoucherPayments, OnlyAVoucherWithEnoughLeftIsAccepted)
{
    add_voucher(1, 30, 0, today.addDays(-1));
    add(Zaliczki{.klient = 7, .kod = u"M01"_s, .ilosc = 5, .kwota = 500, .numer_bonu = 2});
    add(Zaliczki{.kod = voucher_code, .rabat = 100, .numer_bonu = 3, .kwota_nom = 50, .kwota_rnom = 50});
    // Voucher 1 expired yesterday but is still accepted by number. Number 2 belongs to a series,
    // so it is unknown as a voucher, and voucher 3 has used up its nominal 50, so even a payment
    // of zero is refused.
    const std::tuple<qint64, Decimal, Refusal> cases[] = {
        {1, 30, Refusal::none},           {1, 30.01_d, Refusal::exceeds_rest},
        {0, 10, Refusal::no_number},      {0, 0, Refusal::none},
        {2, 10, Refusal::unknown_number}, {3, 0, Refusal::exceeds_rest},
        {9, 10, Refusal::unknown_number}, {voucher_number::unnumbered, 999, Refusal::none},
    };
    for (const auto& [number, kwota, refusal] : cases)
        EXPECT_EQ(check(number, kwota).refusal, refusal) << number;
}

TEST_F(VoucherPayments, ADiscountVoucherIsCheckedWithItsOwnDiscount)
{
    add_voucher(1, 100, 20);
    add_service(130, 20);
    EXPECT_TRUE(check(1, 80).accepted());
    // The services are worth 130 at full price and the voucher 100, so the excess of 30 brings a
    // warning, not a refusal.
    EXPECT_THAT(check(1, 80).warning.toStdString(), HasSubstr("30,00 zł"));

    // Three things now fail to fit: a line with a discount other than the voucher's 20, goods on
    // the order, and an order not at the cash desk.
    add_service(10, 10);
    add(ZlcPart{.time_rej = order.time_rej, .zlecenie = 512, .stat_tm = item_kind::goods});
    order.status = order_status::open;
    EXPECT_EQ(check(1, 80).refusal, Refusal::unfit_order);
    EXPECT_EQ(check(1, 80).errors.count(u'\n'), 3);
}

TEST_F(VoucherPayments, ANumberedVoucherGivesTheMoneyAndTheServicesNominalValue)
{
    const Zaliczki voucher = add_voucher(1, 100);
    const ZlcOper line = add_service(200);
    expect_all_or_nothing([&] { settle_voucher(ws, order, {1, 50}); });

    EXPECT_EQ(usable_amount(reread(voucher)), 50);
    // The service's full 200 is taken from a nominal value of 100, and the balance stops at zero;
    // the movement still records -200.
    EXPECT_EQ(nominal_rest(reread(voucher)), 0);
    EXPECT_EQ(reread(voucher).opis, u"  512;"_s);
    EXPECT_EQ(only<ZalTran>().kwota, -50);
    EXPECT_EQ(only<ZalTran>().kwota_nom, -200);
    EXPECT_EQ(reread(line).vat, 23);
}

TEST_F(VoucherPayments, ATreatmentFromASeriesTakesNothingOfAVoucher)
{
    const Zaliczki voucher = add_voucher(1, 100, 20);
    add_service(50, 20);
    ws.db.modify<ZlcOper>(add_service(150, 20).recno, [](ZlcOper& line) { line.zaliczka = flag::yes; });
    // Only the 50 service counts. With the prepaid 150 the value would be 200, above the voucher's
    // 100.
    EXPECT_EQ(check(1, 40).warning, QString());

    settle_voucher(ws, order, {1, 40});
    // The payment takes 40 of the 80 paid and 50 of the nominal 100.
    EXPECT_EQ(voucher_rest_text(reread(voucher)), u"40,0 / 50,0"_s);
}

TEST_F(VoucherPayments, OnlyAFreeVoucherIsSpentByAPaymentOfNothing)
{
    const Zaliczki plain = add_voucher(1, 100);
    const Zaliczki free = add_voucher(2, 100, 100);
    const ZlcOper line = add_service(60, 100);
    for (const qint64 number : {0, 1, 2})
        settle_voucher(ws, order, {number, 0});

    EXPECT_EQ(nominal_rest(reread(plain)), 100);
    // No money was paid for this voucher, so its usable amount is the nominal value left: 100 - 60
    // = 40.
    EXPECT_EQ(usable_amount(reread(free)), 40);
    EXPECT_EQ(reread(line).vat, 8);
}

TEST_F(VoucherPayments, AnUnnumberedPaymentTakesTheOldestValidVouchersFirst)
{
    const Zaliczki expired = add_voucher(1, 100, 0, today.addDays(-1));
    const Zaliczki older = add_voucher(2, 100, 0, today);
    const Zaliczki newer = add_voucher(3, 80);
    add_service(150);
    // The expired voucher is passed over. One valid until today still counts and gives its 100
    // first, and the newer one adds the other 50.
    expect_all_or_nothing([&] { settle_voucher(ws, order, {voucher_number::unnumbered, 150}); });

    EXPECT_EQ(nominal_rest(reread(expired)), 100);
    EXPECT_EQ(paid_rest(reread(older)), 0);
    EXPECT_EQ(paid_rest(reread(newer)), 30);
    EXPECT_EQ(ws.db.sum(&ZalTran::kwota, {"WHERE kod_lok = 'B'"}), -150);
    EXPECT_EQ(ws.db.count<Zaliczki>(), 3);

    // The newer voucher has only 30 left, so the remaining 70 is booked on a new voucher of
    // unknown origin that is spent at once.
    settle_voucher(ws, order, {voucher_number::unnumbered, 100});
    const Zaliczki unknown = ws.db.find(&Zaliczki::nazwa, voucher_origin::unknown).value();
    EXPECT_EQ(std::tie(unknown.kwota, unknown.kwota_roz, unknown.opis),
              std::tuple(70_d, 70_d, u"  512  z dnia: 2024.03.14"_s));
}

TEST_F(VoucherPayments, ADebitMovesTheNominalValueInProportionAndBothWays)
{
    const Zaliczki voucher = add_voucher(1, 100, 20);
    // The voucher cost 80 for a nominal 100, so each amount moves the nominal value by itself
    // divided by 0.8: 40 takes 50, and returning 8 restores 10. The refused 51 changes nothing,
    // and each step starts from the balance before it.
    const std::tuple<Decimal, bool, QString> steps[] = {{40, true, u"40,0 / 50,0"_s},
                                                        {51, false, u"40,0 / 50,0"_s},
                                                        {-8, true, u"48,0 / 60,0"_s},
                                                        {48, true, u"0,0 / 0,0"_s}};
    for (const auto& [kwota, accepted, rest] : steps) {
        EXPECT_EQ(debit_voucher(ws, {1, kwota, 512}).accepted(), accepted);
        EXPECT_EQ(voucher_rest_text(reread(voucher)), rest);
    }
}

TEST_F(VoucherPayments, ADebitOfAnUnknownNumberMakesAnAutomaticVoucher)
{
    add(Zaliczki{.kod = u"M01"_s, .ilosc = 5, .kwota = 500, .numer_bonu = 1});
    EXPECT_EQ(debit_voucher(ws, {1, 30}).refusal, Refusal::unknown_number);
    EXPECT_TRUE(debit_voucher(ws, {voucher_number::gratis, 30}).accepted());
    // Neither the refused number, which belongs to a series, nor the gratis number creates a
    // voucher, so the series is still the only record.
    EXPECT_EQ(ws.db.count<Zaliczki>(), 1);

    EXPECT_TRUE(debit_voucher(ws, {2, 30}).accepted());
    EXPECT_TRUE(debit_voucher(ws, {3, -20}).accepted());
    const Zaliczki spent = find_voucher(ws.db, 2).value();
    EXPECT_EQ(std::tie(spent.kwota, spent.kwota_roz, spent.kwota_rnom, spent.opis),
              std::tuple(30_d, 30_d, 30_d, u"  2024.03.14;"_s));
    // A negative debit is a return, so the voucher made for it holds 20 to spend, unlike number 2,
    // which starts out fully spent.
    EXPECT_EQ(usable_amount(find_voucher(ws.db, 3).value()), 20);
}

} // namespace
} // namespace hrb
