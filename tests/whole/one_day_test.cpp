// A new salon's first day through the windows alone, from an empty folder to the evening's reports.

#include "books.h"
#include "cashdocs/vouchers.h"
#include "catalogue/kits.h"
#include "schedule/ui/board_surface.h"
#include "shell/ui/order_list.h"
#include "shell/ui/program.h"
#include "staff/working_hours.h"
#include "support/driver.h"
#include "support/fake_devices.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/temporary_home.h"

#include <QTest>

namespace hrb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays a whole working day by pressing the program's controls, then compares the database and the
// captured prints with sums worked out by hand. The steps build on each other's records: the first
// client, hairdresser and item are later addressed as number 1, so the order of the calls in the
// test matters. A dialog's handler is registered with the driver before the click that opens the
// dialog, and handlers nest where one dialog opens another. The program's clock is set by hand,
// and lists are refreshed by firing their timers instead of waiting.
struct ItemCard {
    QAnyStringView nazwa, oznaczenie, kind, jm1, jm2, przelicz, cenab;
};

class OneDay : public testing::Test {
public:
    ~OneDay() override
    {
        // The body runs while the members still exist, so the program quits before its folder
        // goes. The current folder is put back here too, before the temporary one is removed.
        program.QUIT_FUN();
        QDir::setCurrent(real_current_folder);
    }

protected:
    void choose(const QString& prompt)
    {
        // Captions carry an ampersand before their shortcut letter, so it is stripped before
        // comparing. A missing item fails the test but returns only from this method; the caller
        // carries on.
        for (QAction* action : driver.window("menu_strip").widget()->findChildren<QAction*>())
            if (action->text().remove(u'&') == prompt)
                return action->trigger();
        FAIL() << "no menu item " << prompt.toStdString();
    }

    Workstation& ws() { return program.ws(); }

    /// The first start: the folder proposed, the administrator's password and the receptionist's account.
    void set_up_the_salon()
    {
        driver.expect_dialog("get_sys_dir", [](Window dialog) { dialog.press(Qt::Key_Return); });
        ASSERT_TRUE(program.start());
        // The workstation is reached through the program, so its clock, printer and spy are set
        // only after the start. The later steps rely on this date: the calendar click, the presses
        // in the attendance register and the shift looked up at the end.
        ws().clock.set(Moment(QDate(2024, 3, 14), QTime(8, 0)));
        ws().raw_printer = std::make_unique<FakeRawPrinter>();
        printed = std::make_unique<PrintSpy>(ws());

        // One menu choice leads through both dialogs, so both handlers are registered before it.
        driver.expect_dialog("nowe_haslo", [](Window dialog) {
            dialog.type("pole_haslo", u"róża");
            dialog.type("pole_haslo2", u"róża");
            dialog.press(Qt::Key_Return);
        });
        driver.expect_dialog("get_users", [](Window list) {
            list.click("comm_new");
            list.type("pole_ident", "ola");
            list.type("pole_imie", u"Aleksandra");
            list.type("pole_nazwisko", u"Wiśniewska");
            list.type("pole_stat", "A,D,K,S");
            // This desk number returns in the final checks, which add up only the cash operations
            // of desk 1.
            list.type("pole_kasa", "1");
            list.click("comm_save");
            // The login was typed in small letters and is listed in capitals, the form in which
            // the test later searches for it.
            EXPECT_EQ(list.grid("Grid1").current("Login"), u"OLA"_s);
            list.click("Zakończ");
        });
        choose(u"Kody dostępu"_s);
    }

    /// The salon's window, after the first sign-in, at which the user chooses her password.
    Window open_salon()
    {
        // The password is entered twice because it is being chosen here. The later calls of
        // sign_in must give the same one.
        driver.expect_dialog("get_user", [](Window dialog) {
            dialog.fill("pole_ident", "ola");
            dialog.type("pole_haslo", u"łąka");
            dialog.press(Qt::Key_Return);
            dialog.type("pole_haslo2", u"łąka");
            dialog.press(Qt::Key_Return);
        });
        choose(u"1 - START - SALON"_s);
        return driver.window("salon");
    }

