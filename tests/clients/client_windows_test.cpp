/*
 * Drives the client finder and the clients page as a user would, by clicking captions, typing
 * letters and reading fields and grids back by name. The fixture registers three clients and one
 * order; a test then either scripts the finder as a dialog through pick, or shows a page and works
 * with the finder opened beside it. Delayed updates are triggered with fire_timers, so checks made
 * before that call see the state while keys are still being pressed. Write failures are switched
 * on and off with fail_writes, and the resulting error is taken from the driver in between.
 */
#include "clients/client.h"
#include "clients/history.h"
#include "clients/ui/client_finder.h"
#include "clients/ui/clients_page.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/recording_navigator.h"
#include "support/salon.h"

#include <QScrollBar>

#include <functional>

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClientWindows : public SalonTest {
protected:
    // Members are initialised before this body runs, so the clients already have codes 1, 2 and 3,
    // in order of declaration. The order below is tied to Kowalska by the bare number 1; declaring
    // another client ahead of her would give the visit to someone else.
    ClientWindows()
    {
        const Moment visit(today.addDays(-21), QTime(9, 30));
        add(Prac{.kod = 3, .nazwa = u"OLA"_s, .imie = u"Aleksandra"_s, .nazwisko = u"Sęk"_s});
        add(Zlecenia{.time_rej = visit, .zlecenie = 41, .klient = 1, .data = visit.date(), .godz = u"09:30:00"_s});
        add(ZlcOper{.time_rej = visit, .zlecenie = 41, .pracownik = 3, .nazwa = u"Strzyżenie damskie"_s, .cenab = 90});
        add(ZlcPart{.time_rej = visit,
                    .zlecenie = 41,
                    .nazwa = u"Szampon"_s,
                    .ilosc1 = 0.05_d,
                    .stat_tm = item_kind::material});
    }

    std::optional<Klienci> pick(const Driver::Script& script, int start = 0)
    {
        // The script has to be in place before get_kli is called, because that call returns only
        // with the dialog's result. An empty result means nobody was chosen.
        driver.expect_dialog("get_kli", script);
        return get_kli(nullptr, ws, start);
    }

    Klienci kowalska = register_client(ws, {.nazwa = u"KOWALSKA"_s,
                                            .imie = u"Joanna"_s,
                                            .nazwisko = u"Kowalska"_s,
                                            .miasto = u"Sopot"_s,
                                            .komorka = u"601 234 567"_s,
                                            .prac_1 = 3,
                                            .vip = vip_mark::vip});
    Klienci lacka =
        register_client(ws, {.nazwa = u"LACKA"_s, .imie = u"Żaneta"_s, .nazwisko = u"Łącka"_s, .miasto = u"Gdynia"_s});
    Klienci kot = register_client(
        ws, {.nazwa = u"KOT"_s, .imie = u"Paweł"_s, .nazwisko = u"Kot"_s, .inf_dod = u"dojeżdża z Sopotu"_s});
    Driver driver;
};

TEST_F(ClientWindows, TheFinderHandsOverOnlyWhomItFoundAndWasToldTo)
{
    EXPECT_EQ(pick([](Window finder) {
                  finder.click("Ł");
                  finder.press(Qt::Key_Return);
              })
                  .value()
                  .kod,
              lacka.kod);
    // "ko" still matches two clients on the way to "kox", but confirming must not hand over a
    // client left from the shorter text.
    EXPECT_FALSE(pick([](Window finder) {
        finder.type("pole_seek", "kox");
        finder.click("bt_ok");
    }));
    EXPECT_EQ(pick([](Window finder) {
                  finder.type("pole_seek", "kotx ");
                  // One press turns "kotx " into "kot", so the trailing space does not use up the
                  // deletion.
                  finder.click("< del");
                  EXPECT_EQ(finder.text("pole_seek"), u"kot"_s);
                  finder.press(Qt::Key_Return);
              })
                  .value_or(Klienci{})
                  .kod,
              kot.kod);
    // Cancelling returns nobody, although the finder opened on Kowalska and showed her history.
    EXPECT_FALSE(pick(
        [](Window finder) {
            EXPECT_THAT(finder.grid("grid_history").column("Opis"), ElementsAre(u"Strzyżenie damskie"_s, u"Szampon"_s));
            EXPECT_TRUE(finder.fits_screen());
            finder.screenshot("get_kli");
            finder.click("rezygnacja");
        },
        kowalska.kod));
    // Choosing in the finder only returns a client; the workstation's current client stays unset.
    EXPECT_EQ(*ws.current_client, 0);
}

