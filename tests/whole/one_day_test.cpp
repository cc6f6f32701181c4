// A new salon's first day, through the windows alone: from an empty folder to the evening's reports.

#include "catalogue/kits.h"
#include "platform/files.h"
#include "shell/ui/program.h"
#include "staff/working_hours.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/temporary_home.h"

namespace hrb {
namespace {

struct ItemCard {
    QAnyStringView nazwa, oznaczenie, kind, jm1, jm2, przelicz, cenab;
};

class OneDay : public testing::Test {
protected:
    ~OneDay() override
    {
        program.QUIT_FUN();
        QDir::setCurrent(real_current_folder);
    }

    void choose(const QString& prompt)
    {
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
        ws().clock.set(Moment(QDate(2024, 3, 14), QTime(8, 0)));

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
            list.type("pole_kasa", "1");
            list.click("comm_save");
            EXPECT_EQ(list.grid("Grid1").current("Login"), u"OLA"_s);
            list.click("Zakończ");
        });
        choose(u"Kody dostępu"_s);
    }

    /// The salon's window, after the first sign-in, at which the user chooses her password.
    Window open_salon()
    {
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
        page.type("pole_nazwa", u"BEATA Ł.");
        page.type("pole_stanowisko", u"Fryzjer");
        page.check("chk_prac");
        page.click("Zapisz");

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
        add_item(page, {u"Farba do włosów 8/0", u"FARBA 8/0", u"Materiał", u"tuba", u"ml", u"60", u"0"});
        add_item(page, {u"Szampon nawilżający", u"SZAMPON", u"Towar", u"szt", u"szt", u"1", u"45"});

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
                                                     std::tuple(u"STR", u"Strzyżenie damskie", u"80", u"45")}) {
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
        page.grid("Grid1").click("KOL");
        driver.expect_dialog("def_zest", [](Window editor) {
            editor.fill("pole_ind1", "1");
            editor.fill("pole_szt1", "30");
            editor.click("Zapisz");
        });
        page.click("zestaw materiałow");
    }

    const QString real_current_folder = QDir::currentPath();
    TemporaryHome home;
    Driver driver;
    bool has_quit = false;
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
    EXPECT_TRUE(driver.messages().isEmpty()) << driver.messages().join(u'\n').toStdString();

    Database& db = ws().db;
    EXPECT_EQ(find_shift(db, 1, {2024, 3, 14}).value().czas, 480);
    const auto stock = [&](int indeks) { return db.find(&Magazyn::indeks, indeks).value(); };
    EXPECT_EQ(std::tuple(stock(1).stan, stock(1).stan_wz), std::tuple(10_d, 180_d));
    EXPECT_EQ(std::tuple(stock(2).stan, stock(2).stan_wz), std::tuple(6_d, 123_d));
    EXPECT_EQ(kit_lines(db, u"KOL"_s).size(), 1U);
}

} // namespace
} // namespace hrb
