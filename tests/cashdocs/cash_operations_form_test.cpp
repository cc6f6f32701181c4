/*
 * Drives the cash form the way a cashier would and then checks the records it leaves. Each test
 * registers a script for the dialog, opens the form through rob_kpkw, and reads the database and
 * the print spy once the form has closed. Dialogs and answers that a click will call for have to
 * be registered before that click. The service picker is replaced by a navigator that answers at
 * once with whatever the test has put into it.
 */
#include "cashdocs/ui/cash_operations_form.h"

#include "cashdocs/payers.h"
#include "cashdocs/vouchers.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"
#include "widgets/navigator.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Stands in for the service picker.
struct ServiceChooser : Navigator {
    // Calls the form back before returning, so the line is already filled when the click ends.
    // Zero treatments stand for leaving the picker without a choice. std::get throws if the form
    // asks for a destination other than a series.
    void open(QWidget*, const Destination& destination) override
    {
        if (treatments != 0)
            std::get<go::PickSeries>(destination).chosen(kod, treatments);
    }

    QString kod;
    int treatments = 0;
};

class CashOperationsForm : public SalonTest {
protected:
    CashOperationsForm()
    {
        // The form reaches the picker through ws, so the replacement has to be in place before the
        // form opens.
        ws.navigator = &chooser;
        add(Klienci{.kod = 7, .imie = u"Małgorzata"_s, .nazwisko = u"Wiśniewska"_s});
        add(Uslugi{.kod = u"MAS"_s, .nazwa = u"Masaż relaksacyjny"_s, .cenab = 100});
        add(Uslugi{.kod = u"PEE"_s, .nazwa = u"Peeling kawitacyjny"_s, .cenab = 40});
        save_payer(ws.db, {.nazwa = u"ŻAGIEL"_s, .nazwa_1 = u"Hotel Żagiel"_s, .nazwa_2 = u"sp. z o.o."_s});
    }

    void in_form(const Driver::Script& script)
    {
        // The script is registered first because the form opens inside rob_kpkw.
        driver.expect_dialog("kasa_kpw", script);
        rob_kpkw(nullptr, ws, 2);
    }

    static void start_sale(const Window& form, int mode)
    {
        form.choose("rodzaj", 0);
        form.choose("opc_zal", mode);
    }

    void pick_service(const Window& form, const char* button, const QString& kod, int treatments)
    {
        // The answer must be set before the click, since the click opens the picker.
        chooser.kod = kod;
        chooser.treatments = treatments;
        form.click(button);
    }

    Zaliczki voucher_of(Decimal kwota)
    {
        return issue_voucher(ws, {.klient = 7, .kwota = kwota, .numer_bonu = 2401123456, .kwota_nom = kwota});
    }

    static constexpr int series_mode = 1;
    static constexpr int voucher_mode = 2;
    ServiceChooser chooser;
    Driver driver;
    PrintSpy printed{ws};
};

TEST_F(CashOperationsForm, APlainKwLeadsToWhatIsMissingAndSurvivesAFailedWrite)
{
    set_letters(u"AK"_s);
    in_form([&](Window form) {
        EXPECT_FALSE(form.is_enabled("Gratis"));
        // No field is named here: the amount has the focus when the form opens, and the row saved
        // below holds 120.5.
        form.type("120,5");
        form.click("Zapisz i wydrukuj KW");
        EXPECT_EQ(driver.last_message(), u"Wciśnij ENTER i wpisz komu płacisz..."_s);
        form.click("bt_typ");
        form.click("bt_typ");
        EXPECT_EQ(form.text("lab_kto"), u"Kontrahent - DOSTAWCA"_s);
        form.fill("pole_kontrahent", u"Pralnia Śnieżka");
        form.click("comm_zap2");
        // A refused save moves the focus to the missing field, so the text typed next lands in the
        // description.
        EXPECT_EQ(form.focused(), u"pole_opis"_s);
        form.type(u"pranie ręczników");
        form.check("ch_dr", false);
        form.screenshot("kasa_kpw_kw");

        // The failed write must leave the form open with its contents, because the next click
        // saves them without retyping.
        fail_writes();
        form.click("comm_zap2");
        EXPECT_EQ(driver.take_errors().size(), 1);
        fail_writes(false);
        form.click("comm_zap2");
    });
    // A single row with number 1 shows that the failed attempt left no row behind and used up no
    // number.
    const auto row = only<OperKas>();
    EXPECT_THAT(std::tie(row.kasa, row.strona, row.numer, row.kwota, row.typ_ktr, row.rodz_op, row.opis),
                FieldsAre(2, u"MA"_s, 1, 120.5_d, u"D"_s, u"I"_s, u"pranie ręczników"_s));
    EXPECT_THAT(printed.names(), ElementsAre(u"kpw_dr"_s));
}