TEST_F(ClientWindows, SzukajWalksThroughTheMatchesAndStartsAgain)
{
    pick([](Window finder) {
        finder.type("pole_seek", "sopot");
        QStringList shown;
        for (int press = 0; press < 4; ++press) {
            finder.click("szukaj");
            shown << finder.text("pole_nazwisko");
        }
        // Kowalska matches by her town and Kot by "Sopotu" in inf_dod. The third press runs past
        // the last match and empties the field, and the fourth starts again from the first.
        EXPECT_THAT(shown, ElementsAre(u"Kowalska"_s, u"Kot"_s, QString(), u"Kowalska"_s));
    });
}

TEST_F(ClientWindows, ConsentsAndPhotosAreWrittenAtOnceButNotToTheClientBehindANewOne)
{
    const auto added = pick(
        [&](Window finder) {
            driver.pick_file({});
            finder.click("photo");
            finder.choose("opt_zgoda_sms", "NIE");
            fail_writes();
            finder.choose("opt_zgoda_em", "TAK");
            EXPECT_EQ(driver.take_errors().size(), 1);
            // After the failed write the control goes back to the undecided state instead of
            // showing a consent that was not stored.
            EXPECT_EQ(finder.text("opt_zgoda_em"), u"?"_s);
            fail_writes(false);

            // Kowalska is still the client behind this entry. Consents chosen from here on must
            // wait for the entry to be saved, or they would be written to her.
            finder.click("nowy !");
            finder.type("żółtek");
            finder.fill("pole_komorka", "500-100-200");
            finder.choose("opt_zgoda_tel", "TAK");
            finder.click("photo");
            finder.click("zapisz");
            finder.click("bt_ok");
        },
        kowalska.kod);

    // Only the refusal chosen before the new entry reaches Kowalska, together with its time. The
    // phone consent given during the entry must not appear on her.
    EXPECT_EQ(reread(kowalska).zgoda_sms, flag::no);
    EXPECT_EQ(reread(kowalska).zgoda_sms2, ws.clock.now());
    EXPECT_EQ(reread(kowalska).zgoda_tel, QString());
    EXPECT_EQ(std::pair(reread(kowalska).pic_plk, reread(kowalska).pic_dat), std::pair(QString(), QDate()));
    ASSERT_TRUE(added);
    // nazwa is made from the surname in capitals without Polish marks, so Żółtek gives ZOLTEK, and
    // the phone is kept as bare digits.
    EXPECT_EQ(
        (QStringList{added->nazwisko, added->nazwa, added->komorka_0, added->zgoda_1, added->zgoda_tel, added->plec}),
        (QStringList{u"Żółtek"_s, u"ZOLTEK"_s, u"500100200"_s, flag::yes, flag::yes, sex::woman}));
}

TEST_F(ClientWindows, OkDuringAnEntryHandsOverTheNewClientAndNeverTheOneBehindHer)
{
    const auto chosen = pick(
        [&](Window finder) {
            finder.click("nowy !");
            // Nothing has been typed, so there is no new client to hand over. The finder has to
            // stay open rather than answer with Kowalska.
            finder.click("bt_ok");
            ASSERT_TRUE(finder.is_open());

            finder.click("nowy !");
            finder.type("nowak");
            fail_writes();
            finder.click("bt_ok_top");
            EXPECT_EQ(driver.take_errors().size(), 1);
            fail_writes(false);
            // The failed save kept the typed name, so Return confirms the same entry again, this
            // time with success.
            finder.press("pole_seek", Qt::Key_Return);
        },
        kowalska.kod);
    EXPECT_EQ(chosen.value().nazwisko, u"Nowak"_s);
    // Code 4 directly follows the fixture's three clients, so neither the empty entry nor the
    // failed save used up a number.
    EXPECT_EQ(chosen.value().kod, 4);
}

