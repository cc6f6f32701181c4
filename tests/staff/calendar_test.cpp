/*
 * Checks the salon calendar and employees' working hours: how months are created, how a run of
 * days is written, and how typed hours are limited or refused. The calendar is stored as one
 * FreeDay row per month, while shifts are separate Grafik rows, so the tests count rows as well as
 * reading days back. Several writes are wrapped in expect_all_or_nothing because they touch more
 * than one row.
 */
#include "staff/calendar.h"
#include "staff/working_hours.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Calendar = SalonTest;

const DayHours closed{u"00:00"_s, u"00:00"_s};
const DayHours ten_to_six{u"10:00"_s, u"18:00"_s};
constexpr std::array<bool, 7> monday_to_friday{true, true, true, true, true, false, false};

TEST(CalendarDates, TheViewEndsWithTheMonthOfItsLastDayAndWeeksCountFromNewYear)
{
    // 1 January plus 90 days is 1 April in 2023, so the whole of April is shown; in the leap year
    // 2024 it is 31 March, and the view ends there.
    EXPECT_EQ(calendar_months({2023, 1, 1}, 90), (Period{{2023, 1, 1}, {2023, 4, 30}}));
    EXPECT_EQ(calendar_months({2024, 1, 1}, 90), (Period{{2024, 1, 1}, {2024, 3, 31}}));
    EXPECT_EQ(calendar_week({2026, 1, 4}), 1);
    EXPECT_EQ(calendar_week({2026, 1, 5}), 2);
    // Week 2 starts on the first Monday after New Year, even if week 1 was a single day. ISO
    // numbering would give 1 here.
    EXPECT_EQ(calendar_week({2023, 1, 2}), 2) << "1 January was a Sunday";
}

TEST_F(Calendar, MissingMonthsGetTheUsualPatternOnceAndExistingOnesAreNotFilled)
{
    // This creates the December row first, so filling the winter must add just three months and
    // leave December as it is.
    toggle_day_off(ws.db, {2020, 12, 2});
    const Period winter{{2020, 11, 1}, {2021, 2, 28}};
    expect_all_or_nothing([&] { add_missing_months(ws.db, winter, CalendarOwner::employee(7)); });
    // The months already begun for employee 7 count as present for the salon too, so this adds
    // nothing and the last row keeps kod 7.
    add_missing_months(other_workstation()->db, winter, CalendarOwner::salon());

    const std::vector<FreeDay> months = ws.db.all<FreeDay>();
    ASSERT_EQ(months.size(), 4U);
    EXPECT_EQ(months.back().typ_graf, u"P"_s);
    EXPECT_EQ(months.back().kod, 7);
    // February 2021 has 28 days, so its field for the 29th stays empty.
    EXPECT_EQ(months.back().d_29, QString());

    add(FreeDay{.rok = 2020, .miesiac = 11}); // a twin, which nobody reads
    const SalonCalendar calendar(ws.db, winter);
    // 1 November 2020 was also a Sunday, and holiday wins over off. 25 December is blank because
    // December already existed and was not given the pattern.
    const std::pair<QDate, SalonDay> days[] = {
        {{2020, 11, 1}, {day_type::holiday, closed}}, {{2020, 11, 7}, {day_type::working, {u"10:00"_s, u"14:00"_s}}},
        {{2020, 11, 8}, {day_type::off, closed}},     {{2020, 11, 11}, {day_type::working, {u"08:00"_s, u"16:00"_s}}},
        {{2020, 12, 2}, {day_type::off, {}}},         {{2020, 12, 25}, {}},
        {{2021, 1, 1}, {day_type::holiday, closed}},
    };
    for (const auto& [date, day] : days)
        EXPECT_TRUE(calendar.day(date) == day) << qPrintable(dtoc(date));
}

