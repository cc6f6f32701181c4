/*
 * Drives the services page and the dialogs opened from it: kits, cost, categories, packages, the
 * VAT change and the export. The fixture stores three services and one material, shows the page,
 * and replaces the navigator by a stub that picks a service at once. Tests act through the window
 * and compare its texts with the stored rows. fail_writes makes database writes fail, to check
 * that entries survive and that success is not announced too early.
 */
#include "catalogue/kits.h"
#include "catalogue/packages.h"
#include "catalogue/services.h"
#include "catalogue/ui/catalogue_tools.h"
#include "catalogue/ui/package_picker.h"
#include "catalogue/ui/services_page.h"
#include "common/lookups.h"
#include "platform/paths.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"
#include "widgets/navigator.h"

#include <QApplication>

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers a request for a service immediately with kod, so a test must set kod before the click
// that asks. A destination of another kind would make std::get throw.
class ServicePickerStub : public Navigator {
public:
    void open(QWidget*, const Destination& destination) override { std::get<go::PickService>(destination).chosen(kod); }

    QString kod;
};

class ServiceWindows : public SalonTest {
protected:
    ServiceWindows()
    {
        ws.navigator = &picker;
        set_letters(u"D"_s);
        add(Katalog{.indeks = 12,
                    .nazwa = u"Farba 6.0"_s,
                    .oznaczenie = u"FARBY"_s,
                    .jedn_m2 = u"ml"_s,
                    .przelicz = 100,
                    .stat_tm = item_kind::material,
                    .dzial = 3});
        // 10 bottles worth 250 make 25 a bottle and, at 100 ml each, 0.25 per ml, the rate behind
        // the costs expected below.
        add(Magazyn{.magazyn = u"01"_s, .indeks = 12, .stan = 10, .stan_wz = 250});
    }

    Uslugi add_priced(const QString& kod, const QString& nazwa, const QString& oznaczenie)
    {
        return add(Uslugi{.kod = kod,
                          .nazwa = nazwa,
                          .oznaczenie = oznaczenie,
                          .cenab = 120,
                          .vat = 8,
                          .rodzaj = oznaczenie.left(1)});
    }

    QString listed() { return window.grid("Grid1").column("Kod").join(u' '); }

    // Members are initialised in this order, so the services must stay above page, which then
    // opens with all three in its list. The constructor body, with the navigator and the letters,
    // runs only after the page is shown.
    Uslugi colour = add_priced(u"KOL"_s, u"Koloryzacja"_s, u"F-KOLOR"_s);
    Uslugi cut = add_priced(u"STR"_s, u"Strzyżenie damskie"_s, u"F-STRZYŻENIE"_s);
    Uslugi nails = add_priced(u"MAN"_s, u"Manicure"_s, u"M-DŁONIE"_s);
    ServicePickerStub picker;
    Driver driver;
    ServicesPage page{ws};
    Window window = driver.show(page);
};

TEST_F(ServiceWindows, ANewServiceJoinsTheGroupShownAndSurvivesRefusalsAFailureAndAFilter)
{
    window.click("nowy");
    window.fill("pole_nazwa", "Pasemka");
    window.fill("pole_cenab", "246");
    window.fill("pole_czas", "44,5");
    window.click("zapisz");
    EXPECT_EQ(driver.last_message(), u"Wpisz kod usługi i ponownie spróbuj zapisać..."_s);
    window.screenshot("uslugi_bez_kodu");
    EXPECT_EQ(std::pair(window.text("pole_nazwa"), window.focused()), std::pair(u"Pasemka"_s, u"pole_kod"_s));
    // The refused save must not have put Pasemka into the row kept under unknown_name.
    EXPECT_EQ(find_service(ws.db, unknown_name)->nazwa, QString());

    window.type("pole_kod", "man");
    window.click("zapisz");
    EXPECT_EQ(driver.last_title(), u"Taki kod usługi jest już wykorzystywany"_s);

    window.fill("pole_kod", "pas");
    window.click("M");
    window.click("bt_typ");
    fail_writes();
    window.click("zapisz");
    EXPECT_EQ(driver.take_errors().size(), 1);
    fail_writes(false);
    window.click("zapisz");

    // The service takes the group of KOL, shown when the entry was begun, although the filter has
    // moved to M since. 246 gross at 23 percent is 200 net, and 44.5 rounds up to 45. MAN, which
    // that filter shows, must not be overwritten by the save.
    const Uslugi saved = find_service(ws.db, u"PAS"_s).value();
    EXPECT_EQ(std::tuple(saved.oznaczenie, saved.cenas, saved.czas, saved.typ),
              std::tuple(colour.oznaczenie, Decimal(200), 45, u"1"_s));
    EXPECT_EQ(window.grid("Grid1").current("Kod"), u"PAS"_s);
    EXPECT_EQ(reread(nails).nazwa, nails.nazwa);
}

