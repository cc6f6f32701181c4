#pragma once

// What the schedule's views show. A view is read with a handful of statements, however many bookings it holds.

#include "schedule/bookings.h"
#include "schedule/stations.h"
#include "staff/calendar.h"

namespace hrb {

/// A stretch of a day, in minutes from midnight.
struct MinuteSpan {
    int start = 0;
    int length = 0;

    [[nodiscard]] int end() const { return start + length; }

    friend bool operator==(const MinuteSpan&, const MinuteSpan&) = default;
};

/// A booking that is not cancelled, with what its client's card says. The names are blank when there is no card.
struct ShownBooking {
    Schedul row;
    QString nazwisko;
    QString imie;
    QString telefon;
    QString komorka;
    std::optional<QString> order_status; ///< nothing when its order is not found
    bool overlaps = false;               ///< it runs into the booking just before it

    [[nodiscard]] MinuteSpan span() const { return {minutes_of(row.godzina), row.czas}; }
};

/// One column: a station's day.
struct Lane {
    Station station;
    QDate day;
    bool day_off = false;
    std::vector<Grafik> shifts;
    std::vector<ShownBooking> bookings; ///< by hour

    [[nodiscard]] int working_minutes() const;
    [[nodiscard]] int booked_minutes() const;
    /// Booked as a percentage of the working time; 0 without any.
    [[nodiscard]] int load() const;
};

enum class BoardView {
    day,  ///< every station on one day
    week, ///< one station from Sunday to Saturday
    month ///< one station over 29 days
};

struct Board {
    BoardView view = BoardView::day;
    MinuteSpan opening; ///< the salon's hours on the first day
    std::vector<Lane> lanes;
};

/// A load above this percentage is shown in red.
inline constexpr int heavy_load = 80;

struct DayLoad {
    int staffed = 0; ///< the working time as a percentage of the opening hours of all the stations
    int booked = 0;  ///< the bookings as a percentage of the working time

    /// "62%  /  85%", or "85%" alone when nobody works.
    [[nodiscard]] QString text() const;
};

DayLoad day_load(const Board& board);

/// `salon` is that day in the salon's calendar.
Board read_day_board(Database& db, QDate day, const SalonDay& salon, const Stations& stations);
/// The week that holds `day`.
Board read_week(Database& db, int pracownik, QDate day);
/// The 29 days from `first`.
Board read_month(Database& db, int pracownik, QDate first);
Lane read_lane(Database& db, int pracownik, QDate day);

} // namespace hrb
