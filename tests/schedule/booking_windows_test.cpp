/*
 * Drives the booking windows as a user would, then compares stored rows, printed sheets or
 * navigation requests with what is expected. BookingWindows seeds one client, two employees, a
 * shift and a service, and its helpers queue a script for a dialog before opening it, so the
 * script has run when the helper returns. Checks after that read the database anew. The clock
 * stands at 10:00 on 14 March 2024 until a test moves it, and the dates in the expected notes
 * depend on that. The last two tests drive the calendar page, which is shown and not run as a
 * dialog.
 */
#include "clients/client.h"
#include "schedule/booking_changes.h"
#include "schedule/booking_notes.h"
#include "schedule/ui/booking_card.h"
#include "schedule/ui/calendar_page.h"
#include "schedule/ui/new_reservation.h"
#include "schedule/ui/visit_list.h"
#include "staff/calendar.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/recording_navigator.h"
#include "support/salon.h"

#include <QApplication>

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A long visit's text, then what each of its corrections types: each as long as the remarks' room beside a long
/// allergy.
const QString long_services[] = {
    u"Koloryzacja globalna farbą bez amoniaku, tonowanie połysku, strzyżenie damskie z grzywką, modelowanie na "
    "szczotkę, regeneracja keratynowa z ampułką, masaż skóry głowy, stylizacja fal na lokówce i utrwalenie "
    "lakierem o lekkim chwycie, finisz"_s,
    u"Balayage z tonowaniem na chłodny beż, strzyżenie końcówek, pielęgnacja Olaplex w trzech krokach, maska "
    "nawilżająca pod ciepłym ręcznikiem, modelowanie na dyfuzorze, henna, regulacja brwi, przedłużanie rzęs "
    "metodą jeden do jednego, około 2 h"_s,
    u"Koloryzacja odrostów bez amoniaku, pasemka z folii przy twarzy, strzyżenie na mokro, zabieg wygładzający z "
    "keratyną, prostowanie i nabłyszczanie, modelowanie na wieczór, makijaż okolicznościowy, manicure hybrydowy "
    "w odcieniu nude, depilacja"_s,
    u"Strzyżenie damskie z cieniowaniem, koloryzacja pasm przy twarzy, tonowanie platynowego blondu, "
    "rekonstrukcja włosów z ampułką, upięcie wieczorowe z warkoczem, stylizacja brwi i rzęs, pedicure klasyczny "
    "z parafiną, masaż dłoni i przedramion."_s,
    u"Ombre na ciemnym blondzie z przejściem w karmel, strzyżenie grzywki, odżywka proteinowa, delikatny zabieg "
    "łagodzący na wrażliwą skórę głowy, modelowanie na szczotkę okrągłą, fale na prostownicy, henna pudrowa "
    "brwi, laminacja rzęs z botoksem"_s,
};

/// What the second half of a double-click brings to the window under a dialog that the first half closed.
void end_double_click(QWidget* window, QPoint point)
{
    // A double-click arrives as press, release, double-click, release. The first pair closed the
    // dialog, so the window beneath gets just the last two.
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // In a release event Qt's set of held buttons no longer holds the button being released.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, window->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
}

class BookingWindows : public SalonTest {
protected:
    // The members below are initialised before this body runs, so the client is registered before
    // these rows are added.
    BookingWindows()
    {
        add(Kody{.kod = u"ANNA"_s, .imie = u"Anna"_s, .nazwisko = u"Zielińska"_s});
        add(Prac{.kod = 3, .nazwa = u"OLA"_s, .imie = u"Aleksandra"_s, .nazwisko = u"Sęk"_s});
        add(Prac{.kod = 1234, .nazwa = u"MAŁGORZATA"_s, .imie = u"Małgorzata"_s, .nazwisko = u"Żak"_s});
        // Only OLA has a shift today, in the room SPA, and the reservation test reads that room
        // back from lab_gab.
        add(Grafik{.data = today, .pracownik = 3, .godzina = u"09:00"_s, .czas = 480, .gabinet = u"SPA"_s});
        Uslugi service{.kod = u"F01"_s, .nazwa = u"Strzyżenie damskie"_s};
        service.czas = 45;
        add(service);
    }