TEST_F(ServiceWindows, TheSeriesLinesAreShownButNeverSaved)
{
    add(Zaliczki{.time_rej = Moment(today), .klient = 7, .kod = cut.kod, .ilosc = 5, .rozliczono = 2});
    picker.kod = cut.kod;
    window.click("szukaj");
    EXPECT_THAT(window.text("pole_info").toStdString(), HasSubstr("Klient: 7, pozostało: 3"));
    EXPECT_EQ(window.text("pole_uwaga"),
              u"Nierozliczone serie: 3 pierwsza z dnia: 2024.03.14\nWykonano w ciągu roku: brak"_s);
    window.click("edycja");
    // The stored price changes during the edit. Saving must respect it in a field the user did not
    // touch: 54 / 1.08 = 50 net, where the 120 shown before would give 111.11.
    ws.db.modify<Uslugi>(cut.recno, [](Uslugi& row) { row.cenab = 54; });
    window.click("zapisz");
    EXPECT_EQ(std::pair(reread(cut).info, reread(cut).cenas), std::pair(QString(), Decimal(50)));
}

TEST_F(ServiceWindows, FiltersNarrowTheListAndArchivingHidesAService)
{
    window.click("bt_ozn3");
    EXPECT_EQ(listed(), u"KOL"_s);
    window.click("fl20");
    EXPECT_EQ(listed(), u"KOL STR"_s);
    window.click("M");
    // listed_services receives just ws, so the filter clicked on the page has to be kept there.
    EXPECT_EQ(listed_services(ws).size(), 1U);

    driver.answer(Answer::yes);
    window.click("Usuń");
    EXPECT_FALSE(window.is_enabled("edycja"));
    // A second click on M lifts the filter. The archived MAN is gone from the list, but its row
    // stays in the table, as the count of 3 at the end shows.
    window.click("M");
    EXPECT_EQ(listed(), u"KOL STR"_s);
    window.click("pokaż archiwalne");
    window.grid("Grid1").click("MAN");
    EXPECT_EQ(window.text("comm_usun"), u"Przywróć"_s);
    window.click("edycja");
    // Sorting keeps the edit going, while moving to another row ends it.
    window.grid("Grid1").click_header("Nazwa");
    EXPECT_TRUE(window.is_enabled("zapisz"));
    window.grid("Grid1").click("STR");
    EXPECT_FALSE(window.is_enabled("zapisz"));

    window.click("nowy");
    driver.answer(Answer::yes);
    window.click("Usuń");
    EXPECT_EQ(ws.db.count<Uslugi>(), 3);
}

TEST_F(ServiceWindows, OnlyAManagerDeletesOrOpensThePackages)
{
    set_letters(u"A"_s);
    window.click("Usuń");
    window.click("Pakiety");
    EXPECT_EQ(driver.messages(), QStringList(2, u"Opcja przeznaczona wyłącznie dla dyspozytora..."_s));
    set_letters(u"S"_s);
    for (const char* button : {"nowy", "edycja", "zapisz", "Usuń", "zestaw materiałow", "Pakiety"})
        EXPECT_FALSE(window.is_enabled(button)) << button;
}