    /// Beata Łęcka, a hairdresser on the board, works on the day from nine to five.
    void hire_the_hairdresser(const Window& salon)
    {
        salon.select_tab(u"Pracownicy");
        const Window page = salon.part("pracownicy");
        page.click("Nowy");
        page.type("pole_imie", u"Beata");
        page.type("pole_nazwisko", u"Łęcka");
        // The picker of goods later offers her as "1  BEATA Ł.", so this name and her place as the
        // first employee must stay as they are.
        page.type("pole_nazwa", u"BEATA Ł.");
        page.type("pole_stanowisko", u"Fryzjer");
        page.check("chk_prac");
        page.click("Zapisz");

        // The handlers nest as the windows do: the month's button opens the calendar, and a right
        // click on the day opens its hours. Nine to five gives the 480 minutes expected of the
        // shift at the end.
        driver.expect_dialog("kalend", [&](Window calendar) {
            driver.expect_dialog("graf_dnia", [](Window dialog) {
                dialog.fill("pole_godzina1", "09:00");
                dialog.fill("pole_godzina2", "17:00");
                dialog.click("Zapisz");
            });
            calendar.right_click("2024.03.14");
        });
        page.click("Marzec");
    }

    void add_item(const Window& page, const ItemCard& item)
    {
        page.click("Nowy");
        page.fill("pole_nazwa", item.nazwa);
        page.fill("pole_oznaczenie", item.oznaczenie);
        page.choose("opc_tm", item.kind);
        page.fill("pole_jm1", item.jm1);
        page.fill("pole_jm2", item.jm2);
        page.fill("pole_przelicz", item.przelicz);
        page.fill("pole_vat", "23");
        page.fill("pole_cenab", item.cenab);
        page.click("Zapisz");
    }

    /// Ten tubes of dye and six bottles of shampoo come from a wholesaler who is new to the salon.
    void stock_the_shelves(const Window& salon)
    {
        salon.select_tab(u"Magazyn");
        const Window page = salon.part("magazyn");
        // The order of these two calls gives the items their indexes: the dye is 1, which the kit
        // and the stock checks use, and the shampoo is 2. A tube counts as 60 ml.
        add_item(page, {u"Farba do włosów 8/0", u"FARBA 8/0", u"Materiał", u"tuba", u"ml", u"60", u"0"});
        add_item(page, {u"Szampon nawilżający", u"SZAMPON", u"Towar", u"szt", u"szt", u"1", u"45"});

        // Three windows open from one another: the archive, the invoice and the list of suppliers.
        // The supplier is saved before the invoice is filled in.
        driver.expect_dialog("pok_arch", [&](Window archive) {
            driver.expect_dialog("faktura_pz", [&](Window invoice) {
                driver.expect_dialog("dostawcy", [](Window suppliers) {
                    suppliers.click("Nowy");
                    suppliers.fill("pole_nazwa", u"LOKI");
                    suppliers.fill("pole_nazwa_1", u"Hurtownia Fryzjerska Loki sp. z o.o.");
                    suppliers.fill("pole_miasto", u"Gdańsk");
                    suppliers.fill("pole_nip", u"584-025-31-17");
                    suppliers.click("Zapisz");
                });
                invoice.click("bt_dostawca");
                invoice.fill("pole_dokument", u"FV 112/03/2024");
                // Ten tubes at 18 make 180 and six bottles at 20.50 make 123, the values from
                // which the final stock is worked out. Each line needs its own finder handler,
                // registered before the click that adds the line.
                for (const auto& [symbol, ilosc, cena] :
                     {std::tuple("FARBA 8/0", u"10", u"18"), std::tuple("SZAMPON", u"6", u"20,50")}) {
                    driver.expect_dialog("znajdz_tow",
                                         [symbol](Window finder) { finder.grid("grid_kat").double_click(symbol); });
                    invoice.click("Dodaj pozycję");
                    invoice.fill("pole_ilosc", ilosc);
                    invoice.fill("pole_cena", cena);
                }
                invoice.click("Zapisz");
            });
            archive.click("bt_faktura");
            archive.close();
        });
        page.click("PZ + Archiwum");
    }