    void reserve(const Driver::Script& script, const VisitSlot& slot = {today})
    {
        // The script has to be queued first, because new_wizyt returns only after the dialog has
        // closed.
        driver.expect_dialog("new_wizyt", script);
        new_wizyt(nullptr, ws, slot, stations);
    }

    Schedul book(int pracownik, const QString& godzina)
    {
        return add(Schedul{.data = today,
                           .godzina = godzina,
                           .klient = client.kod,
                           .kln_opis = u"Kowalska Joanna"_s,
                           .opis = u"Koloryzacja; Modelowanie"_s,
                           .typ = u"0"_s,
                           .czas = 45,
                           .pracownik = pracownik,
                           .time_rej = Moment(today.addDays(-2), QTime(9, 5)),
                           .user_rej = u"ANNA"_s});
    }

    void open_card(const Schedul& booking, const Driver::Script& script)
    {
        driver.expect_dialog("pok_graf1", script);
        // Only the row number goes to the card, so a copy read before later changes still opens
        // the row as it is now.
        pok_graf1(nullptr, ws, booking.recno);
    }

    /// Katarzyna's visit of the first of the long services, with the remarks that came written with it.
    Schedul book_long_visit(const QString& uwagi)
    {
        // Guards the sample data: the tests built on these texts need them too long to fit beside
        // the written remarks, and an edit could quietly end that.
        for (const QString& text : long_services)
            EXPECT_EQ(text.size(), 240);
        const Klienci katarzyna = register_client(ws, {.nazwa = u"WIŚNIEWSKA"_s,
                                                       .imie = u"Katarzyna"_s,
                                                       .nazwisko = u"Wiśniewska"_s,
                                                       .komorka = u"692 418 305"_s});
        return add(Schedul{.data = today,
                           .godzina = u"12:00"_s,
                           .klient = katarzyna.kod,
                           .kln_opis = u"Wiśniewska Katarzyna"_s,
                           .opis = long_services[0],
                           .czas = 120,
                           .pracownik = 3,
                           .uwagi = uwagi});
    }

    /// Corrects the booking's "Zakres" on its card, ten minutes after the last change.
    void correct_zakres(const Schedul& booking, const QString& typed)
    {
        // The step gives successive notes different times, so a test can tell the newest from the
        // one before.
        ws.clock.advance(600);
        open_card(booking, [&](Window card) {
            card.click("Skoryguj");
            card.fill("pole_zakres", typed);
            card.click("Zapisz");
        });
    }

    const Stations stations{{u"OLA"_s, 1, 3}, {u"MAŁGORZATA"_s, 1, 1234}};
    Klienci client = register_client(
        ws, {.nazwa = u"KOWALSKA"_s, .imie = u"Joanna"_s, .nazwisko = u"Kowalska"_s, .komorka = u"601 234 567"_s});
    // Declared last and so destroyed first, while the client, the stations and the fixture's
    // workstation still exist.
    Driver driver;
};

TEST_F(BookingWindows, AVisitIsBookedWithoutTheMouse)
{
    // With the letters set to S the form hides its NIE button. TheReservationAsksForWhatIsMissing,
    // which does not set them, clicks it.
    set_letters(u"S"_s);
    reserve([this](Window form) {
        EXPECT_FALSE(form.is_visible("NIE"));
        // The finder opens from inside the form's script, so its own script is queued just before
        // the key that opens it.
        driver.expect_dialog("get_kli", [](Window finder) {
            finder.type("kow");
            finder.press(Qt::Key_Return);
        });
        form.press(Qt::Key_Return);
        form.type("9:30");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space})
            form.press(key);
        driver.expect_dialog("get_usl", [](Window picker) {
            for (int press = 0; press < 3; ++press) // the group, the service, "Gotowe"
                picker.press(Qt::Key_Return);
        });
        form.press(Qt::Key_Return);
        EXPECT_FALSE(form.is_editable("pole_czas"));
        EXPECT_TRUE(form.fits_screen());
        form.screenshot("new_wizyt");
        form.press(Qt::Key_Return);
    });

    const Schedul row = only<Schedul>();
    EXPECT_EQ(std::tuple(row.klient, row.kln_opis, row.godzina, row.pracownik, row.opis, row.czas),
              std::tuple(client.kod, u"Kowalska Joanna"_s, u"09:30"_s, 1234, u"Strzyżenie damskie"_s, 50));
    // The next form starts with the client of the visit just booked, without a search.
    reserve([](Window form) { EXPECT_EQ(form.text("pole_kln_opis"), u"Kowalska Joanna"_s); });
}

