/*
 * Checks the rules for reading a booking row, for moving it to another employee and for deciding
 * which stations the day shows. The station tests build employees with employ, add bookings where
 * needed and compare the whole result, so names, group numbers and order all count. StationChoice
 * then narrows such a list by codes in a text or by employees picked by hand.
 */
#include "schedule/bookings.h"
#include "schedule/stations.h"
#include "support/salon.h"

namespace hrb {
namespace {

class BookingsTest : public SalonTest {
protected:
    // `on_board` goes into plan, and 0 for `shift_minutes` adds no shift row, which makes an
    // employee who does not work today.
    void employ(int kod, const QString& nazwa, const QString& grupa, bool on_board, int shift_minutes)
    {
        add(Prac{.kod = kod, .nazwa = nazwa});
        ws.db.execute({"UPDATE PRAC SET grupa = ?, plan = ? WHERE kod = ?", grupa, flag_of(on_board), kod});
        if (shift_minutes > 0)
            add(Grafik{.data = today, .pracownik = kod, .godzina = u"09:00"_s, .czas = shift_minutes});
    }
};

TEST_F(BookingsTest, ReadsTheCodesOfABooking)
{
    EXPECT_EQ(colour_status({.typ = u"4"_s}), 4);
    EXPECT_EQ(colour_status({.typ = u"7"_s}), 0);
    EXPECT_EQ(colour_status({}), 0);
    // A cancellation time equal to glob_del means that the booking stands; a minute later counts
    // as cancelled.
    EXPECT_FALSE(is_cancelled({.time_sks = glob_del}));
    EXPECT_TRUE(is_cancelled({.time_sks = glob_del.plus_seconds(60)}));
    EXPECT_TRUE(is_linked({.zlec_time = ws.clock.now()}));
    // 9:45 and 70 minutes give 10:55; 22:00 and 150 minutes pass midnight and wrap to 00:30.
    EXPECT_EQ(end_hour({.godzina = u" 9:45"_s, .czas = 70}), u"10:55"_s);
    EXPECT_EQ(end_hour({.godzina = u"22:00"_s, .czas = 150}), u"00:30"_s);
}

TEST_F(BookingsTest, MovesOneRowOfAVisit)
{
    // Both rows share one booking time, as rows of one visit do, and still only the row named by
    // its number may move.
    const Moment booked(today.addDays(-3));
    const Schedul first = add(Schedul{.data = today, .pracownik = 1, .time_rej = booked});
    const Schedul second = add(Schedul{.data = today, .pracownik = 2, .time_rej = booked, .prac_upd = 9});

    expect_all_or_nothing([&] { EXPECT_TRUE(move_booking(ws, second.recno, 5)); });

    const Schedul moved = reread(second);
    // The move stamps the time and the user but leaves the 9 in prac_upd alone.
    EXPECT_EQ(std::tuple(moved.pracownik, moved.time_upd, moved.user_upd, moved.prac_upd),
              std::tuple(5, ws.clock.now(), u"ANNA"_s, 9));
    EXPECT_EQ(reread(first).pracownik, 1);
    EXPECT_FALSE(move_booking(ws, 99, 5));
}

TEST_F(BookingsTest, StationsAreThoseWhoWorkOrAreBooked)
{
    employ(1, u"BEZ GRUPY"_s, {}, true, 480);
    employ(2, u"WOLNE"_s, u"A"_s, true, 0); // uses up group 2
    employ(3, u"MARTA"_s, u"B1"_s, true, 31);
    employ(4, u"ŁUCJA"_s, u"B1"_s, true, 0);
    employ(5, u"NA CHWILĘ"_s, u"B1"_s, true, 30);
    employ(6, u"RECEPCJA"_s, u"B2"_s, false, 480);
    employ(7, u"ZASTĘPSTWO"_s, u"B2"_s, false, 0);
    employ(8, u"BIURO"_s, u"C"_s, false, 480);
    for (const int pracownik : {4, 7, 8})
        add(Schedul{.data = today, .pracownik = pracownik, .time_sks = ws.clock.now()});

    // B1 and B2 share group 3, so the first letter decides. A shift of 31 minutes counts and one
    // of 30 does not. A booking brings in 4 and 7 although it is cancelled. 8 is booked too but
    // stays out; unlike 7 it has a shift and a group letter that nobody on the board shares.
    EXPECT_EQ(stations_on(ws.db, today),
              (Stations{{u"BEZ GRUPY"_s, 1, 1}, {u"ŁUCJA"_s, 3, 4}, {u"MARTA"_s, 3, 3}, {u"ZASTĘPSTWO"_s, 3, 7}}));
    EXPECT_TRUE(stations_on(ws.db, today.addDays(1)).empty());
}

TEST_F(BookingsTest, ChoosesStationsByGroupListOrByHand)
{
    Stations all;
    for (int kod = 1; kod <= 23; ++kod)
        all.push_back({.pracownik = kod});

    // An empty choice yields just the first mx_p stations' worth, while a code that matches nobody
    // yields none, not all.
    EXPECT_EQ(StationChoice{}.among(all).size(), mx_p);
    EXPECT_EQ(StationChoice{u"0001,0012"_s}.among(all), (Stations{all[0], all[11]}));
    EXPECT_EQ(StationChoice{.employees = {23}}.among(all), Stations{all[22]});
    EXPECT_TRUE(StationChoice{u"1234"_s}.among(all).empty());
}

} // namespace
} // namespace hrb