    /// Colouring takes 30 ml of the dye.
    void price_the_services(const Window& salon)
    {
        salon.select_tab(u"Usługi");
        const Window page = salon.part("uslugi");
        for (const auto& [kod, nazwa, cena, czas] : {std::tuple(u"KOL", u"Koloryzacja włosów", u"150", u"90"),
                                                     std::tuple(u"STR", u"Strzyżenie damskie", u"80", u"45"),
                                                     std::tuple(u"MOD", u"Modelowanie", u"60", u"30")}) {
            page.click("nowy");
            page.fill("pole_kod", kod);
            page.fill("pole_nazwa", nazwa);
            page.fill("pole_oznaczenie", u"FRYZJERSTWO");
            page.fill("pole_rodzaj", u"F");
            page.fill("pole_vat", u"8");
            page.fill("pole_cenab", cena);
            page.fill("pole_czas", czas);
            page.click("zapisz");
        }
        // The kit belongs to the service selected in the grid, so the colouring is clicked before
        // the kit editor is opened.
        page.grid("Grid1").click("KOL");
        driver.expect_dialog("def_zest", [](Window editor) {
            editor.fill("pole_ind1", "1");
            // Half a tube, as item 1 holds 60 ml, so each colouring costs 9 of the 18 paid for a
            // tube.
            editor.fill("pole_szt1", "30");
            editor.check("f1");
            editor.click("Zapisz");
        });
        page.click("zestaw materiałow");
    }

    /// Joanna Kowalska rings for the first time, and is booked for a colouring at ten.
    void book_a_new_client(const Window& salon)
    {
        salon.click("Grafik");
        const Window board = driver.window("rob_rezerw");
        driver.expect_dialog("new_wizyt", [&](Window form) {
            // The client is entered from inside the visit form, so her handler is registered
            // there. Her name is typed in small letters, yet the order list is later searched for
            // "Kowalska Joanna".
            driver.expect_dialog("new_kl", [](Window entry) {
                entry.type("pole_nazwisko", u"kowalska");
                entry.type("pole_imie", u"joanna");
                entry.type("pole_telefon", u"601 234 567");
                entry.click("Gotowe-zapisz");
            });
            form.click("bt_nowy");
            form.fill("pole_godzina", "10:00");
            driver.expect_dialog("get_usl", [](Window picker) {
                for (const char* control : {"FRYZJERSTWO", "Koloryzacja włosów", "Gotowe"})
                    picker.click(control);
            });
            form.click("bt_opis1");
            form.click("bs1");
            form.check("ch_p0");
            form.click("bt_zap");
        });
        board.click("bt_dodaj");
        // One hairdresser works that day, so the booking is expected in the first lane. The next
        // step clicks on the same place.
        EXPECT_EQ(board_scene(board).layout.lanes.at(0).bookings.size(), 1U);
    }

    /// She comes, her booking becomes an order, and she leaves with a bottle of shampoo, paying in cash.
    void serve_her(const Window& salon)
    {
        const Window board = driver.window("rob_rezerw");
        driver.expect_dialog("pok_graf1", [](Window card) { card.click("Otwórz zlecenie"); });
        // The board is a single drawn surface without a control for each booking, so the click
        // goes to the booking's centre as the current scene gives it.
        board.click_at("baza", board_scene(board).layout.lanes.at(0).bookings.at(0).center());
        board.close();

        salon.select_tab(u"Obsługa zleceń");
        choose_order(salon, u"Kowalska Joanna"_s);
        const Window desk = salon.part("obsluga_zlecen");
        // The caption includes the number of lines, so selecting the tab by it also checks that
        // the new order has no services yet; the booked colouring has to be added by hand.
        desk.select_tab(u"Wykonane zabiegi - 0");
        driver.expect_dialog("get_usl", [](Window picker) {
            for (const char* control : {"FRYZJERSTWO", "Koloryzacja włosów", "Dopisz"})
                picker.click(control);
        });
        desk.click("Nowa czynność");
        // One line is already there before the shampoo is added: the dye that came with the
        // colouring's kit.
        desk.select_tab(u"Towary i materiały - 1");
        driver.expect_dialog("get_mat", [](Window picker) {
            picker.type("pole_seek", "szampon");
            picker.choose("pole_kto", u"1  BEATA Ł.");
            picker.fill("pole_ilosc1", "1");
            picker.click("Dopisz");
        });
        desk.click("Nowy materiał");

        driver.expect_dialog("kon_obsl", [&](Window form) {
            // The colouring at 150 and the shampoo at 45. The answer to the confirmation is
            // prepared before the button that asks for it.
            EXPECT_EQ(form.text("pole_wartosc"), u"195,00"_s);
            driver.answer(Answer::yes);
            form.click("bt_gotowka");
        });
        desk.click("Zamknij");
    }