TEST_F(BookingWindows, TheLengthButtonsStopAtWhatTheFieldHolds)
{
    reserve(
        [](Window form) {
            // 960 + 45 = 1005 would need a fourth digit, so the field stops at 999.
            form.click("bt_c45");
            EXPECT_EQ(form.text("pole_czas"), u"999"_s);
        },
        {.day = today, .minutes = 960});
}

TEST_F(BookingWindows, TheReservationAsksForWhatIsMissing)
{
    ws.save(ws.rooms, [] {
        RoomSettings rooms;
        rooms.gab_n[1] = u"vip2"_s;
        return rooms;
    }());
    reserve([this](Window form) {
        // Tries to save and returns the title of the message that refused it. The form stays open,
        // so the test can mend one lack at a time and see the next one named.
        const auto refusal = [&] {
            form.click("bt_zap");
            return driver.last_title();
        };
        EXPECT_EQ(refusal(), u"Nic z tego..."_s);
        form.click("10 min");
        form.click("NIE");
        EXPECT_EQ(refusal(), u"Zbyt mało danych"_s);
        form.click("bt_c1");
        form.click("bt_c15");
        // 1075 reads as 10:75, which is no time of day.
        form.type("pole_godzina", "1075");
        EXPECT_EQ(refusal(), u"BŁĘDNY CZAS ROZPOCZĘCIA"_s);
        // The minute buttons replace each other: 10:00, then 30, then 15 gives the 10:15 stored
        // below. The length buttons add up, 60 + 15 = 75, and the 10 minutes chosen before NIE no
        // longer count.
        form.click("10:00");
        form.click("bt_m30");
        form.click("bt_m15");
        EXPECT_EQ(refusal(), u"NIE ZAZNACZYŁEŚ OBSŁUGI"_s);

        // A left click on a station also opens the window of its day, which is closed here before
        // the form goes on.
        form.click("OLA");
        driver.window("pok_stan").close();
        EXPECT_EQ(form.text("lab_gab"), u"SPA"_s);
        EXPECT_FALSE(form.is_enabled("vip2"));
        form.right_click("MAŁGORZATA");
        EXPECT_FALSE(form.is_enabled("wskaż"));
        // B is clicked twice and cancels itself; A and C remain and are stored as AC, whatever the
        // click order. ch_lewus comes after ch_vip and replaces its mark.
        for (const char* control : {"vip2", "sh_3", "C", "B", "A", "B", "ch_vip", "ch_lewus"})
            form.click(control);
        form.screenshot("new_wizyt_coloured");
        form.click("bt_zap");
    });

    // A visit with two stations is stored as two rows.
    const std::vector<Schedul> rows = ws.db.all<Schedul>();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(std::tuple(rows[0].godzina, rows[0].czas, rows[0].gabinet, rows[0].typ, rows[0].znak, rows[0].vip),
              std::tuple(u"10:15"_s, 75, u"VIP2"_s, u"3"_s, u"AC"_s, vip_mark::troublesome));
}

TEST_F(BookingWindows, TheStationsDayHandsItsPickToTheReservation)
{
    reserve(
        [this](Window form) {
            // The slot already names station 3, yet the day window must not open until a station
            // is clicked.
            EXPECT_FALSE(driver.is_open("pok_stan"));
            form.click("MAŁGORZATA");
            const Window day = driver.window("pok_stan");
            day.wheel("sh_baza", -1);
            day.click("bt_ok");
            // The pick overwrites the 12:00 and the 40 minutes that the slot brought, and the
            // focus moves to the button that saves.
            EXPECT_EQ(std::tuple(form.text("pole_godzina"), form.text("pole_czas"), form.focused()),
                      std::tuple(u"06:00"_s, u"45"_s, u"bt_zap"_s));
        },
        {today, 3, u"12:00"_s, 40});
}

