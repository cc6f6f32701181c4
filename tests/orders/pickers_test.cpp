/*
 * Drives the dialogs for choosing services, items and employees as a user would, then checks what
 * they returned or wrote. A test hands the driver a script, the script works on the dialog while
 * the picker function is under way, and the rows are read back once that function has returned.
 * Some tests first alter the workstation's user or glob_dysp, since what a dialog offers or allows
 * can depend on them. Messages shown on the way are kept by the driver and compared as text.
 */
#include "order_fixture.h"
#include "orders/performers.h"
#include "orders/ui/material_picker.h"
#include "orders/ui/performer_picker.h"
#include "orders/ui/service_picker.h"
#include "support/grid_driver.h"
#include "widgets/colours.h"

namespace hrb {
namespace {

class PickersTest : public OpenOrderTest {
protected:
    void add_services(const Driver::Script& script)
    {
        // The script has to be in place before the call, because get_usl returns when the dialog
        // is already over.
        driver.expect_dialog("get_usl", script);
        get_usl(nullptr, ws, 17, order.zlecenie);
    }

    void add_item(const Driver::Script& script)
    {
        driver.expect_dialog("get_mat", script);
        get_mat(nullptr, ws, 17, order.zlecenie);
    }

    Driver driver;
};

TEST_F(PickersTest, SeveralServicesGoOnTheOrderWithTheKitOfAnyOfThem)
{
    // Differs on purpose from the order's employee 2, who is the one the dialog must offer.
    ws.glob_dysp = 1;
    change(only<Klienci>(), &Klienci::rabat, 5);
    add_services([&](Window picker) {
        EXPECT_TRUE(picker.fits_screen());
        picker.click("Dopisz");
        EXPECT_EQ(driver.last_title(), u"Wybierz łaskawie jakąś usługę"_s);

        picker.click("FRYZJER");
        EXPECT_EQ(picker.text("pole_prow"), u"BEATA Ł."_s);
        EXPECT_EQ(picker.colour("Farbowanie włosów"), colours::green);
        picker.click("Farbowanie włosów");
        picker.type("pole_ilosc", "3");
        // The 3 typed for the colouring does not survive this second choice: the order ends up
        // with one treatment of each service and 20 ml of dye.
        picker.click("Strzyżenie damskie");
        EXPECT_EQ(picker.text("pole_kod"), u"kilka usług"_s);
        EXPECT_TRUE(picker.is_enabled("bt_m1"));
        picker.fill("pole_rabat", "30");
        picker.fill("pole_rabat2", "80");
        // 30 and 80 together would pass 100, so the field stops at 100,00. With 5 the two
        // discounts add up to 35%, and 120 + 60 comes down to 117.
        EXPECT_EQ(picker.text("pole_rabat2"), u"100,00"_s);
        picker.fill("pole_rabat2", "5");
        EXPECT_EQ(picker.text("pole_cenas"), u"117,00"_s);
        picker.screenshot("get_usl");

        // The fixture fills mag_1 for its employees and no second warehouse. The refusal leaves
        // the dialog open, so bt_m1 can still put it right.
        picker.click("bt_m2");
        picker.click("Dopisz");
        EXPECT_EQ(driver.last_title(), u"Brak magazynu do pobrania materiałów"_s);
        picker.click("bt_m1");
        picker.click("Dopisz");
        EXPECT_FALSE(picker.is_open());
    });
    EXPECT_EQ(reread(order).wartosc, 117);
    EXPECT_EQ(std::tuple(only<ZlcPart>().ilosc2, only<ZlcPart>().pracownik), std::tuple(20_d, 2));
}

TEST_F(PickersTest, KitCheckSeesWhatEarlierServicesOfThePressWillTake)
{
    // The card holds 100 ml. The colouring is dealt with first although it is clicked second; it
    // takes 20 and leaves 80, so the haircut's 90 no longer fit and the colouring is written
    // alone.
    add(Zestawy{.kod = haircut.kod, .indeks_bis = 100, .ilosc = 90, .status = flag::yes});
    add_services([&](Window picker) {
        for (const char* control : {"FRYZJER", "Strzyżenie damskie", "Farbowanie włosów", "Dopisz"})
            picker.click(control);
        EXPECT_FALSE(picker.is_open());
    });
    EXPECT_EQ(driver.last_message(), u"Próbujesz zdjąć: 90.000 ml a na stanie jest tylko: 80.000 ml"_s);
    EXPECT_EQ(only<ZlcOper>().kod, colouring.kod);
}

TEST_F(PickersTest, SeriesPaysForASubstituteAndBoundsTheTreatments)
{
    prepay(peeling.kod, 2);
    // Costs 25, while the mask costs 90 like the prepaid peeling. The series can pay for the mask
    // but not for this one.
    service(u"K03"_s, u"TWARZ"_s, u"Regulacja brwi"_s, 25);
    add_services([&](Window picker) {
        EXPECT_EQ(picker.colour("TWARZ"), colours::blue);
        picker.click("TWARZ");
        picker.click("Regulacja brwi");
        EXPECT_FALSE(picker.is_enabled("ch_zal"));
        picker.fill("pole_ilosc", "5");
        picker.click("Maska algowa");
        // The second click takes the service off again, which leaves the mask alone.
        picker.click("Regulacja brwi");
        EXPECT_TRUE(picker.is_checked("ch_zal"));
        // Goes to whatever has the focus, which must be the quantity by now. The series has 2
        // treatments, so Key_Up cannot raise it to 3.
        picker.type("2");
        picker.press(Qt::Key_Up);
        picker.screenshot("get_usl_seria");
        picker.press(Qt::Key_Return);
    });
    const ZlcOper line = only<ZlcOper>();
    EXPECT_EQ(std::tuple(line.kod, line.kod_zal, line.ilosc), std::tuple(mask.kod, peeling.kod, 2));
}

TEST_F(PickersTest, OnlyAManagerTypesOverPricesAndTheShownPriceIsTheOneCharged)
{
    set_letters(u"S"_s);
    add_services([&](Window picker) {
        picker.click("FRYZJER");
        picker.click("Strzyżenie damskie");
        picker.double_click("pole_cenab");
        EXPECT_FALSE(picker.is_editable("pole_cenab"));
        EXPECT_FALSE(picker.is_editable("pole_rabat"));
    });

    set_letters(u"D"_s);
    add_services([&](Window picker) {
        picker.click("FRYZJER");
        picker.click("Strzyżenie damskie");
        picker.double_click("pole_cenas");
        picker.fill("pole_cenas", "45");
        // 45 instead of 60 is turned into a discount of 25%. The discount is kept when the base
        // price becomes 80, and so gives 60.
        EXPECT_EQ(picker.text("pole_rabat"), u"25,00"_s);
        picker.double_click("pole_cenab");
        picker.fill("pole_cenab", "80");
        EXPECT_EQ(picker.text("pole_cenas"), u"60,00"_s);
        EXPECT_FALSE(picker.is_editable("pole_cenab"));
        picker.click("Dopisz");
    });
    // The base price typed in the dialog goes into the price list as well.
    EXPECT_EQ(std::tuple(reread(haircut).cenab, reread(order).wartosc), std::tuple(80_d, 60_d));
}

TEST_F(PickersTest, LookupAndSeriesHandBackOnlyWhatIsSelected)
{
    // Two-digit numbers in the names make alphabetical order match the numeric one, and the price
    // of number - 1 leaves M1 without a price.
    for (int number = 1; number <= 45; ++number)
        service(u"M%1"_s.arg(number), u"MASAŻ"_s, u"Masaż %1"_s.arg(strzero(number, 2)), number - 1);
    service(u"X01"_s, u"MASAŻ"_s, u"Masaż ukryty"_s, 10);
    const auto look_up = [&](std::initializer_list<const char*> clicks) {
        driver.expect_dialog("get_usl", [&](Window picker) {
            for (const char* control : clicks)
                picker.click(control);
            picker.click("Gotowe");
        });
        return pick_service(nullptr, ws).value_or(Uslugi{}).kod;
    };
    // A lookup holds one service: another click replaces it, and paging or a second click on the
    // same button clears it. After bu_forward the view starts at 21, so bu25 is number 45.
    EXPECT_EQ(look_up({"MASAŻ", "bu1", "bu2"}), u"M2"_s);
    EXPECT_EQ(look_up({"MASAŻ", "bu_forward", "bu25"}), u"M45"_s);
    EXPECT_EQ(look_up({"MASAŻ", "bu1", "bu_forward"}), QString());
    EXPECT_EQ(look_up({"MASAŻ", "bu1", "bu1"}), QString());

    // What is left of an earlier series is no limit on a new one.
    prepay(u"M3"_s, 1);
    driver.expect_dialog("get_usl", [&](Window picker) {
        picker.click("MASAŻ");
        EXPECT_EQ(picker.text("bu_title"), u"Zabiegi (45)"_s);
        picker.click("bu1");
        picker.click("Dopisz");
        EXPECT_EQ(driver.last_title(), u"Usługa nie ma ceny - nie da się jej sprzedać"_s);
        picker.click("bu3");
        picker.fill("pole_ilosc", "10");
        picker.screenshot("get_usl_pelny");
        picker.click("Dopisz");
    });
    const SeriesChoice choice = pick_series_service(nullptr, ws, 17).value();
    EXPECT_EQ(std::tuple(choice.service.kod, choice.glob_ilosc), std::tuple(u"M3"_s, 10));
}

TEST_F(PickersTest, QuantityFollowsTheItemAndAPriceTypedOverNothingIsTaken)
{
    change(shampoo, &Katalog::przelicz, 250);
    change(shampoo, &Katalog::cenab, 0);
    set_letters(u"D"_s);
    add_item([&](Window picker) {
        EXPECT_TRUE(picker.fits_screen());
        // For the dye, 150 ml is 1.5 pieces, and the card has 1.
        picker.fill("pole_ilosc2", "150");
        picker.click("Dopisz");
        EXPECT_EQ(driver.last_title(), u"Nie zdejmujemy z magazynu więcej niż tam mamy..."_s);

        picker.type("pole_seek", "sza");
        // The 1.5 pieces are kept when the item changes, and at 250 ml each they make 375 ml.
        EXPECT_EQ(picker.text("pole_ilosc2"), u"375,000"_s);
        picker.double_click("pole_cenas");
        // No discount can be worked out from a price of 0, so the 50 becomes the base price, on
        // the line and in the price list. The 10% is then entered separately.
        picker.fill("pole_cenas", "50");
        picker.fill("pole_rabat", "10");
        picker.screenshot("get_mat");
        picker.press("pole_ilosc1", Qt::Key_Return);
    });
    const ZlcPart line = only<ZlcPart>();
    EXPECT_EQ(std::tuple(line.indeks, line.ilosc1, line.ilosc2, line.cenab, line.rabat, line.pracownik),
              std::tuple(200, 1.5_d, 375_d, 50_d, 10_d, 1));
    EXPECT_EQ(reread(shampoo).cenab, 50);
}

TEST_F(PickersTest, AReceptionistWithoutAnEmployeeCardIsOfferedTheOrdersPerformer)
{
    User receptionist = *ws.user;
    receptionist.has_user = u"OLA"_s;
    // With no employee of the user's own to offer, the field opens on 2.
    receptionist.has_prac = 0;
    ws.user.set(receptionist);
    ws.glob_dysp = 2;
    add_item([&](Window picker) {
        EXPECT_EQ(picker.text("pole_kto"), u"2  BEATA Ł."_s);
        picker.type("pole_seek", "sza");
        picker.fill("pole_ilosc1", "1");
        picker.click("Dopisz");
    });
    EXPECT_EQ(only<ZlcPart>().pracownik, 2);
}

TEST_F(PickersTest, BothDialogsSayWhenTheOrderIsClosedMeanwhile)
{
    change(order, &Zlecenia::status, order_status::paid);
    add_services([&](Window picker) {
        for (const char* control : {"FRYZJER", "Strzyżenie damskie", "Dopisz"})
            picker.click(control);
    });
    add_item([&](Window picker) {
        picker.fill("pole_ilosc1", "1");
        picker.click("Dopisz");
    });
    EXPECT_EQ(driver.messages(), QStringList(2, u"Zlecenie 1 nie jest już otwarte, więc niczego nie zapisano."_s));
}

TEST_F(PickersTest, EmployeeDialogsKeepThePresetUntilAnotherIsPointedAt)
{
    const auto pick = [&](int preset, const Driver::Script& script) {
        driver.expect_dialog("get_prow", script);
        return get_prow(nullptr, ws, working_employees(ws.db), preset);
    };
    // Closing the list gives back the preset, 0 included, while merely moving to another row
    // already changes the result.
    EXPECT_EQ(pick(0, [](Window list) { list.close(); }), 0);
    EXPECT_EQ(pick(2, [](Window list) { list.close(); }), 2);
    EXPECT_EQ(pick(0, [](Window list) { list.grid("Grid1").click("ANNA Z."); }), 1);
    EXPECT_EQ(pick(2, [](Window list) { list.press(Qt::Key_Down); }), 3);

    driver.expect_dialog("zmiana_prac", [](Window change) { change.click("Koniec"); });
    // No employee has the number 99, and it still comes back unchanged.
    EXPECT_EQ(fun_zmiana(nullptr, ws, 99), 99);
    driver.expect_dialog("zmiana_prac", [](Window change) {
        // Positions count from 0, so 2 is the third employee.
        change.choose("com_prac", 2);
        change.screenshot("zmiana_prac");
    });
    EXPECT_EQ(fun_zmiana(nullptr, ws, 1), 3);
}

} // namespace
} // namespace hrb