    void sign_in(const char* login, const QString& password)
    {
        // This only prepares the answer, so it must be called before the click that asks for a
        // sign-in. The handler runs after this method has returned, so it holds copies of the
        // arguments; references would dangle.
        driver.expect_dialog("get_user", [=](Window dialog) {
            dialog.fill("pole_ident", login);
            dialog.fill("pole_haslo", password);
            dialog.click("Zatwierdź...");
        });
    }

    /// Joanna buys a gift voucher of 100 zł for her sister, and five haircuts paid in advance, all in cash.
    Window sell_a_voucher_and_a_series(const Window& salon)
    {
        sign_in("ola", u"łąka"_s);
        salon.click("Kasa");
        Window kasa = driver.window("kasa");
        kasa.select_tab(u"Raport kasowy / Operacje kasowe");
        const Window book = kasa.part("raport_kasowy");
        driver.expect_dialog("kasa_kpw", [&](Window form) {
            form.choose("rodzaj", 0);
            // Choice 2 sells a voucher, for which the amount is typed in. The second form below
            // takes choice 1, a series, where the amount follows from the service picked.
            form.choose("opc_zal", 2);
            form.fill("pole_ktr", "1");
            form.fill("pole_kwota", "100");
            driver.answer(Answer::yes);
            driver.expect_dialog("bon_dr");
            form.click("comm_zap2");
        });
        book.click("Operacje kasowe (KP / KW)");
        driver.expect_dialog("kasa_kpw", [&](Window form) {
            form.choose("rodzaj", 0);
            form.choose("opc_zal", 1);
            form.fill("pole_ktr", "1");
            driver.expect_dialog("get_usl", [](Window picker) {
                picker.click("FRYZJERSTWO");
                picker.click("Strzyżenie damskie");
                picker.fill("pole_ilosc", "5");
                picker.click("Dopisz");
            });
            form.click("bt_co1");
            // Five haircuts at 80. The amount is not typed but filled in by the program once the
            // picker closes.
            EXPECT_EQ(form.text("pole_kwota"), u"400,00"_s);
            driver.expect_dialog("bon_dr");
            form.click("comm_zap2");
        });
        book.click("Operacje kasowe (KP / KW)");
        return kasa;
    }

    /// An order opened at the desk itself, with one service, handed to the cash desk.
    void hand_over_an_order(const Window& salon, const char* service)
    {
        salon.select_tab(u"Obsługa zleceń");
        const Window desk = salon.part("obsluga_zlecen");
        desk.click("Nowe zlecenie");
        desk.type("pole_kod_kl", "1");
        desk.press(Qt::Key_Return);
        // No field is named here, so the text goes wherever the Enter before it left the focus.
        // The order of these keystrokes is part of the test.
        desk.type("1");
        desk.press(Qt::Key_Return);
        desk.click("Zapisz");
        desk.select_tab(u"Wykonane zabiegi - 0");
        driver.expect_dialog("get_usl", [=](Window picker) {
            for (const char* control : {"FRYZJERSTWO", service, "Dopisz"})
                picker.click(control);
        });
        desk.click("Nowa czynność");
        driver.expect_dialog("kon_obsl", [&](Window form) {
            driver.answer(Answer::yes);
            // Unlike the cash button used for the first order, this one leaves the order unpaid,
            // to appear in the cash desk's list.
            form.click("bt_kasa");
        });
        desk.click("Zamknij");
    }