TEST_F(BookingWindows, TheSignalsFollowTheClient)
{
    Zaliczki voucher{.klient = client.kod};
    std::tie(voucher.kod, voucher.kwota) = std::tuple(voucher_code, 100);
    add(voucher);
    reserve([this](Window form) {
        form.type("pole_klient", QString::number(client.kod));
        EXPECT_EQ(form.colour("pokaż bony"), colours::red);
        form.click("pokaż bony");
        EXPECT_EQ(navigator().last<go::ClientVouchers>().value().klient, client.kod);

        driver.expect_dialog("new_kl");
        form.press(Qt::Key_Insert);
        EXPECT_EQ(form.text("pole_kln_opis"), u"???"_s);
        EXPECT_FALSE(form.colour("pokaż bony").isValid());
        EXPECT_FALSE(form.is_enabled("pokaż bony"));
    });
}

TEST_F(BookingWindows, TheCardCorrectsABookingAndKeepsWhatItWas)
{
    // The line breaks at both ends must survive: the remarks stay as they came, and the note is
    // put behind them.
    const QString earlier = u"\rKlientka uczulona na amoniak\r"_s;
    const Schedul booking = book(3, u"12:00"_s);
    ws.db.modify<Schedul>(booking.recno, [&](Schedul& row) { row.uwagi = earlier; });
    open_card(booking, [&](Window card) {
        EXPECT_EQ(card.text("pole_zak"), u"12:45"_s);
        card.click("Skoryguj");
        // Both refusals leave the card open with the focus on the faulty field, so the next entry
        // mends it and the last click saves.
        card.fill("pole_godzina", "1075");
        card.click("Zapisz");
        EXPECT_EQ(card.focused(), u"pole_godzina"_s);
        card.screenshot("pok_graf1");
        card.fill("pole_godzina", "1315");
        card.press("pole_data", Qt::Key_Delete);
        card.click("Zapisz");
        EXPECT_EQ(card.focused(), u"pole_data"_s);
        card.fill("pole_data", "20240320");
        card.click("Zapisz");
    });

    const Schedul row = reread(booking);
    EXPECT_EQ(std::tuple(row.data, row.godzina, row.time_upd, row.prac_upd),
              std::tuple(QDate(2024, 3, 20), u"13:15"_s, ws.clock.now(), 1));
    // The note holds the values that were replaced: 12:00 on 14 March, not the 13:15 on 20 March
    // that the row has now.
    EXPECT_EQ(row.uwagi, earlier + u'\r' + QString(29, u'-') +
                             u"\r2024.03.14 10:00:00  ANNA\rtelefon:   601 234 567\r"
                             "zakres: Koloryzacja; Modelowanie\rgodzina: 2024.03.14 12:00  czas: 45"_s);
}

TEST_F(BookingWindows, EachCorrectionsNoteIsKeptWholeAndTheOldestGiveWay)
{
    const Klienci katarzyna = register_client(
        ws,
        {.nazwa = u"WIŚNIEWSKA"_s, .imie = u"Katarzyna"_s, .nazwisko = u"Wiśniewska"_s, .komorka = u"692 418 305"_s});
    const QString earlier = u"Klientka uczulona na amoniak, farby bez amoniaku"_s;
    const Schedul booking = add(Schedul{.data = today,
                                        .godzina = u"12:00"_s,
                                        .klient = katarzyna.kod,
                                        .kln_opis = u"Wiśniewska Katarzyna"_s,
                                        .opis = u"Koloryzacja, strzyżenie i modelowanie"_s,
                                        .czas = 120,
                                        .pracownik = 3,
                                        .uwagi = earlier});
    const QString services[] = {u"Koloryzacja globalna, strzyżenie z grzywką, modelowanie na szczotkę"_s,
                                u"Balayage z tonowaniem, strzyżenie końcówek, zabieg z ampułką, fale"_s,
                                u"Koloryzacja odrostów, henna brwi, strzyżenie i modelowanie na wieczór"_s};
    // A note keeps the text that its correction replaces: the original text at 10:10, services[0]
    // at 10:20 and services[1] at 10:30.
    for (const QString& typed : services) {
        ws.clock.advance(600);
        open_card(booking, [&](Window card) {
            card.click("Skoryguj");
            card.fill("pole_zakres", typed);
            card.click("Zapisz");
        });
    }

    // The third note keeps the text of the second correction, and the notes of the first two have given way.
    const QString third = u"\r"_s + QString(29, u'-') +
                          u"\r2024.03.14 10:30:00  ANNA\rtelefon:   692 418 305\rzakres: "_s + services[1] +
                          u"\rgodzina: 2024.03.14 12:00  czas: 120"_s;
    // The written text has 48 characters and the third note 191, together 239. One more note would
    // add at least 125 for its fixed lines.
    EXPECT_EQ(reread(booking).uwagi, earlier + third);
    open_card(booking, [&](Window card) {
        EXPECT_EQ(card.text("pole_zakres"), services[2]);
        card.screenshot("pok_graf1_notes");
    });
}

