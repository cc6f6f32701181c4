/*
 * Checks employee_statistics against orders, lines, clients and invoices added through the
 * fixture. add_order gives each order its own number and one service line, and the tests read the
 * months back newest first, with today's month at the front.
 */
#include "staff/statistics.h"
#include "support/salon.h"

namespace hrb {
namespace {

class EmployeeStatistics : public SalonTest {
protected:
    /// An order with one service line of employee 7, worth 100 net.
    Zlecenia add_order(int klient, QDate day, const QString& status = order_status::paid)
    {
        Zlecenia order =
            add(Zlecenia{.time_rej = Moment(day), .status = status, .zlecenie = ++last_order_, .klient = klient});
        add(ZlcOper{.time_rej = order.time_rej, .zlecenie = order.zlecenie, .pracownik = 7, .ilosc = 1, .cenab = 122});
        return order;
    }

private:
    int last_order_ = 0;
};

TEST_F(EmployeeStatistics, CountsTheEmployeesOwnLinesOfOrdersThatWereNotDeleted)
{
    const Zlecenia shared = add_order(1, today);
    const auto goods_of = [&](int pracownik) {
        return ZlcPart{.time_rej = shared.time_rej,
                       .zlecenie = shared.zlecenie,
                       .pracownik = pracownik,
                       .cenab = 10,
                       .rabat = 50,
                       .ilosc1 = 1.5_d};
    };
    add(goods_of(7));
    // Employee 8's goods on the shared order must stay out of employee 7's sums.
    add(goods_of(8));
    add_order(1, today);
    add_order(2, today, order_status::deleted);
    add_order(1, {2024, 2, 29});
    add_order(1, {2021, 12, 31});

    const std::vector<EmployeeMonth> months = employee_statistics(ws, 7, 2);
    // January 2022 to today's month, March 2024, makes 12 + 12 + 3 = 27; the order of 31 December
    // 2021 falls just outside.
    ASSERT_EQ(months.size(), 27U);
    EXPECT_EQ(months.back().first_day, QDate(2022, 1, 1));
    EXPECT_EQ(months[0].served.count, 2);
    EXPECT_EQ(months[0].ilosc_obsu, 1);
    EXPECT_EQ(months[0].served.services, 200);
    // 10 less 50 percent, times 1.5, is 7.5 gross; divided by 1.22 it gives 6.15 net.
    EXPECT_EQ(months[0].served.goods, 6.15_d);
    // 206.15 over two orders is 103.075, over one client 206.15; both are expected to one decimal.
    EXPECT_EQ(months[0].average_order(), 103.1_d);
    EXPECT_EQ(months[0].average_client(), 206.2_d);
    EXPECT_EQ(months[1].ilosc_obsu, 1);
    // January has no orders, so the average is 0 and not a division by zero.
    EXPECT_EQ(months[2].average_order(), 0);
}

TEST_F(EmployeeStatistics, AVoucherClientHasDocumentsAndPaidAllOfThemByVoucher)
{
    for (int kod = 1; kod <= 3; ++kod) {
        add(Klienci{.kod = kod, .time_rej = Moment(today), .prac_rej = 7});
        add_order(kod, today);
    }
    add(Faktury{.nabywca = 1, .platnosc = u"B"_s});
    add(Faktury{.nabywca = 2, .platnosc = u"B"_s});
    // The second kind of payment keeps client 2 out of by_voucher, and client 3 has no invoice,
    // which leaves client 1 alone.
    add(Faktury{.nabywca = 2, .platnosc = u"G"_s});

    const EmployeeMonth month = employee_statistics(ws, 7, 0).front();
    EXPECT_EQ(month.ilosc_poz, 3);
    EXPECT_EQ(month.ilosc_akt, 2);
    EXPECT_EQ(month.by_voucher.count, 1);
    EXPECT_EQ(month.by_voucher.services, 100);
}

} // namespace
} // namespace hrb
