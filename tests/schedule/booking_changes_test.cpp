/*
 * Checks the rules for writing bookings: making a visit, cancelling, correcting, opening an order,
 * and the signals and month sheet read from the same rows. Each test stores its rows through the
 * fixture, calls one rule and compares its outcome with what the tables hold afterwards. Refusals
 * come back as values of Reservation or BookingChange. The clock stands at 10:00 on 2024.03.14,
 * and several expected results depend on which side of that moment a booking lies.
 */
#include "clients/client.h"
#include "schedule/booking_changes.h"
#include "schedule/booking_notes.h"
#include "schedule/bookings.h"
#include "schedule/month_sheet.h"
#include "schedule/reservation.h"
#include "staff/calendar.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;

class BookingRules : public SalonTest {
protected:
    // A test that needs separate visits must vary the client, the hour or time_rej: rows alike in
    // all three count as one visit at several stations.
    Schedul book(const QString& godzina, int klient = 7, Moment time_rej = {})
    {
        return add(Schedul{
            .data = today, .godzina = godzina, .klient = klient, .czas = 45, .pracownik = 3, .time_rej = time_rej});
    }

    // The numbers come in the order in which the test added its rows, so expected lists can be
    // read against the calls above them. Zero means no order.
    std::vector<int> linked_orders()
    {
        std::vector<int> numbers;
        for (const Schedul& row : ws.db.all<Schedul>())
            numbers.push_back(row.zlecenie);
        return numbers;
    }

    // 22:00 is the last hour a visit may start. The empty services and the trailing space are
    // there to be dropped when the texts are joined.
    NewVisit visit{.data = today,
                   .godzina = u"22:00"_s,
                   .minutes = 45,
                   .przerwa = 10,
                   .klient = 7,
                   .services = {{}, u"Strzyżenie "_s, {}, u"Modelowanie"_s},
                   .employees = {3, 5}};
};

TEST_F(BookingRules, AVisitIsARowForEachStation)
{
    expect_all_or_nothing([&] { EXPECT_EQ(book_visit(ws, visit), Reservation::booked); });

    const std::vector<Schedul> rows = ws.db.all<Schedul>();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(std::pair(rows[0].pracownik, rows[1].pracownik), std::pair(3, 5));
    // The break is added to the stored length, 45 + 10 = 55, and kept in przerwa as well. Both
    // rows share one registration time, which is what later ties them together as a visit.
    for (const Schedul& row : rows)
        EXPECT_EQ(std::tuple(row.czas, row.przerwa, row.opis, row.typ, row.time_rej, row.user_rej, row.prac_rej),
                  std::tuple(55, 10, u"Strzyżenie; Modelowanie"_s, u"0"_s, ws.clock.now(), u"ANNA"_s, 1));
}

TEST_F(BookingRules, AVisitNeedsADayAndAWholeHourOfTheSchedule)
{
    // In turn: a minute too late, a minute too early, impossible minutes, an unfinished hour and
    // none at all.
    for (const char* hour : {"22:01", "05:59", "10:75", "10:3 ", ""}) {
        NewVisit bad = visit;
        bad.godzina = QString::fromLatin1(hour);
        EXPECT_EQ(book_visit(ws, bad), Reservation::bad_start) << hour;
    }
    visit.data = {};
    EXPECT_EQ(book_visit(ws, visit), Reservation::bad_start);
    EXPECT_EQ(ws.db.count<Schedul>(), 0);
}

