/*
 * Drives the cash desk's voucher and prepaid series windows against a test salon and checks what
 * they show and what they store. A test puts rows in through the sell helpers, gives the driver a
 * script for a dialog by name, and then calls the function that opens it, since that call returns
 * after the dialog has closed. Replies to questions are queued before the click that asks them.
 * Stored results are read back with reread, because the structs returned by the helpers keep the
 * values of the sale.
 */
#include "cashdocs/ui/series_list.h"
#include "cashdocs/ui/voucher_check.h"
#include "cashdocs/ui/voucher_picker.h"
#include "cashdocs/ui/voucher_print.h"
#include "cashdocs/voucher_care.h"
#include "cashdocs/voucher_merge.h"
#include "cashdocs/voucher_payment.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"
#include "widgets/colours.h"
#include "widgets/grid_header.h"

#include <QHeaderView>

namespace hrb {
namespace {

using testing::ElementsAre;

class VoucherWindows : public SalonTest {
protected:
    VoucherWindows()
    {
        set_letters(u"AD"_s);
        ws.installation.line_adr1 = u"Salon Urody Żaneta"_s;
        add(Klienci{.kod = 7, .imie = u"Małgorzata"_s, .nazwisko = u"Wiśniewska"_s});
        add(Klienci{.kod = 3, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s});
    }

    // The price paid follows from the nominal value and a discount in percent: 100 at 20 gives 80.
    // The clock first moves on one second, so successive vouchers get different registration
    // times. Leaving out termin gives a voucher without an expiry date.
    Zaliczki sell(qint64 number, int klient, Decimal nominal, Decimal discount = 0, QDate termin = {})
    {
        ws.clock.advance(1);
        return issue_voucher(ws, {.klient = klient,
                                  .kwota = discounted(nominal, discount),
                                  .rabat = discount,
                                  .numer_bonu = number,
                                  .termin = termin,
                                  .kwota_nom = nominal});
    }

    // Each series gets client 7 and the same voucher number, so two calls in a test make two
    // series of one sale. kwota pays for all the treatments together: 500 for 10 is 50 each.
    Zaliczki sell_series(const QString& nazwa, int bought, int used, Decimal kwota)
    {
        return register_prepayment(ws, {.klient = 7,
                                        .kod = nazwa.left(3),
                                        .nazwa = nazwa,
                                        .ilosc = bought,
                                        .kwota = kwota,
                                        .rozliczono = used,
                                        .numer_bonu = 2403555555});
    }

    // test_bon returns while its window is still open, unlike the dialogs scripted through
    // expect_dialog. The window is therefore looked up by name and driven from the test body,
    // which closes it at the end.
    Window open_check()
    {
        test_bon(nullptr, ws);
        return driver.window("test_bon");
    }