TEST_F(CashOperationsForm, SellsADiscountVoucherOnAPayersCredit)
{
    in_form([&](Window form) {
        start_sale(form, voucher_mode);
        form.choose("gotkart", "bon upominkowy");
        form.fill("pole_nrb", "2401123456");
        form.choose("gotkart", "kredyt typu:");
        // Leaving voucher payment clears the number typed for it, so it cannot end up on the
        // credit sale.
        EXPECT_EQ(form.text("pole_nrb"), QString());
        driver.expect_dialog("get_plt", [](Window picker) {
            picker.screenshot("get_plt");
            picker.click("OK");
        });
        form.click("bt_plt");
        form.fill("pole_ktr", "7");
        // On credit the contractor is the payer, with both parts of its name joined, although
        // client 7 has just been entered.
        EXPECT_EQ(form.text("pole_kontrahent"), u"Hotel Żagiel sp. z o.o."_s);

        form.fill("pole_kwota", "200");
        form.fill("pole_rab", "150");
        form.click("comm_zap2");
        // A discount of 150 stops the save and puts the cashier back in the discount field.
        EXPECT_EQ(form.focused(), u"pole_rab"_s);
        form.fill("pole_rab", "10");
        // The 200 typed before becomes the nominal value, and the amount falls to 200 less 10
        // percent.
        EXPECT_EQ(form.text("pole_kwota"), u"180,00"_s);
        form.screenshot("kasa_kpw_bon");
        driver.expect_dialog("bon_dr");
        form.click("comm_zap2");
    });
    const auto voucher = only<Zaliczki>();
    EXPECT_THAT(std::tie(voucher.klient, voucher.kwota, voucher.kwota_nom, voucher.platnik), FieldsAre(7, 180, 200, 1));
    EXPECT_EQ(only<Faktury>().platnik, 1);
    EXPECT_THAT(printed.names(), ElementsAre());
}

TEST_F(CashOperationsForm, SellsASeriesForAPartOfItsPrice)
{
    in_form([&](Window form) {
        start_sale(form, series_mode);
        // There is no client 8, so the picked service is turned down until a known client is
        // entered.
        form.fill("pole_ktr", "8");
        EXPECT_EQ(form.text("pole_ktr_opis"), u"???"_s);
        pick_service(form, "bt_co1", u"MAS"_s, 5);
        EXPECT_EQ(driver.last_message(), u"Najpierw określ klienta..."_s);

        form.fill("pole_ktr", "7");
        pick_service(form, "bt_co1", u"MAS"_s, 5);
        pick_service(form, "bt_co2", u"PEE"_s, 2);
        pick_service(form, "bt_co3", u"PEE"_s, 1);
        // Opening the picker again and leaving it empty-handed clears the third line, which is why
        // the description below names two services.
        pick_service(form, "bt_co3", {}, 0);
        form.fill("pole_co_ile1", "3");
        EXPECT_EQ(form.text("pole_opis"), u"Przedpłata: 3 * Masaż relaksacyjny2 * Peeling kawitacyjny"_s);
        form.fill("r1", "50");
        // Half of 3 * 100 plus 2 * 40 gives 150 + 80 = 230.
        EXPECT_EQ(form.text("pole_kwota"), u"230,00"_s);
        form.fill("r1", "120");
        form.fill("pole_cena", "342");
        EXPECT_EQ(form.text("pr1"), u"270,00"_s);
        form.fill("pole_kwota", "200");
        form.screenshot("kasa_kpw_seria");
        EXPECT_TRUE(form.fits_screen());

        // Answering no must keep the form open and write nothing; only the second click, answered
        // yes, makes the one document found below.
        driver.answer(Answer::no);
        form.click("comm_zap2");
        EXPECT_EQ(driver.last_title(), u"Przyjmujesz wpłatę częściową?"_s);
        driver.answer(Answer::yes);
        driver.expect_dialog("bon_dr");
        form.click("comm_zap2");
    });
    const auto sale = only<Faktury>();
    EXPECT_THAT(std::tie(sale.nabywca, sale.wartosc, sale.zaplacono), FieldsAre(7, 342, 200));
    // The series are recorded at the full price of 342, although only 200 was paid.
    EXPECT_EQ(ws.db.sum(&Zaliczki::kwota), 342);
}