    /// The colouring is paid with the voucher and the rest by card; the blow-dry goes back to the salon.
    void take_the_payments(const Window& kasa)
    {
        kasa.select_tab(u"Bieżące płatności");
        const Window payments = kasa.part("platnosci");
        // The list of waiting orders is refreshed by a timer, so it is fired by hand before each
        // count. An ASSERT that fails here ends only this method.
        payments.fire_timers(1s);
        ASSERT_EQ(payments.grid("Grid1").count(), 2);

        // The first row is the colouring, handed over before the blow-dry. Its 150 is covered by
        // the voucher's 100 and 50 by card, so the cash field must stay empty.
        payments.grid("Grid1").click(0);
        payments.click("opc_bon");
        payments.fill("pole_bon", QString::number(voucher_number()));
        payments.fill("kwota_karta", "50");
        EXPECT_EQ(payments.text("kwota_gotowka"), QString());
        driver.answer(Answer::yes);
        payments.click("bt_zaplata");

        payments.fire_timers(1s);
        ASSERT_EQ(payments.grid("Grid1").count(), 1);
        driver.answer(Answer::yes);
        // Only the blow-dry is left in the list, so it is the order sent back. It stays unpaid,
        // which is why the final list shows it with status N.
        payments.click("comm_cof");
        payments.fire_timers(1s);
        EXPECT_EQ(payments.grid("Grid1").count(), 0);
    }

    /// The gift voucher's number, as the printed voucher shows it.
    qint64 voucher_number() { return ws().db.first<Zaliczki>({"WHERE kod = '###'"}).value().numer_bonu; }

    /// Beata comes at nine and goes at five; the receptionist stays signed in.
    void clock_in_and_out()
    {
        choose(u"4 - REJESTR OBECNOŚCI"_s);
        const Window rejestr = driver.window("rej_czas");
        const auto press = [&](const char* button, QTime at) {
            // The clock is moved before the button is pressed, because the shift is measured
            // between the two presses. Each press asks for a sign-in of its own. The clock is left
            // at five for the evening's reports.
            ws().clock.set(Moment(QDate(2024, 3, 14), at));
            sign_in("ola", u"łąka"_s);
            rejestr.click(button);
        };
        press("WEJŚCIE", {9, 0});
        press("WYJŚCIE", {17, 0});
        rejestr.close();
    }

    /// The evening's prints: the day's closed orders, the accountant's sales, and the hairdresser's commission.
    void print_the_reports(const Window& salon)
    {
        salon.select_tab(u"Obsługa zleceń");
        salon.part("obsluga_zlecen").click("Raport dzienny");

        salon.select_tab(u"Raporty");
        const Window reports = salon.part("raporty");
        driver.expect_dialog("wyniki", [](Window window) { window.click("bt_sprzedaz"); });
        reports.click("Raporty dla księgowości");
        salon.select_tab(u"Pracownicy");
        salon.select_tab(u"Raporty");
        driver.expect_dialog("obr_prac", [](Window window) { window.click("Drukuj"); });
        reports.click("Analiza obrotu - pracownicy");
    }

