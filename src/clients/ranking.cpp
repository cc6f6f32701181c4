/*
 * Adds up the orders of a period into rows by client, service mark, employee and kind, plus a row
 * of totals for each client. The builder reads service lines, then item lines, then the orders;
 * the line passes fill the detailed rows and also a sum for each order, from which the last pass
 * makes the clients' totals. Shares come at the end, when the grand total is known. The other
 * functions only pick from the finished ranking, and `breakdown_of` depends on its being ordered
 * by client.
 */
#include "clients/ranking.h"

#include "common/people.h"
#include "data/letters.h"
#include "data/vat.h"

#include <QHash>

#include <set>
#include <unordered_map>

namespace hrb {

namespace {

constexpr qsizetype most_employees_in_breakdown = 20;

Decimal net(Decimal gross)
{
    // One flat factor serves services and goods alike.
    return (gross / flat_vat_factor).rounded(2);
}

Decimal after_discount(Decimal amount, Decimal percent)
{
    // To one decimal place: 44.96 left after the discount counts as 45.0.
    return discounted(amount, percent).rounded(1);
}

// Each part is rounded before it is added, so the result depends on what is added at a time. Two
// lines of one order costing 1.004 each give 2.00 on the goods row, which gets them singly, but
// 2.01 in the client's totals, which get the order's sum of 2.008. Visits are not among these
// fields and are counted separately.
void add_amounts(RobRank& sum, const RobRank& part)
{
    for (const auto field : {&RobRank::obrot, &RobRank::obrot_ub, &RobRank::obrot_un, &RobRank::obrot_tb,
                             &RobRank::obrot_tn, &RobRank::obrot_tz, &RobRank::obrot_mz})
        sum.*field += (part.*field).rounded(2);
}

Decimal value_of(const RobRank& totals, RankBy criterion)
{
    if (criterion == RankBy::visits)
        return totals.wizyty;
    return criterion == RankBy::margin ? margin_of(totals) : totals.obrot;
}

/// Adds up a period with four statements, however many orders it has.
class RankingBuilder {
public:
    RankingBuilder(Database& db, const RankingRequest& request);

    Ranking build();

private:
    /// The first columns of both line queries.
    struct Line {
        // Takes columns 0 to 5, so a query's own columns start at 6.
        explicit Line(const Record& record)
            : order(record.number(0)), klient(record.integer(1)), deleted(record.integer(2) != 0),
              pracownik(record.integer(3)), cenab(record.decimal(4, &ZlcOper::cenab)),
              rabat(record.decimal(5, &ZlcOper::rabat))
        {
        }

        Recno order;
        int klient;
        bool deleted;
        int pracownik;
        Decimal cenab;
        Decimal rabat;
    };

    void read_lines(const Sql& own_columns, const Sql& table,
                    const std::function<void(const Line&, const Record&)>& add);
    void add_services();
    void add_items();
    void add_orders();
    RobRank& row_of(const Line& line, const QString& mark, const QString& kind);

