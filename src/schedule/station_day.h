#pragma once

// One station's day at a pixel to the minute, and the picking of a time on it. Nothing here paints.

#include "schedule/board_layout.h"

namespace hrb {

struct StationDay {
    Lane lane;
    MinuteSpan opening; ///< 06:45 to 07:45 for a day without sensible hours
    MinuteSpan shift;   ///< 07:00 to 08:00 for a day without work
};

StationDay read_station_day(Database& db, int pracownik, QDate day);

/// The height of the day column, whose top edge is 06:00.
inline constexpr int station_day_height = schedule_closes - schedule_opens;

/// The part of the day column that a stretch of the day takes.
QRect station_day_band(const QRect& column, MinuteSpan span);
/// Each bar begins a little to the right of the one before, so that none is wholly covered.
std::vector<QRect> station_day_bars(const QRect& column, const Lane& lane, const Nudges& nudges = {});

/// The start and the length that the user is choosing with the mouse.
class TimePick {
public:
    /// `minutes` is the length asked for, or 0.
    explicit TimePick(int minutes);

    /// `pixels` below the top of the day column.
    void point_at(int pixels);
    void lengthen(int minutes);
    void switch_precision() { exact_ = !exact_; }

    /// Whether it goes by single minutes and not by tens.
    [[nodiscard]] bool is_exact() const { return exact_; }
    /// False until the mouse or the wheel has moved.
    [[nodiscard]] bool is_made() const { return made_; }
    [[nodiscard]] MinuteSpan span() const { return span_; }

    /// "10:20 - minut:  30"; "00:00" until it is made.
    [[nodiscard]] QString caption() const;
    /// "0,5 h"; the length asked for, "0 min.", until it is made.
    [[nodiscard]] QString length_text() const;

private:
    int asked_;
    MinuteSpan span_;
    bool exact_ = false;
    bool made_ = false;
};

} // namespace hrb