TEST_F(ClientWindows, WhileANameIsTypedOrTheListMovedTheHistoryFollowsOnceTheKeysPause)
{
    const std::pair<const char*, std::function<void(const Window&)>> ways_to_her[] = {
        {"typed", [](const Window& finder) { finder.type("pole_seek", "kowal"); }},
        {"moved",
         [](const Window& finder) {
             // Three presses are enough in a list of three clients, and the bound ends the loop if
             // she is not reached.
             for (int press = 0; press < 3 && finder.text("pole_imie") != u"Joanna"; ++press) {
                 finder.press("pole_seek", Qt::Key_Up);
                 EXPECT_EQ(finder.grid("grid_history").count(), 0) << "a move does not wait for the history";
             }
         }},
    };
    for (const auto& [way, reach_her] : ways_to_her) {
        EXPECT_FALSE(pick(
            [&](Window finder) {
                reach_her(finder);
                EXPECT_EQ(finder.text("pole_imie"), u"Joanna"_s) << way;
                // The finder opens on Łącka, who has no orders, so a line seen here would mean
                // that Kowalska's history was read before the pause.
                EXPECT_EQ(finder.grid("grid_history").count(), 0) << way << ": the keys do not wait for the history";
                finder.fire_timers();
                EXPECT_THAT(finder.grid("grid_history").column("Opis"),
                            ElementsAre(u"Strzyżenie damskie"_s, u"Szampon"_s))
                    << way;
                // The label counts orders, not lines: the two lines above belong to one order.
                EXPECT_EQ(finder.text("lab_ilosc"), u"1"_s) << way;
                finder.click("rezygnacja");
            },
            lacka.kod));
    }
}

TEST_F(ClientWindows, ScrollingBackThroughALongHistoryShowsEveryLineInTurn)
{
    // Orders of no line, and two that share a number, so that the reading stops and starts at their edges.
    for (int visit = 1; visit <= 30; ++visit) {
        const Moment opened(today.addDays(visit * 10 - 400), QTime(10, 0));
        const int zlecenie = visit == 6 ? 105 : 100 + visit;
        add(Zlecenia{.time_rej = opened, .zlecenie = zlecenie, .klient = lacka.kod, .data = opened.date()});
        // Visits get 0 to 3 services, so visits 4, 8, 16, 20 and 28 stay without a line, while 12
        // and 24 have only an item.
        for (int line = 0; line < visit % 4; ++line)
            add(ZlcOper{.time_rej = opened,
                        .zlecenie = zlecenie,
                        .nazwa = u"usługa %1.%2"_s.arg(visit).arg(line),
                        .pozycja = line});
        if (visit % 3 == 0)
            add(ZlcPart{.time_rej = opened, .zlecenie = zlecenie, .nazwa = u"towar %1"_s.arg(visit)});
    }
    QStringList whole;
    for (const HistoryLine& line : client_history(ws.db, lacka.kod))
        whole << line.nazwa;
    // 45 services and 10 items. A fixed total keeps the comparisons below from passing on a short
    // or empty history.
    ASSERT_EQ(whole.size(), 55);

    pick(
        [&](Window finder) {
            const GridDriver grid = finder.grid("grid_history");
            // The handle dragged to the middle passes over orders not read yet.
            QScrollBar* bar = finder.find<Grid>("grid_history")->verticalScrollBar();
            bar->setValue(bar->maximum() / 2);
            QStringList in_view;
            for (int line = 0; line < 3; ++line)
                in_view << grid.cell(grid.top_index() + line, "Opis");
            // Line names contain the visit number and are unique, so indexOf gives the true
            // position. The two bounds confirm that the view stands in the middle, away from both
            // ends.
            const qsizetype top = whole.indexOf(in_view.front());
            EXPECT_GT(top, 0);
            EXPECT_LT(top, whole.size() - 10);
            EXPECT_EQ(in_view, whole.mid(top, 3));
            finder.press("grid_history", Qt::Key_End);

            // Reading starts at the last row and each step up is put in front, so shown ends in
            // list order. One row plus 54 presses gives 55.
            QStringList shown{grid.current("Opis")};
            for (qsizetype line = 1; line < whole.size(); ++line) {
                finder.press("grid_history", Qt::Key_Up);
                shown.prepend(grid.current("Opis"));
            }
            EXPECT_EQ(shown, whole);
            // At the first row a further Up must stay there.
            finder.press("grid_history", Qt::Key_Up);
            EXPECT_EQ(grid.current("Opis"), whole.front());
            finder.press("grid_history", Qt::Key_End);
            EXPECT_EQ(grid.current("Opis"), whole.back());
            finder.press("grid_history", Qt::Key_Home);
            EXPECT_EQ(grid.current("Opis"), whole.front());
            finder.press("grid_history", Qt::Key_PageDown);
            EXPECT_EQ(grid.column("Opis"), whole);
            // The count of 30 includes orders without lines and both orders numbered 105. The
            // dates come from visits 1 and 30: 10 - 400 = -390 and 300 - 400 = -100 days.
            EXPECT_EQ((QStringList{finder.text("lab_ilosc"), finder.text("lab_od"), finder.text("lab_do")}),
                      (QStringList{u"30"_s, dtoc(today.addDays(-390)), dtoc(today.addDays(-100))}));
            finder.click("rezygnacja");
        },
        lacka.kod);
}

