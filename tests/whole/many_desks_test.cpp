// Eight workstations sell and pay on one data folder while the power goes off under them again and again.

#include "books.h"
#include "cashdesk/desk_payment.h"
#include "cashdocs/vouchers.h"
#include "data/container.h"
#include "orders/adding_services.h"
#include "orders/closing.h"
#include "orders/order.h"
#include "schedule/reservation.h"
#include "support/child_process.h"
#include "support/salon.h"

#include <QElapsedTimer>
#include <QThread>

#include <random>

namespace hrb {
namespace {

using namespace std::chrono_literals;
using enum PaymentKind;

// Runs eight child processes that book, serve, close and pay visits on one data folder, kills them
// at random moments, replaces them, and finally checks that the books agree. The fixture lays down
// the shared records, and the parent hands each child its folders, a number and a seed. The
// constants here bind the two sides: the fixture stores records under these numbers and the
// children look them up by them. A child's loop has no normal end, so a child that stops without
// being killed has met an unexpected refusal.
constexpr int client = 7;
constexpr int hairdresser = 2;
const QString dye_kit = u"F01"_s;
constexpr int shared_vouchers = 3;
constexpr qint64 first_voucher = 2412'000'001;

void open_desk(Workstation& ws, const QString& second_folder)
{
    ws.db.patience = 2min; // eight desks and a crowded machine are no reason to fail
    ws.desk.std_pth_ktr = second_folder;
    open_dbc(ws);
    ws.attach_second_folder();
}

/// Pays with one of the shared vouchers as far as it goes, and the rest in cash. A voucher that another desk spent
/// meanwhile is passed over.
Tender tender_for(Workstation& ws, const Zlecenia& order, int desk, std::mt19937& dice)
{
    Tender tender{.kasa = desk};
    // Both ends of the range count, so the numbers run from 2412000001 to 2412000004, the same
    // four that the fixture issues. The two ranges must change together.
    const qint64 numer_bonu = first_voucher + std::uniform_int_distribution<int>(0, shared_vouchers)(dice);
    const auto voucher = find_voucher(ws.db, numer_bonu);
    const Decimal from_voucher = voucher ? voucher_share(*voucher, order.wartosc) : Decimal();
    if (from_voucher > 0) {
        tender.shares[PaymentKind::voucher] = from_voucher;
        tender.numer_bonu = numer_bonu;
    }
    put_rest_on(tender, cash, order.wartosc);
    return tender;
}

/// One visit after another, from the booking to the payment, each step a transaction of its own.
const ChildProgram desk_day("desk_day", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    open_desk(ws, arguments[1]);
    // Eight children share five cash desks: numbers 0 to 7 become 1, 2, 3, 4, 5, 1, 2, 3, so three
    // of the desks have two processes writing to them at once.
    const int desk = arguments[2].toInt() % 5 + 1;
    std::mt19937 dice(arguments[3].toUInt());
    const Recno colouring = ws.db.find(&Uslugi::kod, dye_kit).value().recno;

    for (;;) {
        Reservation booked = book_visit(ws, {.data = ws.clock.today(),
                                             .godzina = u"10:00"_s,
                                             .minutes = 60,
                                             .przerwa = 0,
                                             .klient = client,
                                             .kln_opis = u"Ewa Nowak"_s,
                                             .services = {u"Farbowanie włosów"_s},
                                             .employees = {hairdresser}});
        // Each round asks for the same hour and the same hairdresser, so the loop counts on
        // overlapping bookings being accepted.
        if (booked != Reservation::booked)
            throw std::runtime_error("the visit was not booked");

        const Zlecenia order = create_order(ws, {.pracownik = hairdresser, .klient = client});
        const ServiceEntry entry{.zlecenie = order.zlecenie,
                                 .pracownik = hairdresser,
                                 .magazyn = u"01"_s,
                                 .services = {{colouring, {}, kit_components(ws.db, dye_kit, u"01"_s, 1)}}};
        if (add_service_lines(ws, entry))
            throw std::runtime_error("the service was refused");

        // The copy from create_order predates the service lines, so the order is read again for
        // its value, and once more after closing for the state in which it waits for payment.
        const Zlecenia valued = find_order(ws.db, order.zlecenie).value();
        if (close_order(ws, {valued, Ending::hand_over, 0, valued.wartosc}).outcome != CloseResult::Outcome::closed)
            throw std::runtime_error("the order was not closed");

        const Zlecenia waiting = find_order(ws.db, order.zlecenie).value();
        DeskPayment payment = pay_waiting_order(ws, waiting, tender_for(ws, waiting, desk, dice));
        // Between the look at the voucher and the payment another desk may have spent it. Those
        // two refusals are part of the game and are answered by paying the whole value in cash;
        // another refusal, or a second one, ends the child with an error.
        if (payment.verdict.refusal == PaymentVerdict::Refusal::changed_meanwhile ||
            payment.verdict.refusal == PaymentVerdict::Refusal::voucher)
            payment = pay_waiting_order(ws, waiting, {.kasa = desk, .shares = {{cash, waiting.wartosc}}});
        if (!payment.verdict.accepted())
            throw std::runtime_error("the payment was refused");
    }
});

class ManyDesks : public SalonTest, public testing::WithParamInterface<bool> {
protected:
    ManyDesks()
    {
        if (GetParam()) {
            second_folder = home.filePath(u"wspólne"_s);
            make_data_folder(second_folder);
            ws.desk.std_pth_ktr = second_folder;
            ws.attach_second_folder();
        }
        add(Klienci{.kod = client, .nazwa = u"NOWAK"_s, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s});
        Prac hairdresser_card{.kod = hairdresser, .nazwa = u"BEATA Ł."_s};
        hairdresser_card.zakres = u"F"_s;
        hairdresser_card.stat_acc = u"1"_s;
        hairdresser_card.mag_1 = u"01"_s;
        add(hairdresser_card);
        add(Uslugi{.kod = dye_kit,
                   .nazwa = u"Farbowanie włosów"_s,
                   .oznaczenie = u"FRYZJER"_s,
                   .cenab = 120,
                   .vat = 8,
                   .czas = 60,
                   .rodzaj = u"F"_s});
        Katalog dye;
        dye.indeks = 100;
        dye.nazwa = u"Farba do włosów"_s;
        dye.jedn_m1 = u"szt"_s;
        dye.jedn_m2 = u"ml"_s;
        dye.przelicz = 100;
        dye.cenab = 30;
        dye.vat = 23;
        dye.stat_tm = item_kind::material;
        add(dye);
        // A visit uses 20 ml from a unit of 100 ml, which is 0.2 of a unit, so the 100000 units
        // received below would last for 500000 visits.
        add(Zestawy{.kod = dye_kit, .indeks_bis = 100, .ilosc = 20, .status = flag::yes});
        // Stock enough for every visit, taken in through the journal so that the card and the journal agree.
        post_receipt(100000);
        for (int i = 0; i <= shared_vouchers; ++i)
            issue_voucher(ws, {.klient = client, .kwota = 1500, .numer_bonu = first_voucher + i, .kwota_nom = 1500});
    }

