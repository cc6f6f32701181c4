#include "clients/history.h"

#include "common/people.h"

namespace hrb {

namespace {

constexpr int days_a_past_booking_stays = 3;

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

void add_service_lines(Database& db, int klient, std::vector<HistoryLine>& lines)
{
    db.query({"SELECT z.zlecenie, z.data, z.godz, o.kod, o.nazwa, o.ilosc, o.cenab, o.rabat, o.pracownik "
              "FROM ZLECENIA z JOIN ZLC_OPER o USING (time_rej, zlecenie) "
              "WHERE z.klient = ? ORDER BY z.zlecenie, o.pozycja",
              klient},
             [&](const Record& record) {
                 HistoryLine& line = lines.emplace_back(line_of(record, HistoryLine::Kind::service));
                 line.ilosc = std::max(line.ilosc, 1_d);
             });
}

void add_item_lines(Database& db, int klient, std::vector<HistoryLine>& lines)
{
    db.query({"SELECT z.zlecenie, z.data, z.godz, m.indeks, m.nazwa, m.ilosc1, m.cenab, m.rabat, m.pracownik, "
              "m.ilosc2, m.stat_tm FROM ZLECENIA z JOIN ZLC_PART m USING (time_rej, zlecenie) "
              "WHERE z.klient = ? ORDER BY z.zlecenie, m.pozycja",
              klient},
             [&](const Record& record) {
                 using enum HistoryLine::Kind;
                 lines.push_back(line_of(record, record.text(10) == item_kind::material ? material : goods));
                 lines.back().ilosc2 = record.decimal(9);
             });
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
    const QString who = canceller == Canceller::named ? booking.user_sks + u" dnia:"_s : QString();
    return u"SKASOWANO - %1%2 - %3 - "_s.arg(who, ttoc(booking.time_sks), cancellation_reason(booking));
}

} // namespace

ClientHistory client_history(Database& db, int klient)
{
    ClientHistory history;
    // Orders opened without a client carry code 0; they are nobody's history.
    if (klient <= 0)
        return history;

    db.query({"SELECT time_rej FROM ZLECENIA WHERE klient = ? ORDER BY zlecenie", klient}, [&](const Record& record) {
        if (history.orders++ == 0)
            history.first_order = record.date(0);
        history.latest_order = std::max(history.latest_order, record.date(0));
    });
    add_service_lines(db, klient, history.lines);
    add_item_lines(db, klient, history.lines);
    std::ranges::stable_sort(history.lines, {}, &HistoryLine::zlecenie);
    return history;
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
        const QString visit =
            u"%1 %2 (%3 %4 )  %5"_s.arg(dtoc(booking.data), booking.godzina, QString::number(booking.pracownik),
                                        employees.short_name(booking.pracownik), booking.opis);
        lines << (is_set(booking.time_sks) ? cancellation_note(booking, canceller) + visit : visit);
    });
    return lines.join(u'\n');
}

} // namespace hrb
