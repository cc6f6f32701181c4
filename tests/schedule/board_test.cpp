/*
 * Checks the boards read from the database and what is computed from them: bar positions,
 * captions, tooltips and the picked time. Most tests store rows for the salon's today, 2024.03.14,
 * read a board for that day and compare its lanes with values worked out by hand. A board is plain
 * data, so layout and captions are tested here without opening a window. Lane order follows the
 * station list given to the reader, and bookings inside a lane are ordered by hour, not by
 * insertion.
 */
#include "schedule/board_layout.h"
#include "schedule/booking_texts.h"
#include "schedule/station_day.h"
#include "support/salon.h"

namespace hrb {
namespace {

class BoardTest : public SalonTest {
protected:
    Schedul book(const char16_t* hour, int minutes, int pracownik = 1)
    {
        return add(
            Schedul{.data = today, .godzina = QString::fromUtf16(hour), .czas = minutes, .pracownik = pracownik});
    }

    // Station 3 is left out of this list on purpose: a test can book it to prove that its rows do
    // not reach the board.
    Board day_board(const DayHours& hours = {})
    {
        return read_day_board(ws.db, today, {.hours = hours}, {{u"ANNA"_s, 1, 1}, {u"EWA"_s, 1, 2}});
    }

    static std::vector<bool> overlaps(const Lane& lane)
    {
        std::vector<bool> marks;
        marks.reserve(lane.bookings.size());
        for (const ShownBooking& booking : lane.bookings)
            marks.push_back(booking.overlaps);
        return marks;
    }
};

TEST_F(BoardTest, MarksOverlapsWithThePreviousLiveBookingOnly)
{
    book(u"10:30", 15);
    book(u"10:00", 120);
    book(u"11:00", 60);
    book(u"11:40", 60); // 20 minutes early
    book(u"12:18", 42); // 22 minutes early
    book(u"13:00", 30);
    // A set time_sks means cancelled. This row would cover the whole day, yet it adds no seventh
    // mark and makes no other booking overlap.
    add(Schedul{.data = today, .godzina = u"09:00"_s, .czas = 600, .pracownik = 1, .time_sks = ws.clock.now()});

    // Each booking is compared with the one just before it: 11:00 is unmarked because 10:30 ended
    // at 10:45, although the 10:00 booking runs until 12:00. The day view tolerates 20 minutes of
    // overlap but not 22, the month view tolerates neither.
    EXPECT_EQ(overlaps(day_board().lanes[0]), (std::vector{false, true, false, false, true, false}));
    EXPECT_EQ(overlaps(read_month(ws.db, 1, today).lanes[0]), (std::vector{false, true, false, true, true, false}));
    // The week starts on Sunday, so lane 4 is Thursday the 14th. This view marks no overlaps.
    EXPECT_EQ(overlaps(read_week(ws.db, 1, today).lanes[4]), std::vector(6, false));
}

TEST_F(BoardTest, LoadsCountOnlyTheShownStations)
{
    add(Grafik{.data = today, .pracownik = 1, .godzina = u"09:00"_s, .czas = 480});
    book(u"10:00", 390);
    book(u"10:00", 30, 2);
    book(u"10:00", 300, 3);

    const Board board = day_board({u"09:00"_s, u"19:00"_s});
    // 390 booked minutes of a 480-minute shift are 81%. Station 2 has a booking but no shift,
    // which must give 0 and not a division by zero.
    EXPECT_EQ(board.lanes[0].load(), 81);
    EXPECT_EQ(board.lanes[1].load(), 0);
    // Shifts against opening time: 480 of 2 x 600 minutes is 40%. Bookings against shifts: 390 +
    // 30 of 480 is 87.5%, shown as 88%.
    EXPECT_EQ(day_load(board).text(), u"40%  /  88%"_s);
    EXPECT_EQ(day_load({}).text(), u"0%"_s);
}

TEST_F(BoardTest, EachViewHasItsOwnFallbackForOpeningHours)
{
    // Spans are start and length in minutes: without set hours the day runs from 06:30 for 900
    // minutes, to 21:30. An earlier opening is raised to 06:30, and a closing before the opening
    // leaves a span of 5 minutes.
    EXPECT_EQ(day_board().opening, (MinuteSpan{390, 900}));
    EXPECT_EQ(day_board({u"05:30"_s, u"22:00"_s}).opening, (MinuteSpan{390, 930}));
    EXPECT_EQ(day_board({u"12:00"_s, u"10:00"_s}).opening, (MinuteSpan{720, 5}));
    EXPECT_EQ(read_station_day(ws.db, 1, today).opening, (MinuteSpan{405, 60}));

    const QDate sunday(2024, 3, 10);
    set_opening_hours(ws.db, {sunday}, {u"06:00"_s, u"20:00"_s});
    // The first and the last day of the week must both lead to the same Sunday, whose hours then
    // hold for the whole week.
    for (const QDate day : {sunday, sunday.addDays(6)}) {
        const Board week = read_week(ws.db, 1, day);
        EXPECT_EQ(week.lanes.front().day, sunday);
        EXPECT_EQ(week.opening, (MinuteSpan{390, 810}));
    }
}

TEST_F(BoardTest, ReadsAViewWithoutAStatementForEachBooking)
{
    for (int i = 0; i < 20; ++i)
        book(u"10:00", 30);
    int statements = 0;
    ws.db.on_statement = [&](const Sql&) { ++statements; };
    read_month(ws.db, 1, today);
    ws.db.on_statement = {};
    EXPECT_LE(statements, 3);
}

TEST_F(BoardTest, LaysBarsOutByTheClockAndFindsThemAgain)
{
    book(u"03:00", 3);
    book(u"09:45", 60);
    const Schedul covering = book(u"10:00", 1200);
    const Board board = day_board();
    Nudges nudges;
    nudges.nudge(covering.recno, 12);
    const BoardLayout layout = lay_out_board(board, {1000, 550}, nudges); // two minutes to the pixel
    const std::vector<QRect>& bars = layout.lanes[0].bookings;

    // A booking before the opening is pinned to the top of the grid and keeps a visible height,
    // though 3 minutes would be under 2 pixels.
    EXPECT_EQ(std::pair(bars[0].top(), bars[0].height()), std::pair(layout.grid.top(), 5));
    // 09:45 is 15 minutes after 570, so 7.5 pixels, rounded to 8.
    EXPECT_EQ(std::pair(bars[1].top(), bars[1].height()), std::pair(layout.y_of(570) + 8, 30));
    EXPECT_EQ(bars[2].bottom(), layout.grid.bottom());
    EXPECT_EQ(bars[2].left(), bars[1].left() + 9);

    using enum BoardSpot::Kind;
    // Where bars cover each other the later one is hit. The nudge leaves a strip of the earlier
    // bar free at its left edge, so its corner still finds it.
    EXPECT_EQ(layout.spot_at(bars[1].center()), (BoardSpot{booking, 0, 2}));
    EXPECT_EQ(layout.spot_at(bars[1].bottomLeft()), (BoardSpot{booking, 0, 1}));
    EXPECT_EQ(layout.spot_at(layout.lanes[1].column.center()), (BoardSpot{column, 1}));
    EXPECT_EQ(layout.spot_at({5, 200}), BoardSpot{});
}

TEST_F(BoardTest, CaptionsAndTooltipsNameTheClientAndTheUsers)
{
    Klienci client{.kod = 17};
    client.nazwisko = u"Nowak"_s;
    client.imie = u"Ewa"_s;
    client.telefon = u"111"_s;
    client.komorka = u"222"_s;
    add(client);
    add(Kody{.kod = u"OLA"_s, .imie = u"Ola"_s, .nazwisko = u"Lis"_s});
    add(Schedul{.data = today,
                .godzina = u"10:00"_s,
                .klient = 17,
                .kln_opis = u"Nowak E."_s,
                .opis = u"Balejaż"_s,
                .czas = 90,
                .pracownik = 1,
                .time_rej = Moment(today),
                .user_rej = u"OLA"_s,
                .time_pot = glob_del,
                .time_upd = ws.clock.now(),
                .user_upd = u"NIKT"_s,
                .znak = u"AC"_s,
                .gabinet = u"VIP"_s});
    ShownBooking booking = day_board().lanes[0].bookings.at(0);

    const BarCaption caption = bar_caption(booking, BoardView::day);
    EXPECT_EQ((QStringList{caption.lead + caption.first, caption.second, caption.third, caption.marks}),
              (QStringList{u"Nowak E.  Balejaż 10:00  =90 min.   (17) Balejaż"_s, u"10:00 - 11:30   111; 222"_s,
                           u"Nowak E. (Balejaż)"_s, u"AC"_s}));
    // The code OLA is resolved to a full name through Kody. NIKT has no row there, so the
    // correction line ends after the time.
    EXPECT_EQ(bar_tip(ws.db, booking, BoardView::day),
              u"VIP\n2024.03.14\n10:00      Planowany czas: 90 min  tj.do: 11:30\nNowak Ewa  (Nowak E.) 111; 222\n\n"
              "Balejaż\n---\n\nPracownik: \n\nZarejestrowano: 2024.03.14 00:00:00  Ola Lis\n"
              "Korygowano: 2024.03.14 10:00:00"_s);

    const BarCaption station_day = station_day_caption(booking);
    EXPECT_EQ((QStringList{station_day.lead + station_day.first, station_day.second}),
              (QStringList{u"10:00 - 11:30 (111; 222)"_s, u"17-Nowak E.  (Nowak Ewa)"_s}));
    // The client's full name is added in brackets only when it differs from the booking's own
    // description.
    booking.row.kln_opis = u"Nowak Ewa"_s;
    EXPECT_EQ(station_day_caption(booking).second, u"17-Nowak Ewa"_s);

    // At 45 minutes the bar has room for its first line only, so the other parts come back empty.
    booking.row.czas = 45;
    const BarCaption brief = bar_caption(booking, BoardView::day);
    EXPECT_EQ(brief.second + brief.third + brief.marks, QString());
}

TEST(TimePick, GoesByTensOrByMinutesWithinTheDay)
{
    TimePick pick(0);
    EXPECT_EQ(pick.caption() + pick.length_text(), u"00:000 min."_s);
    // A pixel is a minute counted from 06:00, rounded to tens: 4 gives 06:00, 5 gives 06:10. 958
    // would round to 22:00 and is held at 21:59.
    for (const auto& [pixels, hour] : {std::pair(4, u"06:00"_s), {5, u"06:10"_s}, {958, u"21:59"_s}}) {
        pick.point_at(pixels);
        EXPECT_EQ(pick.caption(), hour + u" - minut:  30"_s);
    }
    pick.switch_precision();
    pick.point_at(64);
    // By minutes, pixel 64 is 07:04, or 424. Taking 35 from the 30 minutes stops at 0.
    pick.lengthen(-35);
    EXPECT_EQ(pick.span(), (MinuteSpan{424, 0}));
}

} // namespace
} // namespace hrb
