/*
 * Tests taking payment for an order that waits at the cash desk, first through the functions and
 * then through the page. An order is handed over, perhaps repriced by a discount voucher or split,
 * and then paid or sent back. Several tests let a second workstation act in between, so they also
 * show that a payment is judged by the stored order and not by the copy in hand. Refusals come
 * back as a verdict, and the tests check that the rows are left alone.
 */
#include "cashdesk/ui/payments_page.h"
#include "clients/balances.h"
#include "desk_fixture.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"

#include <QMessageBox>

namespace hrb {
namespace {

using enum PaymentKind;
using Refusal = PaymentVerdict::Refusal;
using testing::ElementsAre;
using testing::IsEmpty;

class DeskPaymentTest : public DeskTest {
protected:
    // Collects one decimal field from all rows of a table; the member pointer also tells which
    // table to read.
    template <class Line>
    std::vector<Decimal> all_of(Decimal Line::*field)
    {
        std::vector<Decimal> values;
        for (const Line& line : ws.db.all<Line>())
            values.push_back(line.*field);
        return values;
    }
};

TEST_F(DeskPaymentTest, AMixedPaymentWritesARowForEachShareAndLeavesTheCreditAsDebt)
{
    allow_gratis();
    // The service costs 190 after its own 5 percent, and the goods add 60. The closing discount of
    // 10 percent turns 250 into 225, which the five shares add up to exactly.
    const Zlecenia order = hand_over({service(200, 5)}, {item(item_kind::goods, 60)}, 10);
    const Zaliczki gift = sell_voucher(100);
    const Tender tender{2, {{cash, 25}, {card, 50}, {voucher, 80}, {gratis, 30}, {credit, 40}}, gift.numer_bonu, 3};
    expect_all_or_nothing([&] { EXPECT_TRUE(pay_waiting_order(ws, order, tender).receipt); });

    const auto receipt = only<Faktury>();
    EXPECT_EQ(receipt.wartosc, 225);
    EXPECT_EQ(receipt.wartosc_b, 250);
    // Only the credit share of 40 stays owed; the gratis 30 counts as settled.
    EXPECT_EQ(left_to_pay(receipt), 40);
    EXPECT_EQ(receipt.platnik, 3);
    EXPECT_THAT(all_of(&OperKas::kwota), ElementsAre(25, 50, 80, 30, 40));
    EXPECT_EQ(paid_rest(reread(gift)), 20);
    EXPECT_EQ(reread(order).status, order_status::paid);
}

TEST_F(DeskPaymentTest, ARefusedPaymentWritesNothing)
{
    // The amount due is 80. The third case adds up to 80 but has a negative share, so a check of
    // the sum alone would let it through.
    const Zlecenia order = hand_over({service(100, 20)});
    const qint64 small = sell_voucher(50).numer_bonu;
    // A voucher sold at a discount must pay alone. This one is refused because of the 10 in cash
    // beside it.
    const qint64 discounted = sell_voucher(100, 20).numer_bonu;
    const std::pair<Tender, Refusal> cases[] = {
        {{.shares = {{cash, 79.99_d}}}, Refusal::shares_differ},
        {{.shares = {{cash, 50}, {card, 50}}}, Refusal::shares_differ},
        {{.shares = {{cash, -20}, {card, 100}}}, Refusal::shares_differ},
        {{.shares = {{gratis, 80}}}, Refusal::gratis_not_allowed},
        {{.shares = {{credit, 80}}}, Refusal::needs_payer},
        {{.shares = {{credit, 80}}, .platnik = 4}, Refusal::needs_payer},
        {{.shares = {{voucher, 80}}, .numer_bonu = small}, Refusal::voucher},
        {{.shares = {{cash, 10}, {voucher, 70}}, .numer_bonu = discounted}, Refusal::voucher_alone},
    };
    // The whole database is compared before and after, so a stray row or a used-up number would
    // show as well.
    const QString before = dump_of(ws.db);
    for (const auto& [tender, refusal] : cases)
        EXPECT_EQ(pay_waiting_order(ws, order, tender).verdict.refusal, refusal);
    EXPECT_EQ(dump_of(ws.db), before);
}

TEST_F(DeskPaymentTest, TwoDesksNeitherPayOneOrderTwiceNorOverdrawAVoucher)
{
    const Zlecenia first = hand_over({service(80)});
    const Zlecenia second = hand_over({service(80)});
    const Tender tender{.shares = {{voucher, 80}}, .numer_bonu = sell_voucher(100).numer_bonu};
    const auto other = other_workstation();
    ASSERT_TRUE(pay_waiting_order(*other, first, tender).receipt);

    // The copy of the order in hand still looks unpaid; the refusal comes from its stored state.
    EXPECT_EQ(pay_waiting_order(ws, first, {.shares = {{cash, 80}}}).verdict.refusal, Refusal::no_longer_waiting);
    EXPECT_FALSE(send_back(ws, first.zlecenie));
    // The first order took 80 of the voucher's 100, which leaves 20 for an order of 80.
    EXPECT_EQ(pay_waiting_order(ws, second, tender).verdict.voucher.usable, 20);
    // The other desk lowers the price while this one still holds the old copy. Cash of 80 matches
    // that copy but is refused, because the customer would pay an outdated price.
    ASSERT_EQ(give_voucher_discount(*other, second.zlecenie, 10), VoucherDiscount::given);
    EXPECT_EQ(pay_waiting_order(ws, second, {.shares = {{cash, 80}}}).verdict.refusal, Refusal::changed_meanwhile);
    EXPECT_EQ(ws.db.count<Faktury>(), 1);
}

TEST_F(DeskPaymentTest, SendingBackLeavesEveryLineItsOwnDiscountAndReturnsTheStock)
{
    const Magazyn card = add(Magazyn{.magazyn = u"01"_s, .indeks = 5, .stan = 10, .stan_wz = 120});
    // Runs once without and once with a closing discount, since sending back must remove that
    // discount and nothing else.
    for (const Decimal rabat : {0, 10}) {
        const Zlecenia order =
            hand_over({service(100, 5)}, {item(item_kind::goods, 50, 20), item(item_kind::material, 9, 3)}, rabat);
        expect_all_or_nothing([&] { EXPECT_TRUE(send_back(ws, order.zlecenie)); });
        EXPECT_EQ(reread(order).status, order_status::open);
        // The 135 is 95 for the service and 40 for the goods. The material at 9 is used up in the
        // work and adds nothing to the price.
        EXPECT_EQ(reread(order).wartosc, 135);
    }
    EXPECT_THAT(all_of(&ZlcOper::rabat), ElementsAre(5, 5));
    EXPECT_THAT(all_of(&ZlcPart::rabat), ElementsAre(20, 3, 20, 3));
    EXPECT_THAT(all_of(&ZlcOper::rab_tmp), ElementsAre(0, 0));
    // Two orders were closed and sent back, so the stock and its value must be exactly where they
    // began.
    EXPECT_EQ(reread(card).stan, 10);
    EXPECT_EQ(reread(card).stan_wz, 120);
}

TEST_F(DeskPaymentTest, AVouchersDiscountReplacesTheOthersUntilTheOrderIsSentBack)
{
    for (const Decimal rabat : {0, 10}) {
        const Zlecenia order = hand_over({service(100, 5)}, {}, rabat);
        ASSERT_EQ(give_voucher_discount(ws, order.zlecenie, 30), VoucherDiscount::given);
        // The second voucher discount takes the place of the first and of the line's own 5
        // percent: 100 less 20 percent is 80, with nothing compounded.
        expect_all_or_nothing(
            [&] { EXPECT_EQ(give_voucher_discount(ws, order.zlecenie, 20), VoucherDiscount::given); });
        EXPECT_EQ(reread(order).wartosc, 80);
        ASSERT_TRUE(send_back(ws, order.zlecenie));
        // Sending back restores the line's own discount, so the value is 95 whatever the closing
        // discount was.
        EXPECT_EQ(reread(order).wartosc, 95);
    }
    // Goods among the lines rule out a voucher discount for the whole order.
    const Zlecenia with_goods = hand_over({service(100)}, {item(item_kind::goods, 50)});
    EXPECT_EQ(give_voucher_discount(ws, with_goods.zlecenie, 20), VoucherDiscount::has_goods);
}

TEST_F(DeskPaymentTest, ASplitMovesTheUncoveredShareOnceAndNoTreatmentOfASeries)
{
    // A line marked as prepaid belongs to a series of treatments and must stay out of the split.
    ZlcOper prepaid = service(70);
    prepaid.zaliczka = flag::yes;
    const Zlecenia order = hand_over({service(100), service(100), service(100), prepaid});
    // With a discount of 100 percent the buyer pays nothing, but the nominal of 200 still limits
    // what the voucher covers. That is why the tender below has a voucher share of 0.
    const Zaliczki gift = sell_voucher(200, 100);
    ASSERT_EQ(give_voucher_discount(ws, order.zlecenie, 100), VoucherDiscount::given);
    const Tender tender{.shares = {{voucher, 0}}, .numer_bonu = gift.numer_bonu};
    // Three services at 100 make 300 against a nominal of 200, so 100 is uncovered. The prepaid 70
    // is not counted.
    EXPECT_EQ(pay_waiting_order(ws, reread(order), tender).verdict.uncovered, 100);

    std::optional<Zlecenia> additional;
    expect_all_or_nothing([&] { additional = new_zlec(ws, order.zlecenie, gift.numer_bonu, 100); });
    // A second split of the same order gives nothing; otherwise its prices would be cut again.
    EXPECT_FALSE(new_zlec(ws, order.zlecenie, gift.numer_bonu, 100));
    // Each service is divided 200 to 100, so 66.67 stays and 33.33 moves to the new order. The
    // prepaid line keeps its 70 and gets no counterpart.
    EXPECT_THAT(all_of(&ZlcOper::cenab), ElementsAre(66.67_d, 66.67_d, 66.67_d, 70, 33.33_d, 33.33_d, 33.33_d));
    EXPECT_EQ(reread(additional.value()).wartosc, 99);
    EXPECT_EQ(additional->sub_zlec, flag::yes);
    EXPECT_EQ(reread(*additional).data_zak, today);

    EXPECT_TRUE(pay_waiting_order(ws, reread(order), tender).receipt);
    // The lines left behind add up to 200.01 because of rounding, yet the order is accepted and
    // the voucher ends at exactly 0.
    EXPECT_EQ(nominal_rest(reread(gift)), 0);
}

// The page is built before the test body runs, so a test can still change settings and hand over
// orders before showing it.
class PaymentsPageTest : public DeskPaymentTest {
protected:
    Driver driver;
    PaymentsPage page{ws};
};

TEST_F(PaymentsPageTest, CashMakesUpWhatIsTypedBesideTheOtherFormsAndThePrintsFollow)
{
    ws.desk.std_fisk = 1;
    ws.desk.std_dr_fisk = u"Posnet"_s;
    const PrintSpy spy(ws);
    hand_over({service(120), service(90, 0, u"Koloryzacja odrostów"_s)}, {item(item_kind::goods, 40)});
    const Zaliczki gift = sell_voucher(100);
    const Window window = driver.show(page);
    EXPECT_EQ(window.text("kwota_gotowka"), u"250,00"_s);
    // The client has no permission for gratis here, as allow_gratis was not called.
    EXPECT_FALSE(window.is_enabled("opc_gratis"));
    EXPECT_FALSE(window.is_editable("pole_bon"));

    window.click("opc_bon");
    window.fill("pole_bon", QString::number(gift.numer_bonu));
    EXPECT_EQ(window.text("lab_maks"), u"Maks.kwota: 100,00 zł"_s);
    window.fill("kwota_karta", "60");
    window.fill("kwota_kredyt", "70");
    // Cash is what the other forms leave over: 250 less 100 by voucher, 60 by card and 70 on
    // credit is 20.
    EXPECT_EQ(window.text("kwota_gotowka"), u"20,00"_s);
    // Credit needs a payer, so this first attempt only brings up a message; the typed amounts are
    // still there for the second one.
    window.click("bt_zaplata");
    EXPECT_TRUE(driver.last_message().startsWith(u"Wskaż płatnika"));

    driver.expect_dialog("get_plt", [](Window picker) { picker.click("OK"); });
    window.click("bt_platnik");
    window.check("ch_kp", false);
    driver.answer(Answer::yes);
    window.click("bt_zaplata");
    EXPECT_THAT(all_of(&OperKas::kwota), ElementsAre(20, 60, 100, 70));
    // The fiscal printer gets the full 250 and not just the part paid in cash.
    EXPECT_TRUE(raw_printer().jobs.at(0).bytes.contains("250.00"));
    EXPECT_THAT(spy.names(), testing::Contains(u"kpw_dr"_s));
    EXPECT_THAT(window.grid("Grid1").rows(), IsEmpty());
    EXPECT_FALSE(window.is_enabled("bt_zaplata"));
}

TEST_F(PaymentsPageTest, ADiscountVoucherRepricesSplitsAndPaysLeavingTheRestToWait)
{
    hand_over({service(150)});
    // Nominal 100 at 20 percent off, so the voucher was sold for 80. The page first wants the
    // order repriced by the same discount and refuses to take payment until then.
    const Zaliczki gift = sell_voucher(100, 20);
    const Window window = driver.show(page);
    window.click("opc_bon");
    window.fill("pole_bon", QString::number(gift.numer_bonu));
    EXPECT_EQ(driver.last_title(), u"UWAGA, BON RABATOWY!!!"_s);
    EXPECT_FALSE(window.is_editable("kwota_gotowka"));
    window.click("bt_zaplata");
    EXPECT_TRUE(driver.last_message().contains(u"naciśnij przycisk 'rabat z bonu'"));

    window.click("bt_rabat");
    EXPECT_EQ(window.text("lab_wartosc"), u"120,00 zł"_s);
    // After repricing, the nominal of 100 covers only part of the 150, and the page asks to move
    // the other 50 to a new order. Answering no must leave one order, still unpaid.
    driver.answer(Answer::no);
    window.click("bt_zaplata");
    EXPECT_TRUE(driver.last_message().endsWith(u"na kwotę: 50,00zł, wyrażasz zgodę?"));
    EXPECT_EQ(ws.db.count<Zlecenia>(), 1);

    // This time two questions come up, and both need a yes.
    driver.answer(Answer::yes);
    driver.answer(Answer::yes);
    window.click("bt_zaplata");
    // The part that stays is 100 less 20 percent, just what the voucher was sold for. The
    // split-off 50 waits at its full price and is taken up by the page as the next order.
    EXPECT_EQ(only<OperKas>().kwota, 80);
    EXPECT_EQ(paid_rest(reread(gift)), 0);
    EXPECT_THAT(window.grid("Grid1").rows(), ElementsAre(u"2|Małgorzata Wiśniewska|50,00"_s));
    EXPECT_EQ(window.text("kwota_gotowka"), u"50,00"_s);
    EXPECT_EQ(window.text("pole_bon"), QString());
}

TEST_F(PaymentsPageTest, TheLiveListKeepsWhatIsTypedAndAnAnswerConcernsTheOrderAskedAbout)
{
    const Zlecenia first = hand_over({service(100)});
    const Window window = driver.show(page);
    window.fill("kwota_karta", "30");
    const Zlecenia second = hand_over({service(100)});
    // Firing the timers stands in for the periodic refresh. The new order joins the list while the
    // typed 30 stays, so cash is still 100 less 30.
    window.fire_timers();
    EXPECT_EQ(window.grid("Grid1").count(), 2);
    EXPECT_EQ(window.text("kwota_gotowka"), u"70,00"_s);

    // While the question about the first order is open, another desk pays that order and the
    // refresh drops it from the list, which leaves the second one. The yes must still apply to the
    // first; acting on the row now selected would send back the wrong order.
    driver.expect_dialog("a question", [&](Window box) {
        EXPECT_TRUE(pay_waiting_order(*other_workstation(), first, {.shares = {{cash, 100}}}).receipt);
        window.fire_timers();
        // The button is clicked by hand because the answer may come only after the payment and the
        // refresh.
        static_cast<QMessageBox*>(box.widget())->button(QMessageBox::Yes)->click();
    });
    window.click("comm_cof");
    EXPECT_EQ(driver.last_message(), u"Zlecenie 1 zapłacono już lub cofnięto na innym stanowisku."_s);
    EXPECT_EQ(reread(second).status, order_status::at_cash_desk);

    driver.answer(Answer::yes);
    window.click("comm_cof");
    EXPECT_EQ(reread(second).status, order_status::open);
}

} // namespace
} // namespace hrb