TEST_F(ServiceWindows, AKitIsEnteredSavedAndPrinted)
{
    add(Katalog{.indeks = 13, .nazwa = u"Lakier"_s, .stat_tm = item_kind::goods});
    driver.expect_dialog("def_zest", [this](Window editor) {
        // Item 13 is goods and not a material, so the editor answers brak, and the saved kit holds
        // a single line.
        editor.fill("pole_ind21", "13");
        EXPECT_EQ(editor.text("pole_naz21"), u"brak"_s);
        driver.expect_dialog("znajdz_tow", [](Window finder) { finder.click("OK"); });
        editor.double_click("pole_ind1");
        editor.type("60,5");
        editor.check("f1");
        EXPECT_TRUE(editor.fits_screen());
        editor.screenshot("def_zest");
        editor.click("Zapisz");
    });
    window.click("zestaw materiałow");
    EXPECT_EQ(window.grid("Grid1").cell("KOL", "Zest."), u"Z"_s);
    EXPECT_EQ(only<Zestawy>().status, flag::yes);

    PrintSpy printed(ws);
    driver.expect_dialog("def_zest", [](Window editor) {
        editor.fill("pole_szt1", "1");
        editor.check("ch_wart");
        editor.click("Wydrukuj");
    });
    window.click("zestaw materiałow");
    // 60.5 ml at 0.25 is 15.125, printed as 15,13.
    EXPECT_THAT(printed.text().toStdString(), HasSubstr("Farba 6.0 | FARBY | stały | 60,5 | ml | 15,13"));
}

TEST_F(ServiceWindows, TheCostIsStoredOnlyWhenConfirmed)
{
    driver.expect_dialog("kl_koszt", [](Window dialog) {
        dialog.fill("pole_dzial9", "3");
        dialog.fill("pole_ilosc9", "20");
        // A box of another window comes and goes.
        QWidget elsewhere;
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(dialog.widget());
        // Getting the focus back must not reset what was typed.
        EXPECT_EQ(dialog.text("pole_dzial9"), u"3"_s);
        dialog.click("Przelicz");
        dialog.screenshot("kl_koszt");
        dialog.click("Rezygnacja");
    });
    window.click("Kalkulacja");
    EXPECT_EQ(reread(colour).koszt, 0);

    // Nothing is filled in this time: the 3 and the 20 are remembered from the cancelled run, and
    // 20 ml at 0.25 come to 5,00.
    driver.expect_dialog("kl_koszt", [](Window dialog) {
        dialog.click("Przelicz");
        dialog.click("Zatwierdź");
    });
    window.click("Kalkulacja");
    EXPECT_EQ(window.text("pole_koszt"), u"5,00"_s);
}

TEST_F(ServiceWindows, ACategoryIsKeptOncePerKindAndGoesOntoTheCard)
{
    add(Kats{.typ = u"2"_s, .kategoria = u"WLOSY"_s});
    driver.expect_dialog("ask_kat", [](Window picker) {
        // The save without a code adds nothing, and the last one, under the same code as the
        // second, completes that row instead of adding another. WLOSY of kind 2 is a separate row
        // outside this grid, hence the count of 2.
        picker.click("Zapisz");
        picker.fill("pole_kat", "wlosy");
        picker.click("Zapisz");
        picker.fill("pole_opis", "Fryzjerstwo");
        picker.fill("pole_konto", "701ab12000001");
        picker.click("Zapisz");
        EXPECT_THAT(picker.grid("Grid1").rows(), ElementsAre(u"WLOSY|Fryzjerstwo|701-AB12-000001"_s));
        picker.screenshot("ask_kat");
        picker.click("OK");
    });
    window.click("bt_kat1");
    window.click("edycja");
    window.click("zapisz");
    EXPECT_EQ(reread(colour).kat_1, u"WLOSY"_s);
    EXPECT_EQ(ws.db.count<Kats>(), 2);
}