TEST_F(BookingWindows, WhatCameWrittenWithABookingOutranksTheEarlierTextOfEachCorrection)
{
    const QString allergy = u"Uczulona na amoniak i PPD: przed koloryzacją próba uczuleniowa 48 h, tylko farby bez "
                            "amoniaku. Wrażliwa skóra głowy, bez peelingu"_s;
    ASSERT_EQ(allergy.size(), 129);
    const Schedul booking = book_long_visit(allergy);
    for (int correction = 1; correction <= 4; ++correction) {
        correct_zakres(booking, long_services[correction]);
        // The note keeps its date, user, phones and hour, and its earlier text gives way to the allergy.
        const QString note = note_rule + u"\r"_s + ttoc(ws.clock.now()) +
                             u"  ANNA\rtelefon:   692 418 305\rzakres: ...\rgodzina: 2024.03.14 12:00  czas: 120"_s;
        // The note takes 128 characters and the cut allergy 118, together 246; keeping ", bez" as
        // well would make 251. The cut falls at the first correction, and the later ones find the
        // shortened text already fitting once the old note is gone.
        EXPECT_EQ(reread(booking).uwagi, allergy.left(allergy.indexOf(u", bez peelingu"_s)) + u"..."_s + note)
            << correction;
    }
    open_card(booking, [&](Window card) {
        EXPECT_EQ(card.text("pole_uwagi"), reread(booking).uwagi.replace(u'\r', u'\n'));
        card.screenshot("pok_graf1_allergy");
    });
}

TEST_F(BookingWindows, ALineOfDashesThatCameWrittenWithABookingIsNoNote)
{
    // Thirty dashes, one more than the rule of a note has. Taken for a rule, the line would let
    // the warning behind it give way like an old note.
    const QString written =
        u"Alergia: lateks.\r"_s + QString(30, u'-') + u"\rNie używać farb z PPD - wstrząs w 2023!"_s;
    const Schedul booking = book_long_visit(written);
    for (int correction = 1; correction <= 4; ++correction) {
        correct_zakres(booking, long_services[correction]);
        // Only the newest note follows what was written, with as much of its earlier text as there is room for.
        const QString uwagi = reread(booking).uwagi;
        EXPECT_TRUE(uwagi.startsWith(written + note_heading(ws.clock.now(), u"ANNA"_s) +
                                     u"\rtelefon:   692 418 305\rzakres: "_s +
                                     long_services[correction - 1].section(u' ', 0, 1)))
            << correction << ' ' << uwagi.toStdString();
        EXPECT_TRUE(uwagi.endsWith(u"...\rgodzina: 2024.03.14 12:00  czas: 120"_s)) << correction;
    }
    open_card(booking, [](Window card) { card.screenshot("pok_graf1_dashes"); });
}