TEST_F(ClientWindows, TheOpenFinderCatchesUpWhenItComesToTheFront)
{
    ClientsPage page(ws);
    const Window window = driver.show(page);
    window.click("Szukaj");
    window.click("Edycja");
    window.fill("pole_imie", "Asia");
    window.click("Zapisz");
    // This change goes straight to the database, past the page, so the finder shows it only if it
    // reads again when the click below brings it forward.
    ws.db.modify<Prac>(only<Prac>().recno, [](Prac& employee) { employee.nazwa = u"SANDRA"_s; });

    const Window finder = driver.window("get_kli");
    finder.click("pole_seek");
    EXPECT_EQ(finder.text("pole_imie"), u"Asia"_s);
    EXPECT_EQ(finder.grid("grid_history").cell(0, "Pracownik"), u"SANDRA"_s);
}

TEST_F(ClientWindows, ANewCardStartsBlankAndSurvivesAFailedSave)
{
    ClientsPage page(ws);
    const Window window = driver.show(page);
    // The page opens on Kowalska, a VIP. The check after bt_nowy shows that the new card does not
    // inherit her mark.
    EXPECT_EQ(window.text("lab_vip"), u"VIP"_s);
    window.click("bt_nowy");
    EXPECT_EQ(window.text("opt_vip"), u"Standard"_s);
    window.type("śliwa");
    window.select_tab("Adresy / telefony");
    window.fill("pole_telefon", "58 620 11 22");

    fail_writes();
    window.click("Zapisz");
    EXPECT_EQ(driver.take_errors().size(), 1);
    fail_writes(false);
    // Nothing is typed again before this second attempt, so what it stores must have survived the
    // failure on both tabs.
    window.click("Zapisz");

    const Klienci saved = find_client(ws.db, 4).value();
    EXPECT_EQ((QStringList{saved.nazwa, saved.telefon_0, saved.zrodlo, saved.temper}),
              (QStringList{u"SLIWA"_s, u"586201122"_s, {}, no_temperature}));
    EXPECT_FALSE(window.is_editable("pole_nazwisko"));
}

TEST_F(ClientWindows, TheCardFollowsTheFinderUnlessItIsBeingEdited)
{
    ClientsPage page(ws);
    const Window window = driver.show(page);
    window.click("Szukaj");
    driver.window("get_kli").type("pole_seek", "kow");
    driver.window("get_kli").type("pole_seek", "kot");
    EXPECT_EQ(window.text("pole_imie"), u"Joanna"_s) << "the card waits for a pause in the typing";
    window.fire_timers(150ms);
    EXPECT_EQ(window.text("pole_imie"), u"Paweł"_s);

    driver.window("get_kli").type("pole_seek", "kow");
    // No timer has fired since "kow" was typed. The click itself has to bring the card up to date,
    // or editing would begin on Kot.
    window.click("Edycja");
    EXPECT_EQ(window.text("pole_imie"), u"Joanna"_s) << "a click takes the finder's client at once";
    window.click("Zapisz");

    driver.window("get_kli").type("pole_seek", "kot");
    window.click("Edycja");
    window.fill("pole_imie", "Piotr");
    // The finder moves on while Kot is being edited. Saving must still write to Kot, the client
    // the edit began with, and leave Łącka as she was.
    driver.window("get_kli").type("pole_seek", "lac");
    window.click("Zapisz");
    EXPECT_EQ(reread(kot).imie, u"Piotr"_s);
    EXPECT_EQ(reread(lacka).imie, u"Żaneta"_s);
}