    /// A click on the order in the salon's list of open ones, as it stands after the next tick.
    static void choose_order(const Window& salon, const QString& client)
    {
        // The list shows a new order only after its timer has fired. Exactly one row must begin
        // with the client's name in column 1, or the click could land on another order.
        salon.fire_timers(1s);
        auto* list = salon.find<OrderList>("Grid1");
        const QList<QTreeWidgetItem*> found = list->findItems(client, Qt::MatchStartsWith, 1);
        ASSERT_EQ(found.size(), 1) << client.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    static const BoardScene& board_scene(const Window& board) { return board.find<BoardSurface>("baza")->scene(); }

    // Members are built in this order and destroyed in reverse. The current folder is noted before
    // the program can change it, the home exists before the program receives its path, and
    // has_quit exists before the callback that writes to it.
    const QString real_current_folder = QDir::currentPath();
    TemporaryHome home;
    Driver driver;
    bool has_quit = false;
    std::unique_ptr<PrintSpy> printed;
    Program program{home.path() + u'/', [this] { has_quit = true; }};
};

TEST_F(OneDay, FromAnEmptyFolderToTheEveningsReports)
{
    set_up_the_salon();
    const Window salon = open_salon();
    EXPECT_EQ(salon.text("lab_nazwisko"), u"Aleksandra Wiśniewska"_s);
    hire_the_hairdresser(salon);
    stock_the_shelves(salon);
    price_the_services(salon);
    book_a_new_client(salon);
    serve_her(salon);
    const Window kasa = sell_a_voucher_and_a_series(salon);
    hand_over_an_order(salon, "Koloryzacja włosów");
    hand_over_an_order(salon, "Modelowanie");
    take_the_payments(kasa);
    clock_in_and_out();
    print_the_reports(salon);
    // Other prints are allowed besides these three, since the spy has been collecting since the
    // morning.
    EXPECT_THAT(printed->names(), testing::IsSupersetOf({u"rap_day"_s, u"rap_wyn"_s, u"prac_obr"_s}));

    // The books at the end of the day, as worked out by hand.
    Database& db = ws().db;
    EXPECT_THAT(check_books(db), IsEmpty());
    EXPECT_EQ(find_shift(db, 1, {2024, 3, 14}).value().czas, 480);
    EXPECT_EQ(kit_lines(db, u"KOL"_s).size(), 1U);

    QStringList orders;
    for (const Zlecenia& order : db.all<Zlecenia>())
        orders << u"%1 %2 %3"_s.arg(order.zlecenie).arg(order.status, amount_text(order.wartosc));
    // The first order is 150 + 45, the second a colouring, the third the blow-dry that went back
    // unpaid.
    EXPECT_EQ(orders.join(u", "), u"1 Z 195,00, 2 Z 150,00, 3 N 60,00"_s);

    const auto taken = [&](const char* kind) {
        return db.sum(&OperKas::kwota, Sql{"WHERE kasa = 1 AND strona = 'WN' AND"} + Sql::trusted(kind));
    };
    // Cash holds the first order, the voucher and the series. The voucher's 100 is counted twice
    // on purpose: as cash when it was sold, and as a voucher when it paid for the second order.
    EXPECT_EQ(taken("karta = '' AND bon = '' AND kredyt = '' AND gratis = ''"), 195 + 100 + 400);
    EXPECT_EQ(taken("karta = 'T'"), 50);
    EXPECT_EQ(taken("bon = 'T'"), 100);

    const Zaliczki voucher = db.first<Zaliczki>({"WHERE kod = '###'"}).value();
    // Spending a voucher leaves its original amount in place and only brings the rest to nought.
    // The series is untouched, with none of its five haircuts used.
    EXPECT_EQ(std::tuple(voucher.kwota, paid_rest(voucher)), std::tuple(100_d, 0_d));
    const Zaliczki series = db.first<Zaliczki>({"WHERE kod = 'STR'"}).value();
    EXPECT_EQ(std::tuple(series.ilosc, series.rozliczono, series.kwota), std::tuple(5, 0, 400_d));

    // Two colourings of 30 ml from tubes of 60 ml bought at 18 zł, and one bottle of shampoo sold.
    const auto stock = [&](int indeks) { return db.find(&Magazyn::indeks, indeks).value(); };
    // Two half tubes leave 9 of 10, and 180 - 18 = 162. One bottle sold leaves 5 of 6, and 123 -
    // 20.50 = 102.50.
    EXPECT_EQ(std::tuple(stock(1).stan, stock(1).stan_wz), std::tuple(9_d, 162_d));
    EXPECT_EQ(std::tuple(stock(2).stan, stock(2).stan_wz), std::tuple(5_d, 102.5_d));

    EXPECT_EQ(db.count<ListaOb>({"WHERE user = 'OLA'"}), 2);
    const auto printed_text = [&](const QString& name) {
        for (const Report& report : printed->reports)
            if (report.name == name)
                return report.plain_text().toStdString();
        // A report that was never printed gives an empty text, so the comparison fails with a
        // message instead of reading something that is not there.
        return std::string();
    };
    // All three orders count here, the unpaid one too: 195 + 150 + 60 = 405. Without the shampoo's
    // 45 that leaves 360.
    EXPECT_THAT(printed_text(u"rap_day"_s), HasSubstr("Razem zleceń: 3 | 405,00 | 360,00"));
    // Only the two paid orders count here, 195 + 150 = 345. The costs are one bottle at 20.50 and
    // one tube at 18 shared by two colourings; 243.90 and 36.59 add up to the 280.49 checked next.
    EXPECT_THAT(printed_text(u"rap_wyn"_s), HasSubstr("Ogółem | 243,90 | 36,59 | 20,50 | 18,00 |"));
    EXPECT_THAT(printed_text(u"rap_wyn"_s), HasSubstr("| 280,49 | 345,00"));
    EXPECT_THAT(printed_text(u"prac_obr"_s), HasSubstr("Razem Beata Łęcka | 260,84 | 36,59"));
}

} // namespace
} // namespace hrb