TEST_F(BookingWindows, TheCardMarksConfirmsAndCancels)
{
    // At 10:00 on the clock this visit is still a minute ahead, and the card does not offer
    // "klient nie przyszedł" below.
    const Schedul booking = book(3, u"10:01"_s);
    open_card(booking, [](Window card) {
        for (const char* control : {"C", "B", "A", "B", "podejrzany", "ch_vip", "ch_vip"})
            card.click(control);
        // The card shows the letters in click order, CA, while the reservation stores AC after the
        // same clicks.
        EXPECT_EQ(card.text("lab_znak"), u"CA"_s);
        card.click("Potwierdź wizytę");
    });
    EXPECT_EQ(std::tuple(reread(booking).status, reread(booking).vip, reread(client).vip), std::tuple(u"P"_s, 0, 1));
    open_card(booking, [](Window card) { card.click("Usuń potwierdzenie"); });
    open_card(booking, [](Window card) { card.click("lab_4"); });
    EXPECT_EQ(std::tuple(reread(booking).status, reread(booking).typ), std::tuple(QString(), u"4"_s));

    open_card(booking, [this](Window card) {
        EXPECT_FALSE(card.is_enabled("klient nie przyszedł"));
        EXPECT_FALSE(card.is_enabled("Usuń zapis"));
        // The removal button is disabled until this box is ticked, and the cancellation is then
        // stored as a late one.
        card.click("rezygnacja w dniu wizyty !!!");
        // Answering no keeps both card and booking, so the same button can be clicked again, and
        // the yes then cancels.
        for (const Answer answer : {Answer::no, Answer::yes}) {
            driver.answer(answer);
            card.click("Usuń zapis");
        }
    });
    EXPECT_EQ(reread(booking).typ_sks, cancellation::late);
}

TEST_F(BookingWindows, TheCardOpensOneOrderAndPrintsItsSheet)
{
    const PrintSpy printer(ws);
    const Schedul booking = book(3, u"12:00"_s);
    open_card(booking, [](Window card) {
        card.click("Skoryguj");
        // The new length is not saved first: the order has to take the 90 from the field, not the
        // 45 from the row.
        card.fill("pole_czas", "90");
        card.click("Otwórz zlecenie");
    });
    const Zlecenia order = only<Zlecenia>();
    EXPECT_EQ(std::tuple(order.klient, order.info, order.czas_plan, order.godz),
              std::tuple(client.kod, booking.opis, 90, u"10:00:00"_s));
    open_card(booking, [](Window card) { EXPECT_FALSE(card.is_enabled("bt_new") || card.is_enabled("ch_rez")); });

    const Schedul earlier = book(3, u"09:00"_s);
    open_card(earlier, [&](Window card) {
        // The other workstation opens the order while this card is already on show, so the click
        // after it must notice a change that the card has not displayed.
        EXPECT_EQ(open_order_for(*other_workstation(), earlier.recno, {}, {}).outcome, BookingChange::done);
        card.click("Otwórz zlecenie");
    });
    EXPECT_EQ(driver.last_message(), u"Do tego zapisu otwarto już zlecenie."_s);
    // Two clicks but one sheet, since the refused order prints nothing.
    EXPECT_THAT(printer.names(), ElementsAre(u"zlec_dr"_s));
}