TEST_F(ClientWindows, TheListJumpsToTypedLettersAndFiltersByEmployee)
{
    ClientsPage page(ws);
    const Window window = driver.show(page);
    const auto type_in_list = [&](const char* letters) {
        // Typed letters go to whatever has the focus, so the list takes it back before each
        // attempt.
        window.find("grid")->setFocus();
        window.type(letters);
        return window.text("pole_nazwisko");
    };
    EXPECT_EQ(type_in_list("ko"), u"Kot"_s);
    // The letters add up between calls. "kox" leads nowhere, so the search starts afresh and the
    // final "l" finds LACKA.
    EXPECT_EQ(type_in_list("xl"), u"Łącka"_s);
    // Firing the timers stands for a pause, after which "kow" begins a new word.
    window.fire_timers();
    EXPECT_EQ(type_in_list("kow"), u"Kowalska"_s);
    // Backspace shortens "kow" to "ko", and the "t" that follows makes it "kot".
    window.press(Qt::Key_Backspace);
    EXPECT_EQ(type_in_list("t"), u"Kot"_s);
    window.press(Qt::Key_Down);
    EXPECT_EQ(type_in_list("l"), u"Łącka"_s);

    window.grid("grid").click("Joanna");
    // Only Kowalska was registered with prac_1 set to 3, so the filter leaves one row. Opening the
    // finder afterwards brings back all three.
    window.click("bt_prac_1");
    EXPECT_THAT(window.grid("grid").column("Skrót"), ElementsAre(u"KOWALSKA"_s));
    window.click("Szukaj");
    EXPECT_EQ(window.grid("grid").count(), 3);
}

TEST_F(ClientWindows, TheSubPagesLeadToDebtsOrdersAndPrints)
{
    add(Faktury{.faktura = 7, .rok = 24, .data = today, .nabywca = 1, .wartosc = 90, .zaplacono = 40, .zlecenie = 41});
    const PrintSpy printed(ws);
    ClientsPage page(ws);
    const Window window = driver.show(page);

    window.select_tab("Rabaty, przedpłaty, zadłużenie");
    EXPECT_FALSE(window.is_enabled("bt_bony"));
    // The script is registered before the click that opens the dialog. The amount left is 90 - 40
    // = 50.
    driver.expect_dialog("pok_dlg",
                         [](Window debts) { EXPECT_EQ(debts.grid("grid").cell(0, "Pozostaje"), u"50,00"_s); });
    window.click("bt_dlug");

    window.grid("grid").click("Żaneta");
    window.select_tab("Historia zleceń");
    EXPECT_EQ(window.grid("grid_history").count(), 0);
    window.grid("grid").click("Joanna");
    // This grid has one row per order, unlike the finder's, where the same visit takes two rows.
    EXPECT_EQ(window.grid("grid_history").count(), 1);
    EXPECT_EQ(window.text("bt_zlecenie"), QString()) << "an order is offered only once a row is pointed at";
    window.grid("grid_history").click(0);
    // The button's caption is the number of the order pointed at, so it can be clicked by "41"
    // only after the row has been selected.
    window.click("41");
    EXPECT_EQ(navigator().last<go::OrderDetails>().value().zlecenie, 41);
    // The answer is prepared first because drukuj asks a question before it prints.
    driver.answer(Answer::yes);
    window.click("drukuj");
    EXPECT_THAT(printed.text().toStdString(), HasSubstr("Szampon | 0,05"));

    window.select_tab(".Cechy ind");
    window.click("wydruk ankiety");
    EXPECT_THAT(printed.text().toStdString(), HasSubstr("Joanna Kowalska"));
}

} // namespace
} // namespace hrb
