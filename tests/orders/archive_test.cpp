/*
 * Drives the order archive page and the details dialog as a user would, then checks grids,
 * messages and stored rows. The fixture stores a paid order with three lines and an open order
 * with none, and the tests add what they need on top. Answers, picked files and dialog handlers
 * are queued on the driver before the click or call that consumes them. Results are reread from
 * the database, because the fixture's order objects are copies taken at insertion.
 */
#include "orders/details.h"
#include "orders/ui/archive_page.h"
#include "orders/ui/order_details.h"
#include "support/grid_driver.h"
#include "support/salon.h"

#include <QImage>

namespace hrb {
namespace {

using testing::ElementsAre;

class ArchiveTest : public SalonTest {
protected:
    // Members are initialised before this body runs, so orders 1 and 2 are already stored when the
    // lines are added. Both part lines point to catalogue item 5 but differ in name and stat_tm,
    // which lets a test tell line values from catalogue values.
    ArchiveTest()
    {
        add(Klienci{.kod = 7, .nazwa = u"NOWAK"_s, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s});
        add(Prac{.kod = 3, .nazwa = u"KASIA"_s, .imie = u"Katarzyna"_s, .nazwisko = u"Lis"_s});
        add(Prac{.kod = 4, .nazwa = u"OLA"_s, .imie = u"Aleksandra"_s, .nazwisko = u"Bąk"_s});
        add(Katalog{.indeks = 5, .nazwa = u"Farba"_s, .jedn_m1 = u"szt"_s, .jedn_m2 = u"ml"_s, .stat_tm = u"M"_s});
        add(ZlcOper{.time_rej = moment,
                    .zlecenie = 1,
                    .pracownik = 3,
                    .nazwa = u"Koloryzacja"_s,
                    .czas_rstar = moment,
                    .ilosc = 2,
                    .cenab = 100,
                    .rabat = 10});
        add(ZlcPart{.time_rej = moment,
                    .zlecenie = 1,
                    .pracownik = 4,
                    .indeks = 5,
                    .nazwa = u"Farba"_s,
                    .cenaz = 20,
                    .ilosc1 = 0.25_d,
                    .ilosc2 = 15,
                    .stat_tm = u"M"_s});
        add(ZlcPart{.time_rej = moment,
                    .zlecenie = 1,
                    .pracownik = 3,
                    .indeks = 5,
                    .nazwa = u"Szampon"_s,
                    .cenab = 60,
                    .ilosc1 = 0.5_d,
                    .stat_tm = u"T"_s});
    }

    Zlecenia add_order(int zlecenie, const QString& status, int klient)
    {
        return add(Zlecenia{.time_rej = moment,
                            .status = status,
                            .zlecenie = zlecenie,
                            .klient = klient,
                            .kln_opis = u"Ewa Nowak"_s,
                            .data = today,
                            .godz = u"10:00:00"_s,
                            .opis_1 = u"Usługa"_s});
    }

    // Writes a real image file and returns its full path for pick_file(). EXPECT is used because
    // ASSERT needs a function that returns void.
    QString photo(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(ws.path(name)));
        return ws.path(name);
    }