TEST_F(BookingWindows, TheVisitListNarrowsAndPrints)
{
    const PrintSpy printer(ws);
    // These are the lists behind bg1 and bg2; there is no third, so bg3 is disabled below. 0077
    // matches neither station, and bg2 then lists both visits.
    ws.schedule.grf_l = {u"1234,2345"_s, u"0077"_s};
    book(1234, u"09:00"_s);
    book(3, u"11:00"_s);
    // Employee 99 is not among the stations, so this visit must stay off the list.
    book(99, u"11:30"_s);
    const Schedul cancelled = book(3, u"12:00"_s);
    // Confirmed before it is cancelled, so that the history has both events to show.
    EXPECT_EQ(confirm_booking(ws, cancelled.recno, true), BookingChange::done);
    EXPECT_EQ(cancel_booking(ws, cancelled.recno, false), BookingChange::done);

    lista_wizyt(nullptr, ws, today, stations);
    const Window list = driver.window("lista_wizyt");
    const auto hours = [&] { return list.grid("Grid1").column("GODZINA").join(u' '); };
    EXPECT_EQ(hours(), u"09:00 11:00"_s);
    const std::string history = list.text("pole_info").toStdString();
    // 45 minutes are 0.75 h, shown as 0,8.
    EXPECT_THAT(history, HasSubstr("S K A S O W A N O\n12:00  planowany czas: 0,8 h  [3] Aleksandra Sęk"));
    EXPECT_THAT(history, HasSubstr("Potwierdzono: 2024.03.14 10:00:00  Anna Zielińska\nSkasowano: 2024.03.14"));
    list.screenshot("lista_wizyt");

    list.click("Drukuj");
    // The first sheet is not in order of hour: the 11:00 visit of employee 3 precedes the 09:00
    // visit of 1234. Choosing "godzina" leads to a different sheet.
    EXPECT_LT(printer.text().indexOf(u"11:00"_s), printer.text().indexOf(u"09:00"_s));
    EXPECT_THAT(printer.text().toStdString(), Not(HasSubstr("12:00")));
    list.choose("opc_typ", "godzina");
    list.click("Drukuj");
    EXPECT_THAT(printer.names(), ElementsAre(u"graf_drk2"_s, u"graf_drk"_s));

    EXPECT_FALSE(list.is_enabled("bg3"));
    // A click replaces the narrowing before it: bt_2 brings 11:00 back after bg1 has left it out.
    for (const auto& [control, listed] :
         {std::pair{"bg1", "09:00"}, {"bt_2", "09:00 11:00"}, {"bt_1", "11:00"}, {"bg2", "09:00 11:00"}}) {
        list.click(control);
        EXPECT_EQ(hours().toStdString(), listed) << control;
    }
    list.click("Koniec");
}

TEST_F(BookingWindows, TheCalendarOpensDaysAndSwitchesThemOff)
{
    // December, so that one step up must carry into the next year.
    ws.glob_data.set(QDate(2050, 12, 5));
    ws.client_filter.set({"kod = 1"});
    CalendarPage calendar(ws);
    const Window page = driver.show(calendar);
    // The cell is looked up at the moment of the call, because where a day lies depends on the
    // month on show.
    const auto at = [&](QDate day) { return page.find<MonthSurface>("Shape1")->cells().cell_of(day).center(); };
    EXPECT_TRUE(ws.client_filter->is_empty());

    page.press("Spinner2", Qt::Key_Up);
    calendar.refresh();
    EXPECT_EQ(page.text("lab_miesiac"), u"STYCZEŃ 2051"_s);
    page.click("bt_dzis");
    EXPECT_FALSE(page.is_enabled("bt_dzis"));

    page.click_at("Shape1", at(QDate(2024, 3, 20)));
    EXPECT_EQ(navigator().last<go::DayBoard>().value().day, QDate(2024, 3, 20));
    // 2 April can be reached on the sheet of March. The right click switches the day off and also
    // turns the calendar to April.
    page.click_at("Shape1", at(QDate(2024, 4, 2)), Qt::RightButton);
    EXPECT_TRUE(salon_day(ws.db, QDate(2024, 4, 2)).is_off());
    EXPECT_EQ(std::pair(page.text("lab_miesiac"), *ws.glob_data), std::pair(u"KWIECIEŃ 2024"_s, QDate(2024, 4, 2)));
}

TEST_F(BookingWindows, ADoubleClickThatClosesTheOptionsOpensNoDayUnderThem)
{
    CalendarPage calendar(ws);
    const Window page = driver.show(calendar);
    const QPoint in_april = page.find<MonthSurface>("Shape1")->cells().cell_of(QDate(2024, 4, 4)).center();

    driver.expect_dialog("opc_graf", [](Window options) { options.click("Gotowe-zapisz"); });
    page.click("Opcje");
    // The surface never got the first click of this pair, so nothing may open. The whole
    // double-click further down does open the day, which shows that the page still listens.
    end_double_click(page.find("Shape1"), in_april);
    EXPECT_TRUE(navigator().opened.empty());

    page.double_click_at("Shape1", in_april);
    EXPECT_EQ(navigator().last<go::DayBoard>().value().day, QDate(2024, 4, 4));
}

} // namespace
} // namespace hrb