TEST_F(Calendar, ARunWritesOnlyItsWeekdaysAcrossMonths)
{
    // Fourteen days from Monday 25 March end on Sunday 7 April, so the last day written is Friday
    // 5 April and two month rows are needed.
    const DayRun run{{2024, 3, 25}, 14, monday_to_friday};
    expect_all_or_nothing(
        [&] { EXPECT_EQ(set_salon_days(ws.db, run, day_type::working, ten_to_six), HoursVerdict::accepted); });

    EXPECT_EQ(ws.db.count<FreeDay>(), 2);
    for (QDate date(2024, 3, 20); date < QDate(2024, 4, 12); date = date.addDays(1)) {
        const bool planned = Period{{2024, 3, 25}, {2024, 4, 5}}.contains(date) && date.dayOfWeek() <= Qt::Friday;
        EXPECT_TRUE(salon_day(ws.db, date) == (planned ? SalonDay{day_type::working, ten_to_six} : SalonDay{}))
            << qPrintable(dtoc(date));
    }
}

TEST_F(Calendar, SalonHoursAreLimitedOrRefused)
{
    const struct {
        QString type;
        DayHours typed;
        HoursVerdict verdict;
        DayHours stored;
    } cases[] = {
        {day_type::working, {u"16:00"_s, u"08:00"_s}, HoursVerdict::ends_before_start, {}},
        {day_type::working, {u"08:00"_s, u"25:70"_s}, HoursVerdict::not_an_hour, {}},
        {day_type::working, {{}, u"24:00"_s}, HoursVerdict::accepted, {u"00:00"_s, u"23:59"_s}},
        {day_type::working, closed, HoursVerdict::accepted, {u"00:00"_s, u"00:01"_s}},
        {day_type::holiday, {u"16:00"_s, u"08:00"_s}, HoursVerdict::accepted, closed},
    };
    for (const auto& [type, typed, verdict, stored] : cases) {
        EXPECT_EQ(set_salon_days(ws.db, {today}, type, typed), verdict);
        EXPECT_TRUE(salon_day(ws.db, today).hours == stored) << qPrintable(typed.to);
    }

    // Opening hours are limited to 06:00-22:00 instead of being refused, and the day keeps the
    // holiday type left by the last case. An end before the start is raised to the start.
    set_opening_hours(ws.db, {today}, {u"05:30"_s, u"23:00"_s});
    EXPECT_TRUE(salon_day(ws.db, today) == (SalonDay{day_type::holiday, {u"06:00"_s, u"22:00"_s}}));
    set_opening_hours(ws.db, {today}, {u"12:00"_s, u"09:00"_s});
    EXPECT_EQ(salon_day(ws.db, today).hours.to, u"12:00"_s);
}

TEST_F(Calendar, WorkingHoursKeepTheRoomAndBeginAMissingMonth)
{
    const DayHours late{u"16:00"_s, u"24:00"_s};
    // Setting a room creates a shift whose hours are still 00:00-00:00. Setting hours later must
    // fill that same row, hence two Grafik rows for two days.
    set_shift_room(ws.db, 7, today, u"G1"_s);
    EXPECT_TRUE(proposed_hours(ws.db, CalendarOwner::employee(7), today) == closed);
    EXPECT_EQ(set_working_hours(ws, 7, {today}, {u"16:00"_s, u"08:00"_s}), HoursVerdict::ends_before_start);

    expect_all_or_nothing([&] { EXPECT_EQ(set_working_hours(ws, 7, {today, 2}, late), HoursVerdict::accepted); });

    EXPECT_EQ(ws.db.count<Grafik>(), 2);
    EXPECT_EQ(find_shift(ws.db, 7, today)->gabinet, u"G1"_s);
    // 16:00 to 24:00 is 8 × 60 minutes; a shift may end at 24:00, whereas salon hours are cut to
    // 23:59.
    EXPECT_EQ(find_shift(ws.db, 7, today)->czas, 480);
    EXPECT_TRUE(proposed_hours(ws.db, CalendarOwner::employee(7), today) == late);
    // Employee 8 has no shift that day, so the proposal falls back to 09:00-21:00.
    EXPECT_TRUE(proposed_hours(ws.db, CalendarOwner::employee(8), today) == (DayHours{u"09:00"_s, u"21:00"_s}));
    EXPECT_TRUE(salon_day(ws.db, today.addDays(1)) == SalonDay{});
}

} // namespace
} // namespace hrb
