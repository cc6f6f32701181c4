/*
 * Loads the service or item lines of a whole set of orders with one query and hands them out order
 * by order. The constructor picks the table and columns by kind and fills a single array as the
 * rows arrive, noting the head of each row on the side. From those heads `index_runs` records
 * where an order's lines start and how many there are, and `of` cuts that stretch out of the
 * array. The spans point into the object, so they must not outlive it.
 */
#include "reports/sold_lines.h"

#include "data/letters.h"

namespace hrb {

namespace {

SoldLine common_fields(const Record& record)
{
    // Position 0 is the head's `recno`, so the fields start at 1. The numbers here and in the two
    // functions below follow the column list in the constructor, and must change with it.
    return {.pracownik = record.integer(1),
            .prac_zap = record.integer(2),
            .vat = record.integer(3),
            .nazwa = record.text(4),
            .typ_oper = record.text(5),
            .cenab = record.decimal(6, &ZlcOper::cenab),
            .rabat = record.decimal(7, &ZlcOper::rabat)};
}

SoldLine service_line(const Record& record)
{
    SoldLine line = common_fields(record);
    line.kod = record.text(8);
    // A quantity of 0 counts as one service, so that its price is not lost: 0 gives 1, while 3
    // stays 3.
    line.ilosc = std::max(record.integer(9), 1);
    line.rabat_2 = record.decimal(10, &ZlcOper::rabat_2);
    return line;
}

SoldLine item_line(const Record& record)
{
    SoldLine line = common_fields(record);
    line.indeks = record.integer(8);
    line.stat_tm = record.text(9);
    line.ilosc = record.decimal(10, &ZlcPart::ilosc1);
    line.ilosc2 = record.decimal(11, &ZlcPart::ilosc2);
    line.cenaz = record.decimal(12, &ZlcPart::cenaz);
    return line;
}

} // namespace

SoldLines::SoldLines(Database& db, const Sql& heads, Kind kind, const Sql& condition)
{
    const bool services = kind == Kind::services;
    const Sql columns =
        Sql{"h.recno, l.pracownik, l.prac_zap, l.vat, l.nazwa, l.typ_oper, l.cenab, l.rabat,"} +
        (services ? Sql{"l.kod, l.ilosc, l.rabat_2"} : Sql{"l.indeks, l.stat_tm, l.ilosc1, l.ilosc2, l.cenaz"});
    // The tag yields an order's lines by position, which spares sorting a year of them.
    const Sql lines = services ? Sql{"ZLC_OPER l INDEXED BY zlc_op1"} : Sql{"ZLC_PART l INDEXED BY zlc_pr1"};
    std::vector<Recno> heads_of_lines;
    db.query(Sql{"SELECT"} + columns + Sql{"FROM (SELECT recno, time_rej, zlecenie FROM"} + heads +
                 Sql{") h CROSS JOIN"} + lines + Sql{"USING (time_rej, zlecenie)"} + where(condition),
             [&](const Record& record) {
                 heads_of_lines.push_back(record.number(0));
                 lines_.push_back(services ? service_line(record) : item_line(record));
             });
    index_runs(heads_of_lines);
}

void SoldLines::index_runs(const std::vector<Recno>& heads)
{
    // The left side of a cross join is the outer loop, so each head's lines come together.
    Run* run = nullptr;
    for (std::size_t place = 0; place < heads.size(); ++place) {
        if (place == 0 || heads[place] != heads[place - 1]) {
            // The run starts empty and is counted up below: heads 7, 7, 9 give 7 the run {0, 2}
            // and 9 the run {2, 1}. The pointer kept in `run` survives later insertions, because a
            // rehash does not move the elements of an `unordered_map`.
            const auto [found, fresh] = runs_.try_emplace(heads[place], Run{place, 0});
            Q_ASSERT(fresh);
            run = &found->second;
        }
        ++run->count;
    }
}

SoldLines SoldLines::services(Database& db, const Sql& heads)
{
    return {db, heads, Kind::services};
}

SoldLines SoldLines::items(Database& db, const Sql& heads)
{
    return {db, heads, Kind::items};
}

SoldLines SoldLines::goods(Database& db, const Sql& heads)
{
    return {db, heads, Kind::items, {"l.stat_tm = ?", item_kind::goods}};
}

std::span<const SoldLine> SoldLines::of(Recno head) const
{
    // The join gives no row for an order without lines, so a missing run is an ordinary case and
    // yields an empty span.
    const auto found = runs_.find(head);
    if (found == runs_.end())
        return {};
    return std::span(lines_).subspan(found->second.first, found->second.count);
}

Sql orders_closed_in(Period period)
{
    return {"ZLECENIA WHERE data_zak BETWEEN ? AND ?", period.from, period.to};
}

} // namespace hrb