    Database& db_;
    RankingRequest request_;
    Sql counted_;
    Employees employees_{db_};
    // Keyed by client, mark, employee and kind. The client comes first because the finished
    // ranking takes over this order.
    std::map<std::tuple<int, QString, int, QString>, RobRank> rows_;
    // Unrounded sums by the order's `recno`, since two orders may share a number. Filled by both
    // line passes and read by `add_orders`.
    std::unordered_map<Recno, RobRank> order_sums_;
    Recno present_order_ = 0;
    std::set<std::pair<QString, int>> visited_; ///< the kinds and employees met in the present order
};

RankingBuilder::RankingBuilder(Database& db, const RankingRequest& request) : db_(db), request_(request)
{
    // Shared by all the queries on orders, so that lines and totals cover the same ones. It names
    // the orders `z`, as each of those queries must.
    counted_ = all_of({
        {"z.time_rej BETWEEN ? AND ?", request.period.first_moment(), request.period.last_moment()},
        {"z.status NOT IN (?, ?) AND z.wartosc <> 0", order_status::open, order_status::at_cash_desk},
        request.klient == all_clients ? Sql{} : Sql{"z.klient = ?", request.klient},
    });
}

void RankingBuilder::read_lines(const Sql& own_columns, const Sql& table,
                                const std::function<void(const Line&, const Record&)>& add)
{
    const Sql of_employee = request_.pracownik == 0 ? Sql{} : Sql{"l.pracownik = ?", request_.pracownik};
    // In SQLite, CROSS JOIN keeps the orders as the outer loop, so that their lines are looked up
    // for the chosen orders only. The sorting keeps the lines of an order together, which `row_of`
    // needs to count visits.
    db_.query(Sql{"SELECT z.recno, z.klient, z.status = ?, l.pracownik, l.cenab, l.rabat,", order_status::deleted} +
                  own_columns + Sql{"FROM ZLECENIA z CROSS JOIN"} + table + Sql{"l USING (time_rej, zlecenie)"} +
                  where(all_of({counted_, of_employee})) + Sql{"ORDER BY z.time_rej, z.recno, l.pozycja"},
              [&](const Record& record) { add(Line(record), record); });
}

/// An employee's visit counts once in an order, on the row of her first line of that kind.
RobRank& RankingBuilder::row_of(const Line& line, const QString& mark, const QString& kind)
{
    const auto [found, is_new] = rows_.try_emplace({line.klient, mark, line.pracownik, kind});
    RobRank& row = found->second;
    if (is_new) {
        const QString name = employees_.short_name(line.pracownik);
        row = {.klient = line.klient,
               .oznaczenie = mark,
               .pracownik = line.pracownik,
               .prac_nazwa = name.isEmpty() ? u"NIEZNANY"_s : name,
               .typ_rek = kind};
    }
    // The last order with services may also be the first with items, and then the set is not
    // cleared between the passes. That does no harm, as the kind is part of what it holds.
    if (std::exchange(present_order_, line.order) != line.order)
        visited_.clear();
    // An employee with three service lines under two marks in one order adds one visit, to the
    // first mark's row. Her visits summed over the marks thus give the number of orders.
    if (visited_.emplace(kind, line.pracownik).second) {
        ++row.wizyty;
        row.wizyty_s += line.deleted ? 1 : 0;
    }
    return row;
}

void RankingBuilder::add_services()
{
    QHash<QString, QString> marks;
    db_.query(Sql{"SELECT kod, oznaczenie FROM USLUGI"} + by_tag(tags::uslugi1),
              [&](const Record& record) { marks.insert(record.text(0), record.text(1)); });

    read_lines({"MAX(l.ilosc, 1), l.kod"}, {"ZLC_OPER"}, [&](const Line& line, const Record& record) {
        const Decimal amount = line.cenab * record.number(6);
        const Decimal paid = after_discount(amount, line.rabat);
        // A service whose code is no longer in USLUGI is still counted, under a mark of its own.
        RobRank& row = row_of(line, marks.value(record.text(7), u"NIEZDEFINIOWANE"_s), ranking_row::services);
        row.obrot_ub += amount;
        row.obrot_un += paid;
        // Taken afresh from the running gross sum, while the order's net below is added up line by
        // line; the two can differ by roundings.
        row.obrot = net(row.obrot_un);

        RobRank& order = order_sums_[line.order];
        order.obrot_ub += amount;
        order.obrot_un += paid;
        order.obrot += net(paid);
    });
}

void RankingBuilder::add_items()
{
    read_lines({"l.ilosc1, l.cenaz, l.stat_tm"}, {"ZLC_PART"}, [&](const Line& line, const Record& record) {
        const Decimal quantity = record.decimal(6);
        const Decimal cost = quantity * record.decimal(7);
        RobRank& order = order_sums_[line.order];
        // Whatever is not goods was used up in the work: it adds its cost but no turnover.
        if (record.text(8) != item_kind::goods) {
            row_of(line, ranking_row::materials, ranking_row::materials).obrot_mz += cost.rounded(2);
            order.obrot_mz += cost;
            return;
        }

        const Decimal amount = quantity * line.cenab;
        const Decimal paid = after_discount(amount, line.rabat);
        RobRank& row = row_of(line, ranking_row::goods, ranking_row::goods);
        add_amounts(row, {.obrot_tb = amount, .obrot_tn = paid, .obrot_tz = cost});
        row.obrot = net(row.obrot_tn);
        order.obrot_tb += amount;
        order.obrot_tn += paid;
        order.obrot_tz += cost;
        order.obrot += net(paid);
    });
}

void RankingBuilder::add_orders()
{
    // The LEFT JOIN keeps orders whose client has no card, so that their turnover still counts in
    // the whole.
    const Sql orders{
        "SELECT z.recno, z.klient, z.status, k.imie, k.nazwisko FROM ZLECENIA z LEFT JOIN KLIENCI k ON k.kod = z.klient"};
    db_.query(orders + where(counted_), [&](const Record& record) {
        const int klient = record.integer(1);
        RobRank& totals = rows_[{klient, {}, 0, ranking_row::client}];
        // An empty kind shows that the row was only just created by the lookup.
        if (totals.typ_rek.isEmpty())
            totals = {.klient = klient,
                      .kli_ops = join_filled({record.text(3), record.text(4)}),
                      .typ_rek = ranking_row::client};

        const auto sums = order_sums_.find(record.number(0));
        // An order without sums has no lines that were read. When one employee is asked for, she
        // had no part in it and it is no visit of hers; otherwise it counts as a visit without
        // amounts.
        if (sums != order_sums_.end())
            add_amounts(totals, sums->second);
        else if (request_.pracownik != 0)
            return;
        // One for each order, however many employees worked on it, so this is not the sum of the
        // detailed rows.
        ++totals.wizyty;
        totals.wizyty_s += record.text(2) == order_status::deleted ? 1 : 0;
    });
}

Ranking RankingBuilder::build()
{
    // The orders must come last, because they use up the sums that the two line passes leave
    // behind.
    add_services();
    add_items();
    add_orders();

    // A pass of its own, since no share can be worked out before the total is complete.
    Decimal total;
    std::unordered_map<int, QString> names;
    for (const auto& [key, row] : rows_) {
        if (row.typ_rek == ranking_row::client) {
            total += value_of(row, request_.criterion);
            names[row.klient] = row.kli_ops;
        }
    }

    Ranking ranking;
    ranking.reserve(rows_.size());
    for (auto& [key, row] : rows_) {
        if (row.typ_rek == ranking_row::client)
            row.udzial = share_percent(value_of(row, request_.criterion), total).rounded(5);
        row.kli_ops = names[row.klient];
        // The rows are moved out of the map, so a builder serves for one `build`.
        ranking.push_back(std::move(row));
    }
    return ranking;
}

QString breakdown_mark(const RobRank& row)
{
    // A service could itself be marked "M" or "T", and its line would then run together with that
    // of materials or goods.
    if (row.typ_rek == ranking_row::materials)
        return u"_MATERIAŁY"_s;
    return row.typ_rek == ranking_row::goods ? u"_TOWARY"_s : row.oznaczenie;
}

} // namespace

Ranking rank_kli2(Database& db, const RankingRequest& request)
{
    return RankingBuilder(db, request).build();
}

std::vector<RobRank> client_totals(const Ranking& ranking)
{
    std::vector<RobRank> totals;
    std::ranges::copy_if(ranking, std::back_inserter(totals),
                         [](const RobRank& row) { return row.typ_rek == ranking_row::client; });
    return totals;
}

std::vector<RobRank> best_clients(const Ranking& ranking, int count)
{
    std::vector<RobRank> totals = client_totals(ranking);
    std::ranges::stable_sort(totals, {}, &RobRank::udzial);
    // The shares rise, so the surplus is cut from the front: of 10 clients with `count` 3, the
    // first 7 go. A `count` above the number of clients keeps them all; it must not be negative.
    totals.erase(totals.begin(), totals.end() - std::min<std::ptrdiff_t>(count, std::ssize(totals)));
    return totals;
}

Decimal margin_of(const RobRank& totals)
{
    return totals.obrot - totals.obrot_tz - totals.obrot_mz;
}

// The margins use `services` and `goods` as already set, so these must stay declared before them
// in the structure.
NetAmounts::NetAmounts(const RobRank& totals)
    : services(net(totals.obrot_un)), service_discounts(net(totals.obrot_ub - totals.obrot_un)),
      service_margin(services - totals.obrot_mz), goods(net(totals.obrot_tn)), goods_margin(goods - totals.obrot_tz)
{
}

Breakdown breakdown_of(const Ranking& ranking, int klient)
{
    // A binary search, so the rows must still be ordered by client, as `rank_kli2` returns them;
    // the output of `best_clients` would not do.
    const auto rows = std::ranges::equal_range(ranking, klient, {}, &RobRank::klient);
    Breakdown breakdown;
    QList<int> codes;
    std::map<QString, std::vector<Breakdown::Cell>> lines;
    // Going kind by kind gives the first columns to employees with services, before those who only
    // have materials or goods.
    for (const QString& kind : {ranking_row::services, ranking_row::materials, ranking_row::goods}) {
        for (const RobRank& row : rows) {
            if (row.typ_rek != kind)
                continue;
            if (!codes.contains(row.pracownik) && codes.size() < most_employees_in_breakdown) {
                codes << row.pracownik;
                breakdown.employees << row.prac_nazwa;
            }
            // Each line gets the full 20 cells, even with fewer employees; the columns in use are
            // as many as `employees` has names.
            auto& cells = lines.try_emplace(breakdown_mark(row), most_employees_in_breakdown).first->second;
            // An employee for whom no column was left has no place, and her amounts go into no
            // cell.
            if (const qsizetype place = codes.indexOf(row.pracownik); place >= 0)
                cells[place] = {row.wizyty, row.wizyty_s, row.obrot_ub + row.obrot_tb,
                                row.obrot_un + row.obrot_mz + row.obrot_tz};
        }
    }
    for (auto& [mark, cells] : lines)
        breakdown.lines.push_back({mark, std::move(cells)});
    return breakdown;
}

} // namespace hrb