TEST_F(BookingRules, SignalsWhatAClientHasLeft)
{
    // Each prepayment has 5 units and an amount of 5, with the same number used up in both, and 2
    // refunded.
    const auto prepay = [this](int klient, const QString& kod, QDate termin, int used) {
        Zaliczki row{.klient = klient};
        std::tie(row.kod, row.termin, row.ilosc, row.kwota) = std::tuple(kod, termin, 5, 5);
        row.kwota_roz = row.rozliczono = used;
        row.zwrocono = 2;
        add(row);
    };
    // One unit is left and the last day is today, so it is still valid. The other two are used up
    // and are not reported as expired, even the one whose date has passed.
    prepay(1, voucher_code, today, 4);
    prepay(1, voucher_code, {}, 5);
    prepay(1, u"MAS"_s, today.addDays(-1), 5);
    // With units left, a voucher without a date counts as expired. The one for today is valid,
    // which together makes some_expired.
    prepay(2, voucher_code, {}, 0);
    prepay(2, voucher_code, today, 0);
    prepay(2, u"MAS"_s, today, 3); // the two refunded ones are among the three settled
    Faktury receipt{.nabywca = 2};
    receipt.wartosc = 100;
    add(receipt);

    const auto of = [this](int klient) {
        const ClientSignals found = client_signals(ws, klient);
        return std::tuple(found.vouchers, found.series, found.unsettled);
    };
    // The unsettled flag comes from the receipt, which client 1 does not have.
    EXPECT_EQ(of(1), std::tuple(PrepaidSignal::valid, PrepaidSignal::nothing_left, false));
    EXPECT_EQ(of(2), std::tuple(PrepaidSignal::some_expired, PrepaidSignal::valid, true));
}

TEST_F(BookingRules, ACancellationSaysHowLateItCame)
{
    const struct {
        int days_ahead;
        QString godzina;
        bool no_show;
        // Tomorrow's booking gets no code. Today's gets B while its start is still ahead. From the
        // starting minute on, 10:00 included, it may be a no-show and gets N.
        QString typ_sks;
    } cases[] = {{1, u"09:00"_s, false, {}},
                 {0, u"10:01"_s, false, u"B"_s},
                 {0, u"10:00"_s, true, u"N"_s},
                 {-1, u"20:00"_s, true, u"N"_s}};
    for (const auto& c : cases) {
        const Schedul booking = add(Schedul{.data = today.addDays(c.days_ahead), .godzina = c.godzina});
        EXPECT_EQ(may_be_no_show(booking, ws.clock.now()), c.no_show);
        EXPECT_EQ(cancel_booking(ws, booking.recno, c.no_show), BookingChange::done);
        const Schedul row = reread(booking);
        EXPECT_EQ(std::tuple(row.typ_sks, row.time_sks, row.user_sks, row.prac_sks),
                  std::tuple(c.typ_sks, ws.clock.now(), u"ANNA"_s, 1));
        // A second cancellation is refused, so the time, user and code of the first one stay.
        EXPECT_EQ(cancel_booking(ws, booking.recno, true), BookingChange::cancelled);
    }
    EXPECT_EQ(cancel_booking(ws, add(Schedul{.zlecenie = 4}).recno, false), BookingChange::has_order);
    EXPECT_EQ(cancel_booking(ws, 99, false), BookingChange::gone);
}

TEST_F(BookingRules, ACorrectionStaysWithinTheSchedulesDay)
{
    const Schedul booking = book(u"12:00"_s);
    using Time = std::pair<QString, int>;
    // Typed and stored values. The end is cut at 22:00, an early start is moved to 06:00, and the
    // length is at least 5 minutes, even for a start at 22:00: 20:00 with 1500 minutes keeps 120.
    const std::pair<Time, Time> cases[] = {{{u"21:30"_s, 60}, {u"21:30"_s, 30}},
                                           {{u"05:10"_s, 20}, {u"06:00"_s, 20}},
                                           {{u"22:00"_s, 90}, {u"22:00"_s, 5}},
                                           {{u"10:30"_s, 0}, {u"10:30"_s, 5}},
                                           {{u"20:00"_s, 1500}, {u"20:00"_s, 120}}};
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(correct_booking(ws, booking.recno, {.edited = {today, typed.first, typed.second}}),
                  BookingChange::done);
        EXPECT_EQ(Time(reread(booking).godzina, reread(booking).czas), stored);
    }
    // Such hours are to be turned away before a correction. 22:30 fails although 22:00 passes.
    for (const char* hour : {"22:30", "10:75", "1 :3 ", ""})
        EXPECT_FALSE(is_correctable_hour(QString::fromLatin1(hour))) << hour;
}

