/*
 * Builds the lanes that the schedule's views show and works out how full they are. Each reader
 * first makes its empty lanes, one for a station and a day, and fill_lanes then drops the shifts
 * and bookings it reads into the lane with the same pracownik and date. The day and month readers
 * mark overlaps last, because that step relies on the bookings already standing in order of hour.
 * The totals are summed from the filled lanes at each call, so no stored sum can go stale.
 */
#include "schedule/board.h"

namespace hrb {

namespace {

constexpr int days_of_month_view = 29;
/// The day board marks only an overlap longer than this; the 29 days mark any.
constexpr int tolerated_overlap = 20;

int percent(int part, int whole)
{
    // The fraction survives until the rounding: 100 of 480 is 20.83 and gives 21.
    return whole == 0 ? 0 : (Decimal(part) * 100 / whole).rounded(0).to_int();
}

/// An hour that is blank, or lies outside `earliest` to `latest`, gives way to the usual one.
MinuteSpan opening_of(const SalonDay& salon, int earliest = schedule_opens, int latest = schedule_closes)
{
    const auto hour_or = [&](const QString& hour, QStringView usual) {
        const int minute = minutes_of(hour);
        return earliest <= minute && minute <= latest ? minute : minutes_of(usual);
    };
    const int opens = hour_or(salon.hours.from, u"06:30");
    // A closing hour before the opening one would give a negative length: 09:00 to 08:00 is 480 -
    // 540 = -60, which becomes shortest_visit.
    return {opens, std::max(hour_or(salon.hours.to, u"21:30") - opens, shortest_visit)};
}

/// Puts the shifts and bookings that meet `condition` into their lanes; those without a lane are passed over.
void fill_lanes(Database& db, std::vector<Lane>& lanes, const Sql& condition)
{
    const auto lane_of = [&](int pracownik, QDate day) {
        return std::ranges::find_if(lanes,
                                    [&](const Lane& l) { return l.station.pracownik == pracownik && l.day == day; });
    };
    db.each<Grafik>(where(condition) + Sql{"ORDER BY data, pracownik, recno"}, [&](Grafik shift) {
        if (const auto lane = lane_of(shift.pracownik, shift.data); lane != lanes.end())
            lane->shifts.push_back(std::move(shift));
    });

    // The left join keeps bookings without a card, and going through one recno keeps a booking
    // from appearing once for each card with its code.
    const Sql select =
        Sql{"SELECT k.nazwisko, k.imie, k.telefon, k.komorka,"
            " (SELECT z.status FROM ZLECENIA z WHERE z.zlecenie = SCHEDUL.zlecenie AND z.zlecenie <> 0),"} +
        columns_of<Schedul>() +
        Sql{"FROM SCHEDUL LEFT JOIN KLIENCI k ON k.recno = (SELECT c.recno FROM KLIENCI c WHERE c.kod = SCHEDUL.klient)"};
    const Sql live{"SCHEDUL.time_sks <= ?", glob_del};
    const Sql order{"ORDER BY data, SCHEDUL.pracownik, godzina, SCHEDUL.recno"};
    db.query(select + where(all_of({condition, live})) + order, [&](const Record& record) {
        // Schedul's columns start at 5, behind the four from the card and the order's status. A
        // column added in front moves this number and the indexes below.
        Schedul row = record.row<Schedul>(5);
        if (const auto lane = lane_of(row.pracownik, row.data); lane != lanes.end())
            lane->bookings.push_back({std::move(row), record.text(0).trimmed(), record.text(1).trimmed(),
                                      record.text(2).trimmed(), record.text(3).trimmed(),
                                      record.is_null(4) ? std::nullopt : std::optional(record.text(4))});
    });
}

// Needs the bookings of a lane sorted by hour. With a tolerance of 20, after a visit from 10:00 to
// 11:00 one at 10:40 is not marked (640 < 640 fails), but one at 10:39 is.
void mark_overlaps(std::vector<Lane>& lanes, int tolerance)
{
    for (Lane& lane : lanes)
        for (size_t i = 1; i < lane.bookings.size(); ++i)
            lane.bookings[i].overlaps = lane.bookings[i].span().start < lane.bookings[i - 1].span().end() - tolerance;
}

std::vector<Lane> read_days(Database& db, int pracownik, Period days, const SalonCalendar& calendar)
{
    std::vector<Lane> lanes;
    for (QDate day = days.from; day <= days.to; day = day.addDays(1))
        lanes.push_back({.station = {.pracownik = pracownik}, .day = day, .day_off = calendar.day(day).is_off()});
    fill_lanes(db, lanes, {"pracownik = ? AND data BETWEEN ? AND ?", pracownik, days.from, days.to});
    return lanes;
}

} // namespace

int Lane::working_minutes() const
{
    int minutes = 0;
    for (const Grafik& shift : shifts)
        minutes += shift.czas;
    return minutes;
}

// Bookings that overlap count in full, so the load can pass 100.
int Lane::booked_minutes() const
{
    int minutes = 0;
    for (const ShownBooking& booking : bookings)
        minutes += booking.row.czas;
    return minutes;
}

int Lane::load() const
{
    return percent(booked_minutes(), working_minutes());
}

QString DayLoad::text() const
{
    const QString planned = QString::number(booked) + u'%';
    return staffed == 0 ? planned : QString::number(staffed) + u"%  /  "_s + planned;
}

DayLoad day_load(const Board& board)
{
    int working = 0;
    int booked = 0;
    for (const Lane& lane : board.lanes) {
        working += lane.working_minutes();
        booked += lane.booked_minutes();
    }
    // Two stations open for 900 minutes with 960 worked and 480 booked give 960 of 1800, or 53,
    // and 480 of 960, or 50.
    return {percent(working, board.opening.length * static_cast<int>(board.lanes.size())), percent(booked, working)};
}

Board read_day_board(Database& db, QDate day, const SalonDay& salon, const Stations& stations)
{
    Board board{BoardView::day, opening_of(salon)};
    for (const Station& station : stations)
        board.lanes.push_back({station, day, salon.is_off()});
    fill_lanes(db, board.lanes, {"data = ?", day});
    mark_overlaps(board.lanes, tolerated_overlap);
    return board;
}

Board read_week(Database& db, int pracownik, QDate day)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder is the number of days since Sunday: 3 for
    // a Wednesday, 0 for a Sunday.
    const QDate sunday = day.addDays(-(day.dayOfWeek() % 7));
    const Period days{sunday, sunday.addDays(6)};
    const SalonCalendar calendar(db, days);
    // The limits are a minute tighter than on the other views, so an hour exactly at
    // schedule_opens or schedule_closes also gives way to the usual one.
    return {BoardView::week, opening_of(calendar.day(sunday), schedule_opens + 1, schedule_closes - 1),
            read_days(db, pracownik, days, calendar)};
}

Board read_month(Database& db, int pracownik, QDate first)
{
    const Period days{first, first.addDays(days_of_month_view - 1)};
    const SalonCalendar calendar(db, days);
    Board board{BoardView::month, opening_of(calendar.day(first)), read_days(db, pracownik, days, calendar)};
    mark_overlaps(board.lanes, 0);
    return board;
}

Lane read_lane(Database& db, int pracownik, QDate day)
{
    // Only the station's pracownik and the day are set here; day_off and the overlap marks keep
    // their defaults.
    std::vector<Lane> lanes{{.station = {.pracownik = pracownik}, .day = day}};
    fill_lanes(db, lanes, {"pracownik = ? AND data = ?", pracownik, day});
    return std::move(lanes.front());
}

} // namespace hrb
