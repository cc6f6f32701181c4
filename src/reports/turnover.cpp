/*
 * Works out what the lines of paid orders turned over and what commission they earned.
 * `turnover_lines` reads the registers into a `LineValuer` and the sold lines into two
 * `SoldLines`, then walks the orders; the head's fields are copied into a new row for each line,
 * and the valuer fills in the rest. `by_employee` sorts pointers to the finished rows, and
 * `order_totals` folds that sequence into a row for each employee and order. The pointers hold
 * only while the vector they came from is left unchanged.
 */
#include "reports/turnover.h"

#include "common/lookups.h"
#include "reports/sold_lines.h"
#include "staff/employee.h"
#include "staff/work_history.h"

#include <QHash>

#include <ranges>

namespace hrb {

namespace {

// What valuing a line needs of an employee. One made by default, with the unknown name and no
// percentages, stands for a code that is not in the register.
struct Earner {
    QString name = unknown_name;
    std::array<Decimal, employee_commission_groups> on_services;
    Decimal on_goods;
};

/// What the catalogue says of a service or an item.
struct Terms {
    int vat = 0;
    int group = 1;
};

/// The registers, read once. What is archived counts as missing, except for items.
class LineValuer {
public:
    LineValuer(Workstation& ws, TurnoverRules rules);

    void value_service(const SoldLine& sold, TurnoverLine& line) const;
    void value_item(const SoldLine& sold, TurnoverLine& line) const;

private:
    [[nodiscard]] const Earner& earner(int kod) const;
    [[nodiscard]] Decimal turnover_of(const TurnoverLine& line, Terms terms) const;