TEST_F(BookingRules, ANoteOfATextAsLongAsTheBookingsFitsTheRemarksWithItsHour)
{
    const Schedul booking = book(u"12:00"_s);
    QString opis;
    while (opis.size() < field_of(&Schedul::opis).width)
        opis += u"strzyżenie i modelowanie, "_s;
    // The loop overshoots and left() cuts the text to exactly the width of the column, the longest
    // a booking can hold.
    const BookingEntry opened{today, u"12:00"_s, 45, opis.left(field_of(&Schedul::opis).width)};
    const QString note = history_note(ws, opened);
    // The entry is the same before and after, so the correction has nothing but the note to write.
    EXPECT_EQ(correct_booking(ws, booking.recno, {opened, opened, note}), BookingChange::done);

    const QString uwagi = reread(booking).uwagi;
    EXPECT_TRUE(uwagi.startsWith(note_rule + u"\r2024.03.14 10:00:00  ANNA\rtelefon:   \rzakres: "_s));
    EXPECT_LE(uwagi.size(), field_of(&Schedul::uwagi).width);
    EXPECT_TRUE(uwagi.contains(u"\rzakres: strzyżenie i modelowanie, strzyżenie"_s));
    // The description is shortened with dots, not the end of the note, so the former hour and
    // length remain readable.
    EXPECT_TRUE(uwagi.endsWith(u"modelowanie...\rgodzina: 2024.03.14 12:00  czas: 45"_s)) << uwagi.toStdString();
}

TEST_F(BookingRules, ACorrectedPhoneCanBeSearchedAndTheOtherIsLeftAlone)
{
    const Klienci client = register_client(ws, {.telefon = u"58 111 22 33"_s, .komorka = u"601 000 000"_s});
    const Schedul booking = book(u"12:00"_s, client.kod);
    // The first phone differs from the stored one, as if it had changed after the form was opened.
    // It is equal in both entries, so the correction must not write it.
    const BookingEntry opened{today, u"12:00"_s, 45, {}, u"before another desk changed it"_s, client.komorka};
    BookingEntry edited = opened;
    edited.komorka = u"+48 602-345-678"_s;

    expect_all_or_nothing([&] {
        EXPECT_EQ(correct_booking(ws, booking.recno, {opened, edited}), BookingChange::done);
    });
    // The search column holds bare digits, without the country prefix and separators.
    EXPECT_EQ(reread(client).komorka_0, u"602345678"_s);
    EXPECT_EQ(reread(client).telefon, client.telefon);
}

TEST_F(BookingRules, AnOrderTakesTheClientsLaterBookingsThatHaveNone)
{
    book(u"09:00"_s);
    const Schedul booking = book(u"10:00"_s);
    book(u"10:00"_s);
    book(u"12:00"_s, 8);
    book(u"16:00"_s);
    add(Schedul{.data = today, .godzina = u"17:00"_s, .klient = 7, .zlecenie = 40});
    add(Schedul{.data = today.addDays(1), .godzina = u"17:00"_s, .klient = 7});

    expect_all_or_nothing([&] { EXPECT_EQ(open_order_for(ws, booking.recno, {}, {}).outcome, BookingChange::done); });
    // Taken are the booking itself, the other one at 10:00 and the one at 16:00. Left out are the
    // earlier hour, the other client, the row that already has order 40, and the next day.
    EXPECT_THAT(linked_orders(), ElementsAre(0, 1, 1, 0, 1, 40, 0));
    EXPECT_EQ(open_order_for(ws, booking.recno, {}, {}).outcome, BookingChange::has_order);
    // The order takes its employee from the booking's station.
    EXPECT_EQ(only<Zlecenia>().pracownik, 3);
}

