#include "staff/statistics.h"

#include <ranges>
#include <set>

namespace hrb {

namespace {

const QString paid_by_voucher = u"B"_s;

class Months {
public:
    explicit Months(Period period)
    {
        for (QDate first = period.from; first <= period.to; first = first.addMonths(1))
            of(first);
    }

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

struct OrderShare {
    QDate day;
    int klient = 0;
    bool by_voucher = false;
    Decimal services;
    Decimal goods;
};

void count_acquired_clients(Database& db, int kod, QDate since, Months& months)
{
    db.query({"SELECT k.time_rej, EXISTS (SELECT 1 FROM FAKTURY f WHERE f.nabywca = k.kod) FROM KLIENCI k "
              "WHERE k.prac_rej = ? AND SUBSTR(k.time_rej, 1, 10) >= ?",
              kod, since},
             [&](const Record& record) {
                 EmployeeMonth& month = months.of(record.moment(0).date());
                 ++month.ilosc_poz;
                 month.ilosc_akt += record.integer(1);
             });
}

std::map<Recno, OrderShare> shares_in_orders(Database& db, int kod, QDate since)
{
    // A client who has sales documents, and paid every one of them by voucher.
    const Sql is_voucher_client{
        "CASE WHEN NOT EXISTS (SELECT 1 FROM FAKTURY f WHERE f.nabywca = z.klient AND f.platnosc <> ?) "
        "THEN EXISTS (SELECT 1 FROM FAKTURY f WHERE f.nabywca = z.klient) END,",
        paid_by_voucher};
    std::map<Recno, OrderShare> orders;
    const auto add_lines = [&](const Sql& quantity_and_table, Decimal OrderShare::*sum) {
        db.query(Sql{"SELECT z.recno, z.time_rej, z.klient, l.cenab, l.rabat,"} + is_voucher_client +
                     quantity_and_table +
                     Sql{"l CROSS JOIN ZLECENIA z USING (time_rej, zlecenie) "
                         "WHERE l.time_rej >= ? AND l.pracownik = ? AND l.cenab <> 0 AND z.status <> ?",
                         Moment(since), kod, order_status::deleted},
                 [&](const Record& record) {
                     OrderShare& order = orders[record.number(0)];
                     order.day = record.moment(1).date();
                     order.klient = record.integer(2);
                     order.by_voucher = record.integer(5) != 0;
                     const Decimal gross = discounted(record.decimal(6) * record.decimal(3), record.decimal(4));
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
    std::set<std::pair<QDate, int>> served_clients;
    for (const auto& [recno, order] : shares_in_orders(db, kod, since)) {
        if (order.services == 0 && order.goods == 0)
            continue;
        EmployeeMonth& month = months.of(order.day);
        if (served_clients.emplace(month.first_day, order.klient).second)
            ++month.ilosc_obsu;
        add_order(month.served, order);
        if (order.by_voucher)
            add_order(month.by_voucher, order);
    }
}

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
    const QDate since(ws.clock.today().year() - years, 1, 1);
    Months months({since, ws.clock.today()});
    count_acquired_clients(ws.db, kod, since, months);
    count_served_orders(ws.db, kod, since, months);
    return months.newest_first();
}

} // namespace hrb