    TurnoverRules rules_;
    // For a code that the catalogue does not list: the VAT rate from the settings and commission
    // group 1.
    Terms unlisted_;
    Earner nobody_;
    std::unordered_map<int, Earner> earners_;
    QHash<QString, Terms> services_;
    QHash<int, Terms> items_;
};

LineValuer::LineValuer(Workstation& ws, TurnoverRules rules) : rules_(std::move(rules)), unlisted_{ws.vat().glob_vat_a}
{
    ws.db.each<Prac>(by_tag(tags::prac1), [&](const Prac& employee) {
        Earner earner{.name = employee_name(employee), .on_goods = employee.pr_t1};
        // Groups are numbered from 1 and the array from 0, so the percentage of group 3 lies at
        // index 2.
        for (int group = 1; group <= employee_commission_groups; ++group)
            earner.on_services[group - 1] = numbered(employee, &Prac::pr_u1, group);
        earners_.try_emplace(employee.kod, earner);
    });
    ws.db.query(Sql{"SELECT kod, vat, gr_prow FROM USLUGI"} + by_tag(tags::uslugi1), [&](const Record& record) {
        // The group later serves as an index into `on_services`, so it is forced into range here:
        // a service with group 0 is paid as group 1, and one above the last group as the last.
        services_.insert(record.text(0),
                         {record.integer(1), std::clamp(record.integer(2), 1, employee_commission_groups)});
    });
    ws.db.query({"SELECT indeks, vat FROM KATALOG"},
                [&](const Record& record) { items_.insert(record.integer(0), {record.integer(1)}); });
}

const Earner& LineValuer::earner(int kod) const
{
    const auto found = earners_.find(kod);
    // Both results are members, so the reference stays good for as long as the valuer does.
    return found == earners_.end() ? nobody_ : found->second;
}

Decimal LineValuer::turnover_of(const TurnoverLine& line, Terms terms) const
{
    // Reads `line.rabat`, not the discount of the sold line, so the caller must have settled which
    // discount applies. Gross is rounded before the net is taken from it, and the net is rounded
    // again.
    const Decimal gross = discounted(line.ilosc * line.cenab, line.rabat).rounded(2);
    if (rules_.base == CommissionBase::gross)
        return gross;
    // With `RateSource::line` a line's own rate wins unless it is 0, and then the catalogue's is
    // used; with `RateSource::catalogue` the line's rate plays no part. At a rate of 23, a gross
    // of 123.00 gives a net of 100.00.
    return net_of(gross, rules_.rate == RateSource::line && line.vat != 0 ? line.vat : terms.vat).rounded(2);
}

// Copies what services and items have in common; `value_item` adds the item quantities and
// `stat_tm` itself. The name is cut to the width of the table's column, as the row may be stored.
void copy_sold(const SoldLine& sold, TurnoverLine& line)
{
    line.pracownik = sold.pracownik;
    line.typ_oper = sold.typ_oper;
    line.indeks = sold.indeks;
    line.kod = sold.kod;
    line.nazwa = sold.nazwa.left(width_of(&AnalObr::nazwa));
    line.cenab = sold.cenab;
    line.rabat = sold.rabat;
    line.rabat_2 = sold.rabat_2;
    line.vat = sold.vat;
    line.cenaz = sold.cenaz;
    line.ilosc = sold.ilosc;
}

// The commission is worked out from the exact percentage, while `pr_prow` keeps only a whole
// number for the table. Both callers set the turnover first.
void add_commission(TurnoverLine& line, int group, Decimal percent)
{
    line.gr_prow = group;
    line.percent = percent;
    line.pr_prow = percent.to_int();
    line.prowizja = line_commission(line, percent);
}

void LineValuer::value_service(const SoldLine& sold, TurnoverLine& line) const
{
    const Earner& employee = earner(sold.pracownik);
    const Terms terms = services_.value(sold.kod, unlisted_);
    const int group = rules_.services == ServiceCommission::by_groups ? terms.group : 1;
    copy_sold(sold, line);
    line.prac_opis = employee.name;
    // This must stand between `copy_sold`, which would overwrite it, and `turnover_of`, which
    // reads it. The row then also shows the discount that was really applied.
    if (rules_.services == ServiceCommission::first_group_second_discount)
        line.rabat = sold.rabat_2;
    line.uslugi = turnover_of(line, terms);
    add_commission(line, group, employee.on_services[group - 1]);
}

void LineValuer::value_item(const SoldLine& sold, TurnoverLine& line) const
{
    const Earner& employee = earner(sold.pracownik);
    copy_sold(sold, line);
    line.prac_opis = employee.name;
    line.ilosc1 = sold.ilosc;
    line.ilosc2 = sold.ilosc2;
    // A line with a blank `stat_tm` is taken for a material. It then leaves below with its
    // quantities and purchase price filled in, but with no turnover, percentage or commission.
    line.stat_tm = sold.stat_tm.isEmpty() ? item_kind::material : sold.stat_tm;
    if (line.stat_tm == item_kind::material)
        return;
    line.towary = turnover_of(line, items_.value(sold.indeks, unlisted_));
    add_commission(line, 1, employee.on_goods);
}

auto order_key(const AnalObr& row)
{
    // Sorting and totalling share this key. If they differed, the lines of one total might no
    // longer be neighbours, and `order_totals` would split it.
    return std::tuple(row.pracownik, row.time_rej, row.zlecenie);
}

} // namespace

std::vector<TurnoverLine> turnover_lines(Workstation& ws, Period period, const TurnoverRules& rules)
{
    // The same condition feeds both sets of lines and the orders below, so a `recno` read there
    // finds its lines in `services` and `items`.
    const Sql paid{"ZLECENIA WHERE status = ? AND data BETWEEN ? AND ?", order_status::paid, period.from, period.to};
    const LineValuer valuer(ws, rules);
    const SoldLines services = SoldLines::services(ws.db, paid);
    const SoldLines items = SoldLines::items(ws.db, paid);

    std::vector<TurnoverLine> lines;
    lines.reserve(services.count() + items.count());
    // The plus keeps the order from being taken from the tag `zlec3`, which would walk the orders of all years.
    const Sql orders =
        Sql{"SELECT recno, time_rej, zlecenie, klient, "
            "(SELECT TRIM(TRIM(k.nazwisko) || ' ' || TRIM(k.imie)) FROM KLIENCI k WHERE k.kod = ZLECENIA.klient) FROM"} +
        paid + Sql{"ORDER BY +klient, zlecenie"};
    ws.db.query(orders, [&](const Record& record) {
        TurnoverLine of_order;
        of_order.time_rej = record.moment(1);
        of_order.data = of_order.time_rej.date();
        of_order.zlecenie = record.integer(2);
        of_order.klient = record.integer(3);
        // The subquery gives NULL when no client has the order's code.
        of_order.kli_opis = record.is_null(4) ? rules.unknown_client : record.text(4);
        const auto next_line = [&]() -> TurnoverLine& {
            // The number is raised before the copy is made, and it runs on from services to items:
            // two services and one item get 1, 2 and 3.
            ++of_order.licz_porz;
            return lines.emplace_back(of_order);
        };
        for (const SoldLine& sold : services.of(record.number(0)))
            valuer.value_service(sold, next_line());
        for (const SoldLine& sold : items.of(record.number(0)))
            valuer.value_item(sold, next_line());
    });
    return lines;
}

std::vector<const TurnoverLine*> by_employee(const std::vector<TurnoverLine>& lines)
{
    // The keys are copied out because a year's lines are too large to be compared where they lie.
    std::vector<std::pair<decltype(order_key({})), const TurnoverLine*>> keyed;
    keyed.reserve(lines.size());
    for (const TurnoverLine& line : lines)
        keyed.emplace_back(order_key(line), &line);
    // Lines with equal keys are compared by address, and addresses within one vector rise with
    // position. So the lines of an order keep their sequence, although the sort itself is not
    // stable.
    std::ranges::sort(keyed);
    const auto sorted = keyed | std::views::values;
    return {sorted.begin(), sorted.end()};
}

std::vector<AnalObr> order_totals(const std::vector<TurnoverLine>& lines)
{
    std::vector<AnalObr> totals;
    totals.reserve(lines.size());
    for (const TurnoverLine* line : by_employee(lines)) {
        // The sorted lines make one comparison with the last row enough. Two lines of employee 1
        // on order A, one on order B and one of employee 2 on A give three rows.
        if (totals.empty() || order_key(totals.back()) != order_key(*line)) {
            // The name is carried over from the employee's previous row, so her rows agree even if
            // her lines were to hold different descriptions.
            const bool same_employee = !totals.empty() && totals.back().pracownik == line->pracownik;
            totals.push_back({.time_rej = line->time_rej,
                              .data = line->time_rej.date(),
                              .zlecenie = line->zlecenie,
                              .klient = line->klient,
                              .kli_opis = line->kli_opis,
                              .pracownik = line->pracownik,
                              .prac_opis = same_employee ? totals.back().prac_opis : line->prac_opis,
                              .typ_rek = turnover_row::order});
        }
        totals.back().uslugi += line->uslugi;
        totals.back().towary += line->towary;
        totals.back().prowizja += line->prowizja;
    }
    return totals;
}

} // namespace hrb