TEST_F(ServiceWindows, APackageIsPutTogetherAndPicked)
{
    const PakList spring = add(PakList{.kod_baz = u"WIOSNA"_s});
    add(PakPart{.kod_baz = spring.kod_baz, .kod = cut.kod, .ilosc = 1});
    driver.expect_dialog("def_paks", [this](Window editor) {
        editor.click("Nowy pakiet");
        editor.fill("pole_cenab", "499");
        // The blank code is refused, and so is WIO, which counts as taken because WIOSNA begins
        // with it. ZIMA goes through.
        for (const char* kod : {" ", "WIO", "ZIMA"}) {
            editor.fill("pole_kod", kod);
            editor.click("bt_save");
        }
        // The second STR is refused as already present. The quantity 2,5 is stored as 3, and the
        // newest line stands on top.
        for (const Uslugi& service : {cut, colour, cut}) {
            picker.kod = service.kod;
            editor.click("Dodaj usługę");
            editor.click("szukaj");
            editor.type("2,5");
            editor.click("b_save");
        }
        EXPECT_THAT(driver.take_messages(),
                    ElementsAre(u"Podaj kod pakietu..."_s, u"Taki kod ma już jakiś pakiet, wprowadź inny..."_s,
                                u"Taka usługa jest już w tym pakiecie..."_s));
        EXPECT_THAT(editor.grid("Grid2").column("Lp."), ElementsAre(u"2"_s, u"1"_s));
        EXPECT_TRUE(editor.fits_screen());
        editor.screenshot("def_paks");
    });
    window.click("Pakiety");
    expect_all_or_nothing([&] { delete_package(ws.db, spring); });
    EXPECT_EQ(ws.db.count<PakPart>(), 2);

    toggle_service_archived(ws.db, cut.recno);
    driver.expect_dialog("get_pak", [](Window list) {
        // STR is archived by now, so its line stays in the package but shows no name.
        EXPECT_THAT(list.grid("Grid2").rows(), ElementsAre(u"KOL|3|Koloryzacja"_s, u"STR|3|"_s));
        list.screenshot("get_pak");
        list.click("OK");
    });
    EXPECT_EQ(get_pak(nullptr, ws).value().cenab, 499);
}

TEST_F(ServiceWindows, SuccessIsAnnouncedOnlyAfterTheWrite)
{
    window.click("F");
    driver.expect_dialog("vat_zmien", [this](Window dialog) {
        dialog.fill("pole_old", "8");
        dialog.screenshot("vat_zmien");
        for (const bool failing : {true, false}) {
            fail_writes(failing);
            driver.answer(Answer::yes);
            dialog.click("Wykonaj");
            // The closing title may appear only in the second round, when the write went through.
            EXPECT_EQ(driver.last_title() != u"Gotowe..."_s, failing);
        }
    });
    vat_zmien(nullptr, ws);
    EXPECT_EQ(reread(cut).vat, 23);

    const QString folder = native_path(u"c:\\raporty"_s);
    // A folder bearing the name of the xls file makes the first export fail. With the failed VAT
    // write that makes two errors, and since the messages were emptied just before, the DBF export
    // is the one announcement left.
    QDir().mkpath(folder + u"/lista_uslug.xls"_s);
    driver.take_messages();
    driver.expect_dialog("exp_kat", [](Window dialog) {
        dialog.screenshot("exp_kat");
        dialog.click("Generuj");
        dialog.choose("opc_frm", "DBF");
        dialog.click("Generuj");
    });
    exp_kat(nullptr, ws);
    EXPECT_EQ(driver.take_errors().size(), 2);
    EXPECT_THAT(driver.messages(), ElementsAre(u"Plik: %1 został wygenerowany..."_s.arg(
                                       QDir::toNativeSeparators(folder + u"/lista_uslug"_s))));
    EXPECT_TRUE(QFile::exists(folder + u"/lista_uslug.dbf"_s));
}

} // namespace
} // namespace hrb