    Driver driver;
    PrintSpy printed{ws};
};

/// The first row's cell of that column is not cut short.
void expect_shown_whole(const Window& window, const QString& caption)
{
    const GridDriver grid = window.grid("grid");
    // An unknown caption gives -1 here, so callers must name an existing column of a grid with at
    // least one row.
    const int column = static_cast<int>(grid.captions().indexOf(caption));
    const QString text = grid.cell(0, column);
    const auto* view = window.find<QAbstractScrollArea>("grid");
    EXPECT_GE(view->findChild<QHeaderView*>()->sectionSize(column),
              view->fontMetrics().horizontalAdvance(text) + 2 * GridHeader::padding)
        << text.toStdString();
}

TEST_F(VoucherWindows, ThePickerRefusesAnExpiredVoucherAndAsksAboutAStrangers)
{
    sell(2403900001, 3, 100, 20);
    sell(2403100002, 7, 50, 0, today.addDays(-1));
    sell(2403500003, 7, 200, 0, today);
    sell_series(u"Masaż"_s, 5, 0, 500);
    write_off_voucher(ws, sell(2403100004, 7, 10).recno);

    driver.expect_dialog("pok_bon", [&](Window picker) {
        picker.screenshot("pok_bon");
        const GridDriver grid = picker.grid("grid");
        EXPECT_THAT(grid.column("Pozostało"), ElementsAre(u"80,0 / 100,0"_s, u"50,00"_s, u"200,00"_s));
        EXPECT_EQ(grid.colour(1), colours::grey);
        EXPECT_EQ(grid.colour(2), colours::yellow);
        // No row has been clicked yet, so this refusal also shows that the highlight starts on row
        // 1, the first voucher of client 7, not on the stranger's in row 0.
        picker.click("bt_ok");
        EXPECT_EQ(driver.last_message(), u"Bon przeterminowany - nie można go użyć..."_s);

        grid.click_header("Nr.bonu");
        EXPECT_THAT(grid.column("Nr.bonu"), ElementsAre(u"2403-100-002"_s, u"2403-500-003"_s, u"2403-900-001"_s));
        // The order must be numeric: 50, 80, 200 puts the 200 in row 2, while as text "200,00"
        // would come first.
        grid.click_header("Pozostało");
        EXPECT_EQ(grid.cell(2, "Nr.bonu"), u"2403-500-003"_s);

        // No number begins with 2403-8, so there is nothing to confirm. 2403-9 finds the voucher
        // of client 3: the no keeps the picker open, and the yes lets Return choose it.
        picker.type("pole_seek", "2403-8");
        EXPECT_FALSE(picker.is_enabled("bt_ok"));
        picker.type("pole_seek", "2403-9");
        driver.answer(Answer::no);
        picker.click("bt_ok");
        driver.answer(Answer::yes);
        picker.press("pole_seek", Qt::Key_Return);
    });
    EXPECT_EQ(pok_bon(nullptr, ws, 7).value().numer_bonu, 2403900001);

    // The list of the cash desk only shows them.
    driver.expect_dialog("pok_bon", [&](Window list) {
        EXPECT_EQ(list.title(), u"NIEROZLICZONE BONY UPOMINKOWE"_s);
        EXPECT_FALSE(list.is_visible("bt_ok"));
        // In list mode neither a double click nor Return may choose a voucher, so the window stays
        // open and the call returns nothing.
        list.grid("grid").double_click(2);
        list.type("pole_seek", "2403-5");
        list.press("pole_seek", Qt::Key_Return);
        EXPECT_TRUE(list.is_open());
        list.click("bt_esc");
    });
    EXPECT_FALSE(pok_bon(nullptr, ws, 0, VoucherMode::list));
}

TEST_F(VoucherWindows, TheCashDesksListShowsWhoseABearerVoucherIsWithoutCuttingTheName)
{
    add(Klienci{.kod = 281, .imie = u"Agnieszka"_s, .nazwisko = u"Gołębiowska"_s});
    issue_voucher(ws,
                  {.klient = 281, .kwota = 350, .numer_bonu = 2601919357, .okaziciel = flag::yes, .kwota_nom = 350});

    driver.expect_dialog("pok_bon", [&](Window list) {
        EXPECT_EQ(list.grid("grid").cell(0, "Klient"), u"dowolny klient lub [281]  Agnieszka Gołębiowska"_s);
        expect_shown_whole(list, u"Klient"_s);
        list.click("bt_esc");
    });
    pok_bon(nullptr, ws, 0, VoucherMode::list);
}

TEST_F(VoucherWindows, OnlyAnAdministratorIsOfferedOldVouchers)
{
    // The vouchers are one second apart and the count drops from 2 to 1 without the letter A, so
    // the limit for old vouchers lies between these two moments.
    const Moment new_year(QDate(2023, 1, 1));
    for (const Moment moment : {new_year, new_year.plus_seconds(1)})
        issue_voucher(ws, {.time_rej = moment, .kwota = 10});
    EXPECT_EQ(ws.db.count<Zaliczki>(where(vouchers_to_pick(ws))), 2);
    set_letters(u"D"_s);
    EXPECT_EQ(ws.db.count<Zaliczki>(where(vouchers_to_pick(ws))), 1);
}

TEST_F(VoucherWindows, TheWriteOffFollowsTheHighlight)
{
    const Zaliczki first = sell(2403100001, 7, 100);
    const Zaliczki searched = sell(2403200002, 7, 100, 20);
    driver.expect_dialog("pok_bon", [&](Window picker) {
        // Digits without the dashes are found too. The highlight lands on 2403200002, and the
        // write-off must hit that row and leave the first voucher its 100.
        picker.type("pole_seek", "24032");
        driver.answer(Answer::yes);
        picker.click("bt_usun");
    });
    EXPECT_FALSE(pok_bon(nullptr, ws, 7));

    EXPECT_EQ(paid_rest(reread(first)), 100);
    EXPECT_EQ(voucher_rest_text(reread(searched)), u"0,0 / 0,0"_s);
    EXPECT_EQ(reread(searched).user_del, u"ANNA"_s);
}

TEST_F(VoucherWindows, ThePrintStoresItsTextsOnEverySeriesOfTheSale)
{
    sell_series(u"Masaż gorącymi kamieniami"_s, 5, 0, 500);
    const Zaliczki second = sell_series(u"Peeling kawitacyjny"_s, 2, 0, 160);
    // The last day of a month shows how the expiry is counted: three months after 31 August fall
    // back to 30 November, and choice 2, six months, to 29 February of the leap year 2024.
    ws.clock.set(Moment(QDate(2023, 8, 31)));
    driver.expect_dialog("bon_dr", [&](Window dialog) {
        EXPECT_EQ(dialog.text("pole_termin"), u"2023.11.30"_s);
        dialog.choose("opc_termin", 2);
        dialog.fill("pole_kto", "Zofię Kowalską");
        dialog.fill("pole_co", "Z najlepszymi życzeniami urodzinowymi");
        dialog.screenshot("bon_dr");
        dialog.click("bt_druk");
    });
    bon_dr(nullptr, ws, {.numer_bonu = second.numer_bonu, .value = 660, .prezent = true});

    // The dialog was given the shared number and no record, so the texts must reach this second
    // series through that number.
    const Zaliczki stored = reread(second);
    EXPECT_EQ(std::tie(stored.termin, stored.opis_kto, stored.prezent),
              std::tuple(QDate(2024, 2, 29), u"Zofię Kowalską"_s, flag::yes));
    EXPECT_THAT(printed.names(), ElementsAre(u"bon_drk"_s));
    for (const QString& text : {u"2403-555-555"_s, u"2 x Peeling"_s, u"660,00"_s, u"2024.02.29"_s})
        EXPECT_TRUE(printed.text().contains(text)) << text.toStdString();
}

TEST_F(VoucherWindows, ADuplicateOfAVoucherWithoutExpiryNeedsAManager)
{
    sell(2403100001, 3, 70);
    sell(2403100002, 7, 100, 20);
    set_letters(u"S"_s);
    driver.expect_dialog("pok_bon", [&](Window picker) {
        EXPECT_EQ(picker.grid("grid").count(), 1);
        EXPECT_FALSE(picker.is_enabled("bt_usun"));
        driver.expect_dialog("bon_dr", [&](Window dialog) {
            // The duplicate shows the nominal 100, not the 80 paid. The expiry is locked with
            // these rights and this voucher has none, so printing is refused and no report comes
            // out.
            EXPECT_EQ(dialog.text("pole_kwota"), u"100,00"_s);
            EXPECT_FALSE(dialog.is_editable("pole_termin"));
            dialog.click("bt_druk");
            EXPECT_EQ(driver.last_message(), u"Musisz określić termin ważności bonu..."_s);
        });
        picker.click("Drukuj duplikat");
    });
    pok_bon(nullptr, ws, 7, VoucherMode::one);
    EXPECT_TRUE(printed.reports.empty());
}

TEST_F(VoucherWindows, TheCheckShowsTheOrdersThatAVoucherPaid)
{
    sell(2403100001, 3, 70);
    const Zaliczki voucher = sell(2403200002, 7, 1200, 20, today);
    // Order numbers in this text count when a semicolon closes them: 735 and 512 are listed, the
    // date between them is passed over, and the final 73 has no semicolon and stays out.
    ws.db.modify<Zaliczki>(voucher.recno, [](Zaliczki& v) { v.opis = u"  735;  2024.03.01;  512;  73"_s; });
    const Moment opened = ws.clock.now();
    add(Zlecenia{.time_rej = opened,
                 .zlecenie = 735,
                 .wartosc = 229,
                 .data = today,
                 .data_zak = today,
                 .user_rej = u"ANNA"_s,
                 .user_zam = u"OLA"_s});
    add(ZlcOper{.time_rej = opened,
                .zlecenie = 735,
                .pracownik = 4,
                .nazwa = u"Masaż"_s,
                .czas_rstar = opened,
                .ilosc = 2,
                .cenab = 99,
                .rabat = 10});
    add(ZlcPart{.time_rej = opened, .zlecenie = 735, .nazwa = u"Krem"_s, .cenab = 51, .stat_tm = item_kind::goods});
    add(ZlcPart{.time_rej = opened,
                .zlecenie = 735,
                .nazwa = u"Olejek"_s,
                .cenaz = 30,
                .ilosc1 = 0.25_d,
                .ilosc2 = 50,
                .stat_tm = item_kind::material});

    const Window check = open_check();
    check.type("pole_seek", "2403-2");
    check.screenshot("test_bon");
    EXPECT_TRUE(check.fits_screen());
    EXPECT_THAT(check.grid("l_zl").rows(), ElementsAre(u"735|2024.03.14|ANNA|2024.03.14|OLA|229,00"_s, u"512|||||"_s));
    // A service line is quantity times price less the discount, rounded to a whole amount: 2 * 99
    // = 198, less 10 percent 178.2, shown as 178,00. Goods share this grid, and 178 + 51 makes the
    // order's 229.
    EXPECT_THAT(check.grid("r_u").rows(), ElementsAre(u"2 x Masaż|178,00|4|10:00:02|"_s, u"Krem|51,00|0|towar|"_s));
    EXPECT_THAT(check.grid("r_m").rows(), ElementsAre(u"Olejek|7,50|0|50|0,25"_s));

    check.type("pole_seek", "9");
    EXPECT_EQ(check.text("pole_numer"), QString());
    EXPECT_EQ(check.grid("r_u").count(), 0);
    EXPECT_FALSE(check.is_visible("bt_usun"));
    check.close();
}

TEST_F(VoucherWindows, TheCheckChangesTheExpiryAndTheOwner)
{
    const Zaliczki voucher = sell(2403100001, 7, 100, 0, today);
    const Window check = open_check();
    check.click("zmień");
    check.fill("pole_termin", "2024.12.31");
    check.click("zapisz");
    EXPECT_EQ(reread(voucher).termin, QDate(2024, 12, 31));

    // There is no client 99, so the owner stays 7 after the first round. Each round queues its own
    // yes and opens the field anew with a right click.
    for (const auto& [typed, owner] : {std::pair{"99", 7}, {"3", 3}}) {
        driver.answer(Answer::yes);
        check.right_click("pole_klient");
        check.fill("pole_klient", typed);
        EXPECT_EQ(reread(voucher).klient, owner);
    }
    EXPECT_EQ(check.text("pole_klient_opis"), u"Ewa Nowak"_s);

    set_letters(u"A"_s);
    check.right_click("pole_klient");
    EXPECT_FALSE(check.is_editable("pole_klient"));
    EXPECT_FALSE(check.is_enabled("bt_polacz"));
    check.close();
}

TEST_F(VoucherWindows, VouchersOfOneDiscountMergeIntoWhatIsLeftOfThemNow)
{
    const Zaliczki first = sell(2403100001, 7, 50);
    sell(2403100002, 7, 25.5_d);
    sell(2403100003, 7, 100, 20);
    const Window check = open_check();
    driver.expect_dialog("bon_con", [&](Window dialog) {
        const GridDriver grid = dialog.grid("grid");
        grid.double_click(0);
        dialog.click("bt_polacz");
        grid.double_click(2);
        dialog.click("bt_polacz");
        EXPECT_THAT(driver.take_messages(), ElementsAre(u"Musisz zaznaczyć nierozliczone bony do połączenia..."_s,
                                                        u"Łączone ze sobą bony muszą mieć ten sam rabat..."_s));
        // This takes the mark off the discounted row 2 and leaves row 0 marked, so the next double
        // click completes a pair with equal discounts and the button turns green.
        dialog.click("<>");
        grid.double_click(1);
        dialog.screenshot("bon_con");
        EXPECT_EQ(dialog.colour("bt_polacz"), colours::green);

        // Another workstation spends 10 of the first voucher while the dialog is open. The merge
        // must use the stored rests, 40 + 25.50 = 65.50, and not the 75.50 that was marked.
        EXPECT_TRUE(debit_voucher(*other_workstation(), {first.numer_bonu, 10, 512}).accepted());
        driver.answer(Answer::yes);
        dialog.click("bt_polacz");
    });
    check.click("bt_polacz");

    EXPECT_THAT(check.grid("grid").column("Pozostało"), ElementsAre(u"80,0 / 100,0"_s, u"65,50"_s));
    const Zaliczki merged = ws.db.all<Zaliczki>().back();
    EXPECT_EQ(check.text("pole_numer"), voucher_number_text(merged.numer_bonu));
    EXPECT_EQ(merged.nazwa, u"2403100001 2403100002"_s);
    EXPECT_EQ(reread(first).opis, u"  512;  przekszt.w bon: %1"_s.arg(merged.numer_bonu));
    check.close();
}

TEST_F(VoucherWindows, AMergeIsWholeAndHappensOnce)
{
    // These copies keep the state of the sale. After the first merge they are out of date, and the
    // second call, like a desk that marked them earlier, must notice that and decline.
    const std::vector marked{sell(1, 7, 40), sell(2, 7, 25)};
    expect_all_or_nothing([&] { EXPECT_TRUE(merge_vouchers(ws, 7, marked)); });
    EXPECT_FALSE(merge_vouchers(*other_workstation(), 7, marked));
}

TEST_F(VoucherWindows, OnlySeriesWithTreatmentsLeftAreOfferedForARefund)
{
    sell_series(u"Peeling kawitacyjny"_s, 2, 2, 160);
    // Both treatments are used up, so a message appears instead of the list and no dialog script
    // is needed.
    EXPECT_FALSE(old_ser(nullptr, ws, 7, SeriesMode::refund));
    EXPECT_EQ(driver.last_title(), u"Nie da rady"_s);

    const Zaliczki open = sell_series(u"Masaż gorącymi kamieniami"_s, 10, 4, 500);
    driver.expect_dialog("old_ser", [](Window list) { list.click("Potwierdź"); });
    EXPECT_EQ(old_ser(nullptr, ws, 7, SeriesMode::refund).value().recno, open.recno);
}

TEST_F(VoucherWindows, AManagerCorrectsASeries)
{
    sell(2403100001, 7, 50);
    sell_series(u"Peeling kawitacyjny"_s, 2, 2, 160);
    const Zaliczki series = sell_series(u"Masaż gorącymi kamieniami"_s, 10, 4, 500);
    driver.expect_dialog("old_ser", [&](Window list) {
        EXPECT_FALSE(list.is_enabled("Zmień"));
        list.grid("grid").click(1);
        list.screenshot("old_ser");
        // The voucher of 50 is not a series and stays out: 160 + 500 = 660. Six of ten treatments
        // at 50 are left, which makes 300.
        EXPECT_EQ(list.text("pole_razem"), u"660,00"_s);
        EXPECT_EQ(list.text("pole_razem_poz"), u"300,00"_s);
        list.click("Zmień");
        // pole_poz takes the treatments left, while the row stores those used. 11 is more than the
        // 10 bought; the 2 then gives 10 - 2 = 8.
        for (const char* left : {"11", "2"}) {
            list.fill("pole_poz", left);
            list.click("Zapisz zmiany");
        }
    });
    EXPECT_FALSE(old_ser(nullptr, ws, 7));
    EXPECT_EQ(reread(series).rozliczono, 8);
}

TEST_F(VoucherWindows, TheSeriesListShowsTheOrdersThatUsedTheSeries)
{
    register_prepayment(ws, {.klient = 7,
                             .kod = u"MAS"_s,
                             .nazwa = u"Masaż klasyczny"_s,
                             .ilosc = 5,
                             .kwota = 720,
                             .rozliczono = 4,
                             .opis = u"  27223;  29212;  29425;  29831;"_s,
                             .numer_bonu = 2403555555});
    driver.expect_dialog("old_ser", [&](Window list) {
        expect_shown_whole(list, {});
        list.click("Rezygnacja");
    });
    old_ser(nullptr, ws, 7);
}

} // namespace
} // namespace hrb
