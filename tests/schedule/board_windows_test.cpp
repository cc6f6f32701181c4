/*
 * Drives the schedule windows the way a user does: a test opens one, clicks, fills or turns the
 * wheel through the driver, then checks the scene on screen or the stored rows. Dialogs are
 * answered by handlers registered before the click or call that opens them. A second workstation
 * plays the colleague whose writes reach an open window when its timers are fired. The fixture's
 * booking and its three employees are the common starting point, and lanes are addressed by their
 * place in the current layout.
 */
#include "platform/files.h"
#include "platform/paths.h"
#include "schedule/ui/board_surface.h"
#include "schedule/ui/day_board.h"
#include "schedule/ui/schedule_options.h"
#include "schedule/ui/station_day_surface.h"
#include "schedule/ui/station_day_window.h"
#include "staff/working_hours.h"
#include "support/driver.h"
#include "support/salon.h"
#include "widgets/colours.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWheelEvent>

namespace hrb {
namespace {

// Positive steps turn the wheel away from the user. The event is sent, not posted, so the surface
// has handled it, including any dialog it opens, by the time this returns.
void turn_wheel(QWidget* surface, QPoint point, int steps)
{
    QWheelEvent event(point, surface->mapToGlobal(point), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
}

class BoardWindowsTest : public SalonTest {
protected:
    // Members are initialised before this body runs, so the visit is already stored when the
    // employees are added. Stations 1 and 1234 work today, station 3 only on the same day next
    // month, which lets a test tell the days apart by their stations.
    BoardWindowsTest()
    {
        employ(1, u"Anna"_s, today);
        employ(1234, u"Ewa"_s, today);
        employ(3, u"Zofia"_s, today.addMonths(1));
    }

    void employ(int kod, const QString& name, QDate working_day)
    {
        Prac employee{.kod = kod, .nazwa = name.toUpper()};
        employee.imie = name;
        employee.nazwisko = u"Żak"_s;
        employee.plan = flag::yes;
        add(employee);
        add(Grafik{.data = working_day, .pracownik = kod, .godzina = u"09:00"_s, .czas = 480});
    }

    Window open_board()
    {
        rob_rezerw(nullptr, ws, today);
        return driver.window("rob_rezerw");
    }

    // Looks the window up on every call, so a test sees the scene as it is after the latest click
    // or tick. Don't keep the reference across a redraw.
    const BoardScene& scene() { return driver.window("rob_rezerw").find<BoardSurface>("baza")->scene(); }
    // A lane that is not on screen throws here instead of reading past the end.
    const LaneLayout& place(size_t lane) { return scene().layout.lanes.at(lane); }

    QString stations()
    {
        QStringList names;
        for (const Lane& lane : scene().board.lanes)
            names << lane.station.name;
        return names.join(u' ');
    }

    const Schedul visit = add(Schedul{.data = today,
                                      .godzina = u"10:00"_s,
                                      .klient = 17,
                                      .kln_opis = u"Nowak Ewa"_s,
                                      .opis = u"Strzyżenie damskie"_s,
                                      .czas = 60,
                                      .pracownik = 1});
    Driver driver;
};

TEST_F(BoardWindowsTest, EveryDayHasItsOwnStations)
{
    // Nobody works on the 15th, so the user gets a message and no window.
    rob_rezerw(nullptr, ws, today.addDays(1));
    EXPECT_EQ(driver.last_title(), u"UWAGA - NIC Z TEGO !"_s);
    EXPECT_TRUE(driver.last_message().contains(u"godziny pracy w dniu 2024.03.15"_s)) << "the day it is about";
    EXPECT_FALSE(driver.is_open("rob_rezerw"));

    // The 17th is marked as a day off before the board opens, which is why its button is disabled
    // below.
    toggle_day_off(ws.db, today.addDays(3));
    const Window board = open_board();
    EXPECT_TRUE(board.fits_screen());
    EXPECT_EQ(stations(), u"ANNA EWA"_s);
    EXPECT_FALSE(board.is_enabled("bt17"));

    // The next month keeps the day number: 14 March leads to 14 April, the day on which station 3
    // works. April has no 31st, so that button is hidden.
    board.click("bt_next");
    EXPECT_EQ(board.title(), u"Rezerwacje  -  KWIECIEŃ - 2024"_s);
    EXPECT_EQ(stations(), u"ZOFIA"_s);
    EXPECT_FALSE(board.is_visible("bt31"));
    // A day without stations is refused and the board stays on the 14th.
    board.click("bt15"); // nobody works
    EXPECT_EQ(board.text("lab_day"), u"2024.04.14 - niedziela"_s);

    board.click("lab_day");
    EXPECT_EQ(stations(), u"ANNA EWA"_s);
    // A call while the board is open turns the same window to the given day. That day is then left
    // in glob_data after closing.
    rob_rezerw(nullptr, ws, today.addMonths(1));
    EXPECT_EQ(stations(), u"ZOFIA"_s);
    board.click("Koniec");
    EXPECT_EQ(*ws.glob_data, today.addMonths(1));
}

TEST_F(BoardWindowsTest, ClosesWithTheWindowThatOpenedIt)
{
    auto module = std::make_unique<QWidget>();
    rob_rezerw(module.get(), ws, today);
    // Destroying the opener must take the board with it, although nobody closed the board itself.
    module.reset();
    EXPECT_FALSE(driver.is_open("rob_rezerw"));
}

TEST_F(BoardWindowsTest, ShowsAGroupOrTheTickedStations)
{
    // The second group, index 1, belongs to the button bg2. The number 2345 has no employee and is
    // passed over, and the first group is empty, so bg1 is disabled.
    ws.schedule.grf_l[1] = u"1234,2345"_s;
    const Window board = open_board();
    EXPECT_FALSE(board.is_enabled("bg1"));
    board.click("bg2");
    EXPECT_EQ(stations(), u"EWA"_s);
    board.click("bg5");

    // A click on a header toggles its tick: lane 0 ends ticked, lane 1 is ticked and unticked
    // again.
    for (const size_t lane : {0, 1, 1})
        board.click_at("baza", place(lane).header.center());
    add(Klienci{.kod = 5});
    board.fire_timers(); // somebody's write does not undo the ticks
    // The same button narrows the board to the ticked stations and then brings all of them back.
    board.click("+");
    EXPECT_EQ(stations(), u"ANNA"_s);
    board.click("+");
    EXPECT_EQ(stations(), u"ANNA EWA"_s);
}

TEST_F(BoardWindowsTest, TheViewOnScreenFollowsOtherWorkstations)
{
    const auto other = other_workstation();
    const Window board = open_board();
    // Station 3 has no shift today. The booking moved to it is enough to put it on the board.
    move_booking(*other, visit.recno, 3);
    board.fire_timers();
    EXPECT_EQ(stations(), u"ANNA EWA ZOFIA"_s);

    // A right click on a header opens that station's week. Sunday the 10th is lane 0, so today is
    // lane 4.
    board.click_at("baza", place(2).header.center(), Qt::RightButton);
    EXPECT_EQ(board.title(), u"Rezerwacje  -  od: 2024.03.10 do: 2024.03.16     Zofia Żak"_s);
    EXPECT_FALSE(board.is_visible("bt_dodaj"));
    EXPECT_EQ(place(4).bookings.size(), 1U);
    other->db.modify<Schedul>(visit.recno, [&](Schedul& row) { row.time_sks = ws.clock.now(); });
    // The refresh has to read the view on screen again: the cancelled booking goes, and the board
    // stays in the week instead of falling back to the day.
    board.fire_timers();
    EXPECT_TRUE(place(4).bookings.empty());
    EXPECT_EQ(scene().board.view, BoardView::week);
}

TEST_F(BoardWindowsTest, TheTwentyNineDaysFollowTheOrderBehindABookingWhereverItChangesAndIdleTicksReadNoTable)
{
    const auto other = other_workstation();
    const Window board = open_board();
    board.click_at("baza", place(0).column.center(), Qt::RightButton);
    // Goes through scene() on each call, so it reports what the latest refresh put on screen and
    // not a copy from before it.
    const auto order_status_shown = [&] { return scene().board.lanes.at(0).bookings.at(0).order_status; };
    EXPECT_EQ(order_status_shown(), std::nullopt);

    const Zlecenia order = add(Zlecenia{.status = order_status::open, .zlecenie = 31, .klient = 17});
    // The status lives in the order, not in the booking. The writes in the loop below touch
    // Zlecenia alone, and the board must still notice them.
    ws.db.modify<Schedul>(visit.recno, [&](Schedul& row) { row.zlecenie = order.zlecenie; });
    // Handed to the cash desk here, paid at the other workstation.
    for (const auto& [desk, status] : {std::pair<Workstation*, QString>{&ws, order_status::at_cash_desk},
                                       std::pair<Workstation*, QString>{other.get(), order_status::paid}}) {
        desk->db.modify<Zlecenia>(order.recno, [&](Zlecenia& row) { row.status = status; });
        board.fire_timers();
        EXPECT_EQ(order_status_shown(), status);
    }
    board.screenshot("board_29_days_paid_order");

    QStringList statements;
    // Hooked in after the last change has been shown, so the next tick has nothing new to fetch.
    // The hook refers to a local list and is removed before the checks.
    ws.db.on_statement = [&](const Sql& sql) { statements << QString::fromStdString(sql.text); };
    board.fire_timers();
    ws.db.on_statement = {};
    EXPECT_EQ(statements.filter(u"SELECT"_s).size(), 0) << "an idle tick read a table";
}

TEST_F(BoardWindowsTest, TheTwentyNineDaysLeadToAnyDayThatIsNotOff)
{
    toggle_day_off(ws.db, today.addDays(1));
    // Lane 0 is today, so lane 28 is the last of the 29 days, 11 April. It needs a shift of its
    // own, or the day would have no station to show.
    add(Grafik{.data = today.addDays(28), .pracownik = 1, .czas = 60});
    const Window board = open_board();
    board.click_at("baza", place(0).shifts[0].bottomLeft(), Qt::RightButton);
    // Tomorrow is off, so the click is ignored and the label still carries the station's name.
    board.click_at("baza", place(1).header.center());
    EXPECT_EQ(board.text("lab_day"), u"ANNA"_s);
    board.click_at("baza", place(28).header.center());
    EXPECT_EQ(board.text("lab_day"), u"2024.04.11 - czwartek"_s);
}

TEST_F(BoardWindowsTest, MovesTheBookingThatWasClickedWhateverIsRedrawnMeanwhile)
{
    const Window board = open_board();
    driver.expect_dialog("move_graf", [&](Window dialog) {
        dialog.screenshot("move_graf");
        // Runs while the dialog is open. The new 08:00 booking sorts before the visit and takes
        // index 0 in the lane, so a move that remembered the position would take the wrong row.
        add(Schedul{.data = today, .godzina = u"08:00"_s, .czas = 30, .pracownik = 1});
        board.fire_timers();
        dialog.click("EWA");
    });
    board.click_at("baza", place(0).bookings[0].center(), Qt::RightButton);
    EXPECT_EQ(reread(visit).pracownik, 1234);
    EXPECT_EQ(place(1).bookings.size(), 1U);
}

TEST_F(BoardWindowsTest, SetsTheSalonsHours)
{
    const Window board = open_board();
    driver.expect_dialog("graf_dnia", [](Window dialog) {
        dialog.fill("pole_godzina1", " 9:00");
        dialog.click("Zapisz");
    });
    board.right_click("lab_day");
    // Only the opening hour was filled in. 09:00 plus 13 hours ends at 22:00, the closing hour the
    // dialog came with.
    EXPECT_EQ(scene().board.opening, (MinuteSpan{9 * 60, 13 * 60}));
}

TEST_F(BoardWindowsTest, RenamesARoomCodeAndGivesItToTheDay)
{
    const auto other = other_workstation();
    const Window board = open_board();
    driver.expect_dialog("gab_naz", [&](Window dialog) {
        RoomSettings rooms;
        rooms.gab_n[0] = u"VIP"_s;
        // The other workstation saves its room codes while this dialog is already open. The rename
        // below must keep that code in the first place and not write back an older list.
        other->save(other->rooms, rooms);

        dialog.right_click("bt_3");
        dialog.fill("pole_kod", "spa");
        EXPECT_EQ(dialog.text("bt_1") + dialog.text("bt_3"), u"VIPSPA"_s);
        // Renaming a code does not assign it: the shift has no room until the choice is confirmed.
        EXPECT_EQ(find_shift(ws.db, 1234, today)->gabinet, QString());
        dialog.screenshot("gab_naz");
        dialog.click("Potwierdź: SPA");
    });
    // A turn of the wheel over a lane's header opens the room dialog for that station's shift.
    turn_wheel(board.find("baza"), place(1).header.center(), 1);

    EXPECT_EQ(scene().board.lanes[1].shifts[0].gabinet, u"SPA"_s);
    // The code was typed in small letters at the third button and is stored in capitals at index
    // 2, where the other workstation finds it.
    other->load(other->rooms);
    EXPECT_EQ(other->rooms.gab_n[2], u"SPA"_s);
}

TEST_F(BoardWindowsTest, AStationsDayHandsOverThePickedTime)
{
    std::optional<VisitSlot> picked;
    const Window day(pok_stan(nullptr, ws, {today, 1}, {}, [&](const VisitSlot& slot) { picked = slot; }));
    auto* surface = day.find<StationDaySurface>("sh_baza");
    // Without a picked time the button hands nothing over, and the window stays open for the steps
    // that follow.
    day.click("bt_ok");
    EXPECT_FALSE(picked);

    // 263 pixels below the top is 10:23, rounded to 10:20. The visit lies there, so it has to be
    // moved away and the window refreshed before the time can be picked.
    const QPoint on_the_visit = surface->column().topLeft() + QPoint(200, 263);
    move_booking(*other_workstation(), visit.recno, 3);
    day.fire_timers();
    QMouseEvent move(QEvent::MouseMove, on_the_visit, on_the_visit, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    // Down over the column and up over the pointer bar change the length by different amounts:
    // together the turns bring the initial 30 minutes to 44.
    turn_wheel(surface, on_the_visit, -3);
    turn_wheel(surface, surface->pointer_bar().center(), 1);
    day.click("10:20 - minut:  44");

    EXPECT_EQ(picked, (VisitSlot{today, 1, u"10:20"_s, 44}));
    EXPECT_FALSE(day.is_open());
}

TEST_F(BoardWindowsTest, AStationsDayReadsItsBookingsAgainOnlyAfterSomebodysWrite)
{
    const Window day(pok_stan(nullptr, ws, {today, 1}, {}, [](const VisitSlot&) {}));
    const auto other = other_workstation();
    QStringList statements;
    // Installed after the window has read its bookings, so that first reading is not counted.
    ws.db.on_statement = [&](const Sql& sql) { statements << QString::fromStdString(sql.text); };
    const auto reads_at_tick = [&] {
        statements.clear();
        day.fire_timers();
        return statements.filter(u"FROM SCHEDUL"_s).size();
    };
    EXPECT_EQ(reads_at_tick(), 0);
    // The write goes to an order, not to a booking. The bookings are read again all the same,
    // once, and the next tick is quiet.
    other->db.modify<Zlecenia>(add(Zlecenia{.zlecenie = 31}).recno,
                               [](Zlecenia& row) { row.status = order_status::paid; });
    EXPECT_EQ(reads_at_tick(), 1);
    EXPECT_EQ(reads_at_tick(), 0);
    ws.db.on_statement = {};
    day.close();
}

TEST_F(BoardWindowsTest, AColumnLeadsToAReservationForItsStationAtThePickedHour)
{
    const Window board = open_board();
    board.double_click_at("baza", place(1).column.center());
    const Window day = driver.window("pok_stan");
    auto* surface = day.find<StationDaySurface>("sh_baza");
    // One pixel is one minute from 06:00, so 300 pixels down is 11:00.
    const QPoint at_eleven = surface->column().topLeft() + QPoint(200, 5 * 60);
    QMouseEvent move(QEvent::MouseMove, at_eleven, at_eleven, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);

    driver.expect_dialog("new_wizyt", [](Window form) {
        // The form arrives with the picked hour, the usual 30 minutes and the station of the
        // double-clicked column marked in green. The other station has no colour.
        EXPECT_EQ(std::tuple(form.text("pole_godzina"), form.text("pole_czas"), form.colour("EWA"),
                             form.colour("ANNA").isValid(), form.is_enabled("wskaż")),
                  std::tuple(u"11:00"_s, u"30"_s, colours::green, false, false));
        // Adds to the length, it does not set it: 30 + 5 gives the 35 checked below.
        form.click("5 min");
        form.click("bt_zap");
    });
    day.double_click_at("sh_baza", at_eleven);

    const Schedul booked = ws.db.all<Schedul>().back();
    EXPECT_EQ(std::tuple(booked.pracownik, booked.godzina, booked.czas), std::tuple(1234, u"11:00"_s, 35));
    // The board behind the reservation shows the new booking without a timer being fired here.
    EXPECT_EQ(place(1).bookings.size(), 1U);
}

TEST_F(BoardWindowsTest, OptionsAreSavedOnlyByTheirButton)
{
    driver.expect_dialog("opc_graf", [](Window options) {
        EXPECT_TRUE(options.fits_screen());
        options.fill("grf_l1", "0001,0003");
        options.screenshot("opc_graf");
        options.click("Gotowe-zapisz");
    });
    opc_graf(nullptr, ws);
    // This time the field is changed but no button is pressed, so the first text must survive.
    driver.expect_dialog("opc_graf", [](Window options) { options.fill("grf_l1", "0007"); });
    opc_graf(nullptr, ws);

    // Loaded into a fresh object to check what was stored, not what ws.schedule holds in memory.
    ScheduleSettings stored;
    ws.load(stored);
    EXPECT_EQ(stored.grf_l[0], u"0001,0003"_s);
}

TEST_F(BoardWindowsTest, TheExportReportsSuccessOnlyForAWrittenFile)
{
    // The two rows stand on either side of the year's end: the export covers 2024 inclusive and
    // takes cancelled bookings too.
    add(Schedul{.data = QDate(2024, 12, 31), .kln_opis = u"Odwołana"_s, .time_sks = ws.clock.now()});
    add(Schedul{.data = QDate(2025, 1, 1), .kln_opis = u"Za późno"_s});
    const QString name = u"SC_20240101_20241231.xls"_s;
    // In full, as the export names it: Windows writes the drive letter large there.
    const QString file = QDir::toNativeSeparators(QFileInfo(path_in(uR"(c:\raporty)"_s, name)).absoluteFilePath());
    // A directory with the file's own name blocks the path, so writing there fails.
    QDir().mkpath(path_in(uR"(c:\zajete)"_s, name));

    driver.expect_dialog("opc_graf", [&](Window options) {
        options.fill("pole_folder", "");
        options.click("Wyślij dane");
        EXPECT_EQ(driver.last_title(), u"Nic z tego"_s);
        options.fill("pole_folder", R"(c:\zajete)");
        options.click("Wyślij dane");
        EXPECT_EQ(driver.take_errors().size(), 1);
        // Still the one message from the empty folder: the failed write raised an error and no
        // report of success.
        EXPECT_EQ(driver.messages().size(), 1);
        options.fill("pole_folder", R"(c:\raporty\)");
        options.click("Wyślij dane");
        EXPECT_FALSE(options.is_open());
    });
    opc_graf(nullptr, ws);

    EXPECT_EQ(driver.last_message(), u"Dane umieszczono w pliku: "_s + file);
    const QByteArray workbook = read_file(file);
    // The texts are cut before their first Polish letter, so the search does not depend on how the
    // workbook encodes it.
    EXPECT_TRUE(workbook.contains("gabinet") && workbook.contains("Nowak Ewa") && workbook.contains("Odwo"));
    EXPECT_FALSE(workbook.contains("Za p"));

    driver.expect_dialog("opc_graf", [&](Window options) {
        // The end now lies before the start, 2024.01.01, so no booking falls in the range.
        options.fill("data_do", "2023.12.31");
        options.click("Wyślij dane");
    });
    opc_graf(nullptr, ws);
    EXPECT_FALSE(read_file(path_in(uR"(c:\raporty)"_s, u"SC_20240101_20231231.xls"_s)).contains("Nowak"));
}

} // namespace
} // namespace hrb
