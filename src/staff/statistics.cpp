/*
 * Builds an employee's monthly figures from client registrations and order lines. Empty records
 * for the months from the starting January to the current one are created first, then two passes
 * add to them: one counts the clients whom the employee registered, the other the orders in which
 * the employee has priced lines. Both passes share one set of months and find a record by a day
 * within it, so neither depends on the other. The averages are not stored but worked out from the
 * sums on request.
 */
#include "staff/statistics.h"

#include <ranges>
#include <set>
#include <unordered_map>

namespace hrb {

namespace {

class Months {
public:
    // Creates the empty records in advance, so that a month without clients or orders still
    // appears in the result.
    explicit Months(Period period)
    {
        for (QDate first = period.from; first <= period.to; first = first.addMonths(1))
            of(first);
    }

    // Creates the month if it is not there yet. The reference stays valid while further months are
    // added, because std::map does not move its elements; OrderShare and count_served_orders()
    // keep pointers that rely on this.
    EmployeeMonth& of(QDate day)
    {
        const QDate first = Period::month_of(day).from;
        return months_.try_emplace(first, EmployeeMonth{.first_day = first}).first->second;
    }

    [[nodiscard]] std::vector<EmployeeMonth> newest_first() const
    {
        const auto months = months_ | std::views::values | std::views::reverse;
        return {months.begin(), months.end()};
    }

private:
    std::map<QDate, EmployeeMonth> months_;
};

/// One employee's part of an order.
struct OrderShare {
    EmployeeMonth* month = nullptr;
    int klient = 0;
    Decimal services;
    Decimal goods;
};

void count_acquired_clients(Database& db, int kod, QDate since, Months& months)
{
    // The rows come by day and are summed into months here. The EXISTS counts a client once
    // however many documents there are, and whatever their dates.
    db.query({"SELECT SUBSTR(k.time_rej, 1, 10), COUNT(*), "
              "SUM(EXISTS (SELECT 1 FROM FAKTURY f WHERE f.nabywca = k.kod)) "
              "FROM KLIENCI k WHERE k.prac_rej = ? AND SUBSTR(k.time_rej, 1, 10) >= ? GROUP BY 1",
              kod, since},
             [&](const Record& day) {
                 EmployeeMonth& month = months.of(day.date(0));
                 month.ilosc_poz += day.integer(1);
                 month.ilosc_akt += day.integer(2);
             });
}

/// Those who have sales documents, and paid every one of them by voucher.
std::set<int> voucher_clients(Database& db)
{
    std::set<int> clients;
    db.query({"SELECT nabywca FROM FAKTURY b WHERE platnosc = 'B' GROUP BY nabywca "
              "HAVING NOT EXISTS (SELECT 1 FROM FAKTURY f WHERE f.nabywca = b.nabywca AND f.platnosc <> 'B')"},
             [&](const Record& record) { clients.insert(record.integer(0)); });
    return clients;
}

// Runs one query for services and one for goods; both add to the same entry, keyed by the order's
// record number.
std::unordered_map<Recno, OrderShare> shares_in_orders(Database& db, int kod, QDate since, Months& months)
{
    std::unordered_map<Recno, OrderShare> orders;
    const auto add_lines = [&](const Sql& quantity_and_table, Decimal OrderShare::*sum) {
        // An index of the lines by employee holds every field of theirs that is named here.
        db.query(Sql{"SELECT z.recno, l.time_rej, z.klient, l.cenab, l.rabat,"} + quantity_and_table +
                     Sql{"l CROSS JOIN ZLECENIA z USING (time_rej, zlecenie) "
                         "WHERE l.pracownik = ? AND l.time_rej >= ? AND l.cenab <> 0 AND z.status <> ?",
                         kod, Moment(since), order_status::deleted},
                 [&](const Record& line) {
                     OrderShare& order = orders[line.number(0)];
                     // A null month marks an entry that the lookup has just created, so only the
                     // first line sets the month and the client.
                     if (!order.month)
                         order = {&months.of(line.date(1)), line.integer(2)};
                     // Each line is made net and rounded before it is added, so the total is a sum
                     // of rounded amounts.
                     const Decimal gross = discounted(line.decimal(5) * line.decimal(3), line.decimal(4));
                     order.*sum += (gross / flat_vat_factor).rounded(2);
                 });
    };
    add_lines({"l.ilosc FROM ZLC_OPER"}, &OrderShare::services);
    add_lines({"l.ilosc1 FROM ZLC_PART"}, &OrderShare::goods);
    return orders;
}

void add_order(ServedOrders& served, const OrderShare& order)
{
    ++served.count;
    served.services += order.services;
    served.goods += order.goods;
}

void count_served_orders(Database& db, int kod, QDate since, Months& months)
{
    const std::set<int> pay_by_voucher = voucher_clients(db);
    std::map<const EmployeeMonth*, std::set<int>> served_clients;
    for (const auto& [recno, order] : shares_in_orders(db, kod, since, months)) {
        if (order.services == 0 && order.goods == 0)
            continue;
        EmployeeMonth& month = *order.month;
        // A client with three orders in a month adds 1 to ilosc_obsu but 3 to served.count.
        if (served_clients[&month].insert(order.klient).second)
            ++month.ilosc_obsu;
        add_order(month.served, order);
        if (pay_by_voucher.contains(order.klient))
            add_order(month.by_voucher, order);
    }
}

// For example, 250 of services and 100 of goods over 3 give 116.7. A count of zero gives zero
// instead of a division.
Decimal average(const ServedOrders& served, int count)
{
    return count == 0 ? Decimal() : ((served.services + served.goods) / count).rounded(1);
}

} // namespace

Decimal EmployeeMonth::average_order() const
{
    return average(served, served.count);
}

Decimal EmployeeMonth::average_client() const
{
    return average(served, ilosc_obsu);
}

std::vector<EmployeeMonth> employee_statistics(Workstation& ws, int kod, int years)
{
    if (kod == 0)
        return {};
    // With `years` 2, a day in 2025 gives 1 January 2023: two full years and the current one so
    // far.
    const QDate since(ws.clock.today().year() - years, 1, 1);
    Months months({since, ws.clock.today()});
    count_acquired_clients(ws.db, kod, since, months);
    count_served_orders(ws.db, kod, since, months);
    return months.newest_first();
}

} // namespace hrb