    // Declaration order matters: add_order() reads `moment`, so it has to be initialised before
    // `paid` and `open`.
    const Moment moment = ws.clock.now();
    const Zlecenia paid = add_order(1, order_status::paid, 9);
    const Zlecenia open = add_order(2, order_status::open, 7);
    Driver driver;
};

TEST_F(ArchiveTest, ListsEveryOrderWithTheLinesOfTheChosenOne)
{
    // Order number 0 stays out of the list: four orders are stored and three rows come back.
    add_order(0, order_status::open, 0);
    add_order(3, order_status::deleted, 7);
    ArchivePage page(ws);
    const Window window = driver.show(page);
    const GridDriver orders = window.grid("Grid1");
    EXPECT_THAT(orders.column("Status"), ElementsAre(u""_s, u"aktywne"_s, u"skasowane"_s));
    EXPECT_EQ(orders.colour(1), colours::green);
    // Goods are listed with the services, material apart. The amounts are 2 x 100 less 10 % = 180,
    // 60 x 0.5 = 30 and 20 x 0.25 = 5.
    EXPECT_THAT(window.grid("Grid2").rows(),
                ElementsAre(u"2 x Koloryzacja|180,00|3|10:00:00|"_s, u"Szampon|30,00|3|towar|"_s));
    EXPECT_THAT(window.grid("Grid3").rows(), ElementsAre(u"Farba|5,00|4|15|0,25"_s));

    // Client 7 has orders 2 and 3. The search stops at 2, and the empty grid shows that the lines
    // follow the row.
    driver.expect_dialog("get_kli", [](Window finder) { finder.grid("grid").double_click("Nowak"); });
    window.click("znajdź");
    EXPECT_EQ(orders.current("Zlecenie"), u"2"_s);
    EXPECT_EQ(window.grid("Grid2").count(), 0);
}

TEST_F(ArchiveTest, TheDetailsAreOfTheRowShownWhenItsNumberIsUsedTwice)
{
    // The second order 1 has another description and no registration time, so the number alone
    // can't tell the two apart.
    add(Zlecenia{.zlecenie = 1, .kln_opis = u"Zofia Żak"_s});
    ArchivePage page(ws);
    driver.expect_dialog("pok_det", [](Window details) { EXPECT_TRUE(details.text("pole_opis").endsWith(u"Nowak")); });
    driver.show(page).click("Szczegóły");
}

TEST_F(ArchiveTest, OnlyThoseWithTheRightReassignALine)
{
    ArchivePage page(ws);
    const Window window = driver.show(page);
    // With letter B the double-click passes without a message; with S it asks first and then opens
    // the worker dialog.
    set_letters(u"B"_s);
    window.grid("Grid2").double_click("Szampon");
    EXPECT_TRUE(driver.messages().isEmpty());

    set_letters(u"S"_s);
    driver.answer(Answer::yes);
    driver.expect_dialog("zmiana_prac", [](Window dialog) {
        // Finds the worker by the code held as item data, so the text and position of the entries
        // don't matter.
        dialog.choose("com_prac", dialog.find<QComboBox>("com_prac")->findData(4));
        dialog.click("Koniec");
    });
    window.grid("Grid2").double_click("Szampon");
    EXPECT_EQ(driver.last_message(), u"Jest: Katarzyna Lis - zmienić?"_s);
    EXPECT_THAT(window.grid("Grid2").column("Prac."), ElementsAre(u"3"_s, u"4"_s));
}

TEST_F(ArchiveTest, PhotosBelongToTheOrderShown)
{
    ArchivePage page(ws);
    const Window window = driver.show(page);
    window.grid("Grid1").click(1);
    driver.pick_file(photo(u"przed.jpg"_s));
    window.click("img2");
    EXPECT_EQ(reread(open).pic_2, ws.path(u"przed.jpg"));

    // With a picture stored, the same click enlarges it to the page size instead of asking for a
    // file.
    window.click("img2");
    EXPECT_EQ(window.find("img_big")->size(), page.size());
    window.click("img_big");
    window.double_click("img2");
    EXPECT_EQ(driver.window("pok_pic").title(), u"Zlecenie: 2 z dnia: 2024.03.14    Ewa Nowak   (7)"_s);
    driver.window("pok_pic").click("Zamknij");

    // The name alone has 124 characters, so the path exceeds the 120 named in the message and the
    // old picture has to stay.
    driver.pick_file(photo(QString(120, u'x') + u".jpg"_s));
    window.right_click("img2");
    EXPECT_TRUE(driver.last_message().contains(u"120 znaków"));
    // The check at the top serves both passes: first it shows that the long path was refused, then
    // that answering no kept the picture. An empty pick followed by yes clears it.
    for (const Answer answer : {Answer::no, Answer::yes}) {
        EXPECT_EQ(reread(open).pic_2, ws.path(u"przed.jpg"));
        driver.pick_file({});
        driver.answer(answer);
        window.right_click("img2");
    }
    EXPECT_EQ(reread(open).pic_2 + reread(paid).pic_2, QString());
}

TEST_F(ArchiveTest, TheRepairGivesLinesOnlyToOrdersThatHaveNone)
{
    const auto move = [&](const QString& rodzaj, int zlecenie, int indeks, Decimal ilosc, int vat = 23) {
        add(Obroty{.magazyn = u"01"_s,
                   .indeks = indeks,
                   .ilosc = ilosc,
                   .przelicz = 60,
                   .cenas = 10,
                   .rodzaj = rodzaj,
                   .zlecenie = zlecenie,
                   .vat = vat});
    };
    // Two of these five movements lead to a line. Order 1 already has lines, RW is another kind of
    // movement, and there is no order 99.
    move(u"SP"_s, 1, 5, 1);
    move(u"SP"_s, 2, 5, 2);
    move(u"SP"_s, 2, 6, -1, vat_exempt);
    move(u"RW"_s, 2, 5, 1);
    move(u"SP"_s, 99, 5, 1);

    ArchivePage page(ws);
    const Window window = driver.show(page);
    // The count of 2 after the second click also shows that the click under letter D repaired
    // nothing.
    set_letters(u"D"_s);
    window.click("Nie używać...");
    set_letters(u"A"_s);
    driver.answer(Answer::yes);
    window.click("Nie używać...");
    EXPECT_EQ(driver.last_message(), u"Ilość poprawek - 2"_s);
    EXPECT_FALSE(window.is_visible("Command1"));

    QStringList lines;
    for (const ZlcPart& line : ws.db.find_all(&ZlcPart::zlecenie, 2))
        lines << join_filled(
            {line.nazwa, line.stat_tm, line.cenab.to_string(), line.ilosc2.to_string(), ttoc_key(line.time_rej)});
    // Item 5 gives 10 plus 23 % = 12.3 and 2 x 60 = 120; the exempt item 6 keeps 10 and gives -1 x
    // 60 = -60. Item 6 isn't in the catalogue, so its name and stat_tm are empty and join_filled()
    // drops them. Both lines take the order's registration time.
    EXPECT_THAT(lines, ElementsAre(u"Farba M 12.3 120 20240314100000"_s, u"10 -60 20240314100000"_s));
    EXPECT_EQ(reread(open).opis_1, u"Usługa"_s);
}

TEST_F(ArchiveTest, TheDetailsAccountForEveryLine)
{
    const QString rule(50, u'-');
    // The text starts with a line break, hence the empty first element. The shampoo is named from
    // its line, although catalogue item 5 is called Farba, and without an ilosc2 it shows no
    // second quantity.
    EXPECT_EQ(order_account(ws, paid).split(u'\n'), (QStringList{{},
                                                                 u"2 x Koloryzacja"_s,
                                                                 u"cena sprzedaży brutto: 180,00 zł (rabat: 10,0 %)"_s,
                                                                 u"pracownik: [3]  Katarzyna Lis"_s,
                                                                 u"pomocnik: [0]  "_s,
                                                                 rule,
                                                                 QString(50, u'='),
                                                                 u"Materiał: Farba"_s,
                                                                 u"0,25000 (szt)     15,000 (ml)"_s,
                                                                 u"koszt netto: 5,00 zł"_s,
                                                                 u"pracownik: [4]  Aleksandra Bąk"_s,
                                                                 rule,
                                                                 u"Towar handlowy: Szampon"_s,
                                                                 u"0,50000 (szt)"_s,
                                                                 u"cena sprzedaży brutto: 30,00 zł   "_s,
                                                                 u"pracownik: [3]  Katarzyna Lis"_s,
                                                                 rule}));
}

TEST_F(ArchiveTest, TheDetailsKeepCaptionsAndPhotosAtOnceAndParametersOnlyByTheirButton)
{
    driver.expect_dialog("pok_det", [&](Window details) {
        EXPECT_EQ(details.text("lab_p2"), u"Parametr nr 2"_s);
        details.click("?");
        details.fill("pole_op2", "Czas ekspozycji");
        details.click("?");
        // Closing without the Koniec button drops this value, so par_1 is still 0 at the end.
        details.fill("p_il1", "5");
        details.close();
    });
    pok_det(nullptr, ws, 1);

    driver.expect_dialog("pok_det", [&](Window details) {
        // The caption was stored by the second click on "?", so another workstation sees it even
        // though the first dialog was closed without saving.
        EXPECT_EQ(details.text("lab_p2"), u"Czas ekspozycji"_s);
        // par_2 holds a whole number: 12,6 is stored as 13.
        details.fill("p_il2", "12,6");
        driver.pick_file(photo(u"po.jpg"_s));
        // The first click stores the picked file and the second enlarges it. Escape then has to
        // close the enlarged picture and leave the dialog open.
        details.click("Image3");
        details.click("Image3");
        details.press(Qt::Key_Escape);
        EXPECT_TRUE(details.is_open() && !details.is_visible("img_big"));
        EXPECT_TRUE(details.fits_screen());
        details.screenshot("pok_det");
        details.click("Koniec");
    });
    pok_det(nullptr, *other_workstation(), 1);
    EXPECT_EQ(std::tuple(reread(paid).par_1, reread(paid).par_2, reread(paid).pic_3),
              std::tuple(0, 13, ws.path(u"po.jpg")));
}

} // namespace
} // namespace hrb