TEST_F(CashOperationsForm, APickedPackageIsSoldAtItsOwnPrice)
{
    // Three massages cost 300 separately, so a stored 250 shows that the package price was used.
    add(PakList{.kod_baz = u"SPA"_s, .cenab = 250});
    add(PakPart{.kod_baz = u"SPA"_s, .kod = u"MAS"_s, .ilosc = 3});
    in_form([&](Window form) {
        start_sale(form, series_mode);
        form.fill("pole_ktr", "7");
        driver.expect_dialog("get_pak", [](Window picker) { picker.click("OK"); });
        form.click("Zabieg");
        EXPECT_EQ(form.focused(), u"pole_kwota"_s);
        form.click("comm_zap2");
        EXPECT_EQ(driver.last_message(), u"Kwota wpłaty nie może być większa od ceny pakietu"_s);
        form.type("250");
        driver.answer(Answer::yes);
        driver.expect_dialog("bon_dr");
        form.click("comm_zap2");
    });
    EXPECT_EQ(only<Zaliczki>().kwota, 250);
}

TEST_F(CashOperationsForm, RefundsASeriesOfAClientOnly)
{
    register_prepayment(
        ws, {.klient = 7, .kod = u"MAS"_s, .nazwa = u"Masaż"_s, .ilosc = 10, .kwota = 500, .rozliczono = 4});
    in_form([&](Window form) {
        form.choose("rodzaj", 1);
        form.click("bt_typ");
        form.fill("pole_kontr", "7");
        form.click("ch_ser");
        EXPECT_EQ(driver.last_message(), u"Najpierw wskaż kontrahenta..."_s);
        // The box has to clear itself after the refusal, or the form would look like a series
        // refund with no series behind it.
        EXPECT_FALSE(form.is_checked("ch_ser"));

        // Three more presses bring the contractor kind round to the client, the one a series can
        // be refunded to.
        for (int press = 0; press < 3; ++press)
            form.click("bt_typ");
        form.fill("pole_kontr", "7");
        driver.expect_dialog("old_ser", [](Window list) { list.click("bt_ok"); });
        form.click("ch_ser");
        // Ten bought less four used leaves six, worth 6 * 50 = 300. The amount is locked to that
        // value.
        EXPECT_EQ(form.text("pole_opis"), u"Zwrot przedpłaty za: 6 * Masaż"_s);
        EXPECT_FALSE(form.is_editable("pole_kwota"));
        form.screenshot("kasa_kpw_zwrot");
        driver.expect_dialog("bon_dr");
        form.click("comm_zap2");
    });
    EXPECT_EQ(only<ZalTran>().kwota, 300);
}

TEST_F(CashOperationsForm, ASurchargeTakesNoMoreThanThePickedVoucherHolds)
{
    const Zaliczki voucher = voucher_of(30);
    const Faktury sale = add(Faktury{.rodzaj = u"FR"_s,
                                     .data = today,
                                     .nabywca = 7,
                                     .wartosc = 150,
                                     .zaplacono = 100,
                                     .zlecenie = 512,
                                     .numer_bonu = 2402111111});
    // This form is opened directly, not through in_form, because it needs the document to be
    // settled.
    driver.expect_dialog("kasa_kpw", [&](Window form) {
        EXPECT_EQ(form.text("pole_kwota"), u"50,00"_s);
        form.click("bt_bon");
        EXPECT_EQ(driver.last_message(), u"Opcja dostępna tylko dla płatności bonem..."_s);
        // Money paid after a voucher was picked carries the document's number again, not the voucher's.
        const auto pick = [&] {
            form.choose("gotkart", "bon upominkowy");
            driver.expect_dialog("pok_bon", [](Window picker) { picker.click("bt_ok"); });
            form.click("bt_bon");
        };
        pick();
        form.choose("gotkart", "Gotówka");
        EXPECT_EQ(form.text("pole_nrb"), u"2402111111"_s);
        pick();
        // The document lacks 50 but the voucher holds 30, so 30 is the most that can be taken and
        // the amount that gets saved.
        EXPECT_EQ(form.text("lab_max"), u"Maks.kwota: 30,00 zł"_s);
        form.screenshot("kasa_kpw_doplata");
        form.click("Zapisz i wydrukuj KP");
    });
    rob_kpkw(nullptr, ws, 1, sale);
    EXPECT_EQ(reread(sale).doplata, 30);
    EXPECT_EQ(paid_rest(reread(voucher)), 0);
    EXPECT_EQ(only<OperKas>().nazwa_ktr, u"Wiśniewska Małgorzata"_s);
}

} // namespace
} // namespace hrb
