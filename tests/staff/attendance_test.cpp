/*
 * Checks clocking in and out, the yearly work card, absence bars and the leave plan. The clocking
 * test moves a fake clock and compares verdicts, while the card and the plan are computed from
 * rows put straight into the test database. The bars need no database, so their test does without
 * the fixture.
 */
#include "staff/absences.h"
#include "staff/attendance.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Attendance = SalonTest;
using attendance_dir::in;
using attendance_dir::out;
using testing::ElementsAre;

TEST_F(Attendance, EntriesAndExitsAlternateAMinuteApartWithinADay)
{
    using enum Clocking;
    ws.clock.set(Moment(today, {23, 50}));
    // EWAK begins with EWA, so this entry proves that users are matched by the whole name: EWA's
    // first exit still gets not_in.
    add(ListaOb{.time_rej = ws.clock.now(), .user = u"EWAK"_s, .dir = in});
    // Delays add up from 23:50:00. After the first entry, 59 s is too_soon and 60 s is already_in;
    // the last exit falls at 00:02, where yesterday's entry no longer counts.
    const std::tuple<int, QString, Clocking> presses[] = {
        {0, out, not_in},   {0, in, recorded}, {59, in, too_soon}, {1, in, already_in},
        {0, out, recorded}, {60, out, not_in}, {0, in, recorded},  {600, out, not_in},
    };
    for (const auto& [seconds_later, direction, verdict] : presses) {
        ws.clock.advance(seconds_later);
        EXPECT_EQ(rej_ob(ws, u"EWA"_s, direction), verdict) << qPrintable(ttoc(ws.clock.now()));
    }
    EXPECT_EQ(ws.db.count<ListaOb>(), 4);
}

TEST_F(Attendance, ACardRoundsEachCellOnceAndCountsAnHourForAMissingExit)
{
    // Day 1 is twice 4 h 10 min, 8.33 h, so 8.3; rounding each stay first would give 8.4. An entry
    // without an exit counts as 1 hour, making day 4 1 + 2.33, and a lone exit adds nothing.
    const std::tuple<int, QTime, QString> records[] = {
        {1, {8, 0}, in},  {1, {12, 10}, out}, {1, {13, 0}, in}, {1, {17, 10}, out}, {1, {18, 0}, out}, {2, {22, 0}, in},
        {3, {6, 0}, out}, {4, {8, 0}, in},    {4, {9, 0}, in},  {4, {11, 20}, out}, {5, {23, 30}, in},
    };
    for (const auto& [day, time, direction] : records)
        add(ListaOb{.time_rej = Moment({2024, 2, day}, time), .user = u"EWA"_s, .dir = direction});
    add(ListaOb{.time_rej = Moment({2024, 2, 5}, {23, 40}), .user = u"OLA"_s, .dir = out});
    add(ListaOb{.time_rej = Moment({2023, 2, 6}), .user = u"EWA"_s, .dir = in});

    const WorkTimeCard card = work_time_card(ws.db, u"EWA"_s, 2024);
    const WorkedMonth& february = card.months.at(1);
    EXPECT_THAT(std::vector(february.days.begin(), february.days.begin() + 6), ElementsAre(8.3_d, 1, 0, 3.3_d, 1, 0));
    // The total is rounded from exact time, 8.33 + 1 + 3.33 + 1 = 13.67; adding the rounded cells
    // would give 13.6.
    EXPECT_EQ(february.razem, 13.7_d);
    EXPECT_EQ(card.total, 13.7_d);
}

TEST(AbsenceBars, AreCutAtMonthsAndAtTheEndOfTheYear)
{
    // An end that is missing or before the start still draws one day.
    const std::pair<Period, std::vector<Period>> cases[] = {
        {{{2024, 1, 25}, {2024, 2, 3}}, {{{2024, 1, 25}, {2024, 1, 31}}, {{2024, 2, 1}, {2024, 2, 3}}}},
        {{{2024, 12, 20}, {2025, 1, 5}}, {{{2024, 12, 20}, {2024, 12, 31}}}},
        {{{2024, 5, 10}, {2024, 4, 20}}, {{{2024, 5, 10}, {2024, 5, 10}}}},
        {{{2024, 5, 10}, {}}, {{{2024, 5, 10}, {2024, 5, 10}}}},
    };
    for (const auto& [absence, expected] : cases) {
        std::vector<Period> drawn;
        for (const AbsenceBar& bar : absence_bars({.data_od = absence.from, .data_do = absence.to}))
            drawn.push_back(bar.days);
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(Attendance, TheLeavePlanNumbersGroupsByTheirFirstLetterInPolishOrderAndSkipsTheArchived)
{
    const Prac ola = add(Prac{.kod = 1, .nazwa = u"OLA"_s, .grupa = u"C1"_s, .stat_acc = u"0"_s});
    add(Prac{.kod = 2, .nazwa = u"EWA"_s, .grupa = u"C2"_s});
    add(Prac{.kod = 3, .nazwa = u"IZA"_s, .grupa = u"B"_s, .stat_acc = u"A"_s});
    add(Prac{.kod = 4, .nazwa = u"ZOFIA"_s});
    add(Prac{.kod = 5, .nazwa = u"MARTA"_s, .grupa = u"C2"_s});
    add(Prac{.kod = 6, .nazwa = u"ŁUCJA"_s, .grupa = u"C2"_s});
    record_absence(ws, ola, {today, today}, 1);
    record_absence(ws, ola, {{2023, 12, 20}, {2024, 1, 5}}, 1);

    QStringList rows;
    for (const LeavePlanRow& row : leave_plan(ws.db, 2024))
        rows << u"%1 %2 %3"_s.arg(row.nazwa).arg(row.group).arg(row.bars.size());
    // C1 and C2 share number 2, after the empty group. Archived IZA takes up no number for B, and
    // Ola's absence begun in 2023 draws no bar in 2024.
    EXPECT_EQ(rows.join(u'|'), u"ZOFIA 1 0|OLA 2 1|EWA 2 0|ŁUCJA 2 0|MARTA 2 0"_s);
}

} // namespace
} // namespace hrb
