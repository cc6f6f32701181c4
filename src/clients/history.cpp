/*
 * Reads a client's past order lines and her bookings for display. Both ways into the history hand
 * a condition on the orders, written for the alias `z`, to `lines_of`, which runs one query for
 * services and one for items and then sorts the two together by order number. The summary reads
 * the orders alone, and the bookings come out as ready text. A client code of zero or less gives
 * an empty result everywhere.
 */
#include "clients/history.h"

#include "common/people.h"

namespace hrb {

namespace {

// Counted back from today and inclusive: on the 10th, bookings from the 7th on are listed.
constexpr int days_a_past_booking_stays = 3;

// Reads by column position, so both queries below must keep the same first nine columns in the
// same order; what only items have comes after them.
HistoryLine line_of(const Record& record, HistoryLine::Kind kind)
{
    return {.kind = kind,
            .zlecenie = record.integer(0),
            .data = record.date(1),
            .godzina = record.text(2).left(5),
            .kod = record.text(3),
            .nazwa = record.text(4),
            .ilosc = record.decimal(5),
            .cenab = record.decimal(6),
            .rabat = record.decimal(7),
            .pracownik = record.integer(8)};
}

// Ties fall in the order in which the orders and their lines were written, so that a part of the history comes
// out as it does in the whole.
void add_service_lines(Database& db, const Sql& orders, std::vector<HistoryLine>& lines)
{
    db.query(Sql{"SELECT z.zlecenie, z.data, z.godz, o.kod, o.nazwa, o.ilosc, o.cenab, o.rabat, o.pracownik "
                 "FROM ZLECENIA z JOIN ZLC_OPER o USING (time_rej, zlecenie) WHERE"} +
                 orders + Sql{"ORDER BY z.zlecenie, o.pozycja, z.recno, o.recno"},
             [&](const Record& record) {
                 HistoryLine& line = lines.emplace_back(line_of(record, HistoryLine::Kind::service));
                 // A service stored with quantity 0 counts as one, so that its value is its price
                 // and not nothing.
                 line.ilosc = std::max(line.ilosc, 1_d);
             });
}

void add_item_lines(Database& db, const Sql& orders, std::vector<HistoryLine>& lines)
{
    db.query(Sql{"SELECT z.zlecenie, z.data, z.godz, m.indeks, m.nazwa, m.ilosc1, m.cenab, m.rabat, m.pracownik, "
                 "m.ilosc2, m.stat_tm FROM ZLECENIA z JOIN ZLC_PART m USING (time_rej, zlecenie) WHERE"} +
                 orders + Sql{"ORDER BY z.zlecenie, m.pozycja, z.recno, m.recno"},
             [&](const Record& record) {
                 using enum HistoryLine::Kind;
                 // Whatever is not marked as material is shown as goods.
                 lines.push_back(line_of(record, record.text(10) == item_kind::material ? material : goods));
                 lines.back().ilosc2 = record.decimal(9);
             });
}

std::vector<HistoryLine> lines_of(Database& db, const Sql& orders)
{
    std::vector<HistoryLine> lines;
    add_service_lines(db, orders, lines);
    add_item_lines(db, orders, lines);
    // The sort must be stable, because the services were added first and have to stay ahead of the
    // items. Services of orders 3 and 5 followed by an item of order 3 become service 3, item 3,
    // service 5.
    std::ranges::stable_sort(lines, {}, &HistoryLine::zlecenie);
    return lines;
}

QString cancellation_reason(const Schedul& booking)
{
    if (booking.typ_sks == cancellation::no_show)
        return u"nie przyszedł"_s;
    if (booking.typ_sks == cancellation::late)
        return u"powiadomił za późno"_s;
    if (booking.typ_sks == cancellation::order_deleted)
        return u"skasowano zlecenie"_s;
    return u"nie ma problemu"_s;
}

QString cancellation_note(const Schedul& booking, Canceller canceller)
{
    // The user's name is put in only for `Canceller::named`; the moment and the reason are shown
    // either way.
    const QString who = canceller == Canceller::named ? booking.user_sks + u" dnia:"_s : QString();
    return u"SKASOWANO - %1%2 - %3 - "_s.arg(who, ttoc(booking.time_sks), cancellation_reason(booking));
}

} // namespace

std::vector<HistoryLine> client_history(Database& db, int klient)
{
    // Orders opened without a client carry code 0; they are nobody's history.
    if (klient <= 0)
        return {};
    return lines_of(db, {"z.klient = ?", klient});
}

HistorySummary history_summary(Database& db, int klient)
{
    HistorySummary summary;
    if (klient <= 0)
        return summary;
    // The index `zlecenia_klienta` holds her orders' numbers and moments, so that none of her orders is read for them.
    db.query({"SELECT zlecenie, time_rej FROM ZLECENIA WHERE klient = ? ORDER BY zlecenie", klient},
             [&](const Record& record) {
                 // The rows come by order number, so the first one has the lowest. Dates need not
                 // rise with the numbers, which is why the latest is sought over all rows.
                 if (summary.numbers.empty())
                     summary.first_order = record.date(1);
                 summary.numbers.push_back(record.integer(0));
                 summary.latest_order = std::max(summary.latest_order, record.date(1));
             });
    return summary;
}

std::vector<HistoryLine> history_lines(Database& db, int klient, int zlecenie)
{
    if (klient <= 0)
        return {};
    // The number alone is not enough: another client's order may have the same one.
    return lines_of(db, {"z.klient = ? AND z.zlecenie = ?", klient, zlecenie});
}

QString planned_visits(Workstation& ws, int klient, Canceller canceller)
{
    if (klient <= 0)
        return {};

    const Employees employees(ws.db);
    const QDate since = ws.clock.today().addDays(-days_a_past_booking_stays);
    const Sql listed{"klient = ? AND (data >= ? OR time_sks > ?)", klient, since, glob_del};
    QStringList lines;
    ws.db.each<Schedul>(by_tag(tags::schedul4, listed), [&](const Schedul& booking) {
        // All five values are filled in by a single `arg` call, so a "%1" inside a booking's
        // remark stays as it was typed.
        const QString visit =
            u"%1 %2 (%3 %4 )  %5"_s.arg(dtoc(booking.data), booking.godzina, QString::number(booking.pracownik),
                                        employees.short_name(booking.pracownik), booking.opis);
        lines << (is_set(booking.time_sks) ? cancellation_note(booking, canceller) + visit : visit);
    });
    return lines.join(u'\n');
}

} // namespace hrb