    void post_receipt(Decimal quantity)
    {
        Magazyn card;
        card.magazyn = u"01"_s;
        card.indeks = 100;
        card.stan = card.stan_dp = quantity;
        card.cenaz = 18;
        card.stan_wz = quantity * 18;
        add(card);
        add(Obroty{.magazyn = u"01"_s, .indeks = 100, .ilosc = quantity, .rodzaj = u"PZ"_s});
    }

    QString second_folder;
};

TEST_P(ManyDesks, KilledAtRandomTheyLeaveSoundBooks)
{
    constexpr int desks = 8;
    constexpr int kills = 200;
    std::mt19937 dice(20261229);
    const auto start = [&](int i) {
        // The arguments must keep the order in which desk_day reads them. The seed comes from the
        // parent's own dice, so a restarted desk keeps its number but plays a different game.
        return std::make_unique<ChildProcess>(
            desk_day, QStringList{ws.sys_dir, second_folder, QString::number(i), QString::number(dice())});
    };
    std::vector<std::unique_ptr<ChildProcess>> running;
    std::vector<QElapsedTimer> started(desks);
    for (int i = 0; i < desks; ++i) {
        running.push_back(start(i));
        started[i].start();
    }

    // A desk needs a moment to start; then it is killed anywhere in its work.
    for (int killed = 0; killed < kills; ++killed) {
        const int victim = std::uniform_int_distribution<int>(0, desks - 1)(dice);
        // A victim gets at least 150 ms from its start, plus up to 60 at random. One started 100
        // ms ago with a roll of 30 is left another 80 ms; one started 400 ms ago gives a negative
        // wait, which the next line turns into none.
        const qint64 wait = 150 - started[victim].elapsed() + std::uniform_int_distribution<int>(0, 60)(dice);
        QThread::msleep(std::max<qint64>(wait, 0));
        running[victim]->kill();
        ASSERT_TRUE(running[victim]->was_killed()) << "a desk failed by itself";
        running[victim] = start(victim);
        started[victim].start();
    }
    for (auto& desk : running) {
        desk->kill();
        ASSERT_TRUE(desk->was_killed()) << "a desk failed by itself";
    }

    // The books are read only after the last child has been killed, so nothing is writing while
    // they are compared.
    EXPECT_THAT(check_books(ws.db), testing::IsEmpty());
    const qint64 paid = ws.db.count<Zlecenia>({"WHERE status = 'Z'"});
    EXPECT_GT(paid, desks) << "too few payments to prove anything";
    EXPECT_GT(ws.db.count<ZalTran>(), shared_vouchers) << "the vouchers were hardly spent";
}

INSTANTIATE_TEST_SUITE_P(Folders, ManyDesks, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithASecondFolder" : "OnOneFolder"; });

} // namespace
} // namespace hrb