TEST_F(BookingRules, AnOrderWithoutAClientTakesOnlyItsOwnVisit)
{
    // With client 0 there is nobody to match by, so a visit is recognised by its hour and
    // registration time together. The third row differs in one and the fourth in the other, and
    // both stay without an order.
    const Schedul booking = book(u"10:00"_s, 0, Moment(today));
    book(u"10:00"_s, 0, Moment(today));
    book(u"10:00"_s, 0, ws.clock.now());
    book(u"11:00"_s, 0, Moment(today));

    EXPECT_EQ(open_order_for(ws, booking.recno, {}, {}).order.zlecenie, 1);
    EXPECT_THAT(linked_orders(), ElementsAre(1, 1, 0, 0));
}

TEST_F(BookingRules, TheMonthCountsVisitsAndListsTheLiveOnes)
{
    const auto cancel = [this](const Schedul& row) {
        EXPECT_EQ(cancel_booking(ws, row.recno, false), BookingChange::done);
    };
    cancel(book(u"10:00"_s, 7, Moment(today)));
    book(u"10:00"_s, 7, Moment(today));
    book(u"10:00"_s, 7, Moment(today));
    book(u"10:00"_s, 8, ws.clock.now());
    cancel(book(u"12:00"_s));
    add(Schedul{.data = QDate(2024, 4, 6)});
    add(Schedul{.data = QDate(2024, 4, 7)});
    toggle_day_off(ws.db, QDate(2024, 4, 6));

    const MonthSheet sheet = read_month_sheet(ws.db, today);
    // Index 13 is the 14th. The three rows of client 7 at 10:00 are one visit, client 8 is the
    // second and the cancelled 12:00 the third, since cancelled visits count too.
    EXPECT_EQ(sheet.days.at(13).visits, 3);
    // March ends on a Sunday, so the sheet runs on to Saturday 6 April and leaves out the 7th.
    EXPECT_EQ(std::tuple(sheet.days.back().date, sheet.days.back().visits, sheet.days.back().off),
              std::tuple(QDate(2024, 4, 6), 1, true));
    EXPECT_EQ(visits_tip(ws.db, today), u"-> 10:00 , czas: 45, [7] -  > \n-> 10:00 , czas: 45, [8] -  > "_s);

    // The registration times differ by a second, which makes 40 separate visits.
    for (int i = 0; i < 40; ++i)
        add(Schedul{.data = today,
                    .godzina = u"15:00"_s,
                    .kln_opis = QString(40, u'x'),
                    .time_rej = Moment(today).plus_seconds(i)});
    const QString busy = visits_tip(ws.db, today);
    EXPECT_LE(busy.size(), max_tip);
    // The tooltip is cut between entries: the last one shown is complete.
    EXPECT_TRUE(busy.endsWith(QString(40, u'x') + u" > "_s));
}

TEST(MonthLayoutTest, WeeksBeginOnSunday)
{
    const QSize size(900, 500);
    const MonthLayout september(QDate(2024, 9, 1), size);
    EXPECT_EQ(september.day_at(september.cell(0).center()), QDate(2024, 9, 1));
    // The sheet has 42 cells. September 2024 starts on a Sunday in cell 0, so cell 41 is 12
    // October.
    EXPECT_EQ(september.day_at(september.cell(41).center()), QDate(2024, 10, 12));
    EXPECT_TRUE(QRect({}, size).contains(september.cell(41)));

    const MonthLayout march(QDate(2025, 3, 1), size);
    // 1 March 2025 is a Saturday, cell 6. Cells before the first of the month have no date, unlike
    // those after its end. The 31st is 30 cells further, at 36.
    EXPECT_FALSE(march.day_at(march.cell(5).center()).isValid());
    EXPECT_EQ(march.cell_of(QDate(2025, 3, 31)), march.cell(36));
}

} // namespace
} // namespace hrb
