/*
 * Drives the goods page and the dialogs behind its buttons, then compares the catalogue, the stock
 * and the printouts with worked amounts. The base fixture has already bought ten tubes of dye at
 * 20, and the page opens with that dye as its current item. Dialogs are scripted before the click
 * that opens them, and yes-or-no questions are answered before the click that asks them. Some
 * tests change rows behind the page, directly or from another workstation, to see whether it
 * notices.
 */
#include "common/warehouses.h"
#include "data/secrets.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "warehouse/ui/goods_page.h"
#include "warehouse_fixture.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Goods : public WarehouseTest {
protected:
    // The body runs after the members are built, so the letters are set when the page is already
    // on show. The page has to follow letters that change under it, which the tests for managers
    // and for the rebuild use again.
    Goods() { set_letters(u"AD"_s); }

    GridDriver items() { return page.grid("grid_kat"); }
    GridDriver stock() { return page.grid("grid_stn"); }

    void open(const char* button, const char* dialog, const Driver::Script& script)
    {
        driver.expect_dialog(dialog, script);
        page.click(button);
    }

    // The order of these three matters: showing the widget needs the driver, and the page window
    // needs both. The base class has stocked the warehouse before any of them is built.
    Driver driver;
    GoodsPage widget{ws};
    Window page = driver.show(widget);
};

TEST_F(Goods, ANewItemBeginsLikeTheCurrentOneAndARefusedSaveKeepsWhatWasTyped)
{
    page.click("Nowy");
    // The next free index after 1 and 2.
    EXPECT_EQ(page.text("pole_indeks"), u"0000-0003"_s);
    EXPECT_EQ(stock().count(), 0);
    page.fill("pole_nazwa", "Farba 8/0");
    page.fill("pole_cenab", "12,30");
    page.screenshot("magazyn");
    // Index 2 belongs to the shampoo, so this save must be refused; so must the empty index after
    // it.
    page.fill("pole_indeks", "00000002");
    page.click("Zapisz");
    EXPECT_EQ(driver.last_title(), u"Ten indeks już istnieje"_s);
    page.fill("pole_indeks", "");
    page.click("Zapisz");
    EXPECT_EQ(driver.last_title(), u"Pozycja musi mieć indeks"_s);
    page.screenshot("magazyn_bez_indeksu");
    // The new item is already a row with index 3 before it is first saved, and the two refused
    // saves have not changed that.
    EXPECT_EQ(ws.db.all<Katalog>().back().indeks, 3);

    page.fill("pole_indeks", "00000120");
    fail_writes();
    page.click("Zapisz");
    EXPECT_THAT(driver.take_errors(), SizeIs(1));
    fail_writes(false);
    page.click("Zapisz");

    // Symbol, kind and supplier come from the dye that was current. The net price follows from the
    // typed gross one: 12.30 / 1.23 = 10.
    const Katalog saved = ws.db.all<Katalog>().back();
    EXPECT_EQ(std::tuple(saved.indeks, saved.nazwa, saved.oznaczenie, saved.stat_tm, saved.dostawca, saved.cenas),
              std::tuple(120, u"Farba 8/0", dye.oznaczenie, item_kind::material, 4, 10_d));
    EXPECT_EQ(items().current("Indeks"), u"120"_s);
    EXPECT_FALSE(page.is_enabled("Zapisz"));
}

TEST_F(Goods, EditingKeepsAUsedIndexAndIsDroppedByAClickInTheList)
{
    // A rate that is not a plain percentage. The edit and save at the end of the test, with
    // nothing typed, must not replace it.
    ws.db.modify<Katalog>(dye.recno, [](Katalog& row) { row.vat = vat_not_subject; });
    page.click("Edycja");
    // The dye has a receipt to its name, so its index may no longer change.
    EXPECT_FALSE(page.is_editable("pole_indeks"));
    page.fill("pole_nazwa", "Inna");
    // Clicking a row, even that of the item being edited, throws the unsaved name away.
    items().click(0);
    EXPECT_EQ(page.text("pole_nazwa"), dye.nazwa);

    page.click("Edycja");
    page.click("Zapisz");
    EXPECT_EQ(reread(dye).vat, vat_not_subject);
}

TEST_F(Goods, OfTwoItemsWithOneIndexTheFirstIsSavedWithAWarningAndTheSecondMustChangeIt)
{
    // This makes two rows with index 2. The shampoo, entered first, may be saved with a count of
    // the repeats, while the later wax is refused.
    add(Katalog{.indeks = shampoo.indeks, .nazwa = u"Wosk"_s, .oznaczenie = u"WO"_s});
    for (const auto& [symbol, title] :
         {std::pair("SZ-250", u"Ilość powtórzeń: 1"_s), std::pair("WO", u"Ten indeks już istnieje"_s)}) {
        // The wax was added behind the page, so the list must be read again before it can be
        // clicked.
        widget.refresh();
        items().click(symbol);
        page.click("Edycja");
        page.click("Zapisz");
        EXPECT_EQ(driver.last_title(), title);
    }
}

TEST_F(Goods, OnlyAManagerArchivesAndAnAbandonedItemIsDeleted)
{
    set_letters(u"S"_s);
    EXPECT_FALSE(page.is_enabled("Edycja"));
    page.click("Usuń");
    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr("dyspozytora"));

    set_letters(u"D"_s);
    // Queued before the click, because the question comes up while the click is being handled.
    driver.answer(Answer::yes);
    page.click("Usuń");
    EXPECT_EQ(page.text("bt_usun"), u"Przywróć"_s);
    page.click("ukryj archiwalne");
    EXPECT_THAT(items().column("Nazwa"), ElementsAre(shampoo.nazwa));

    // Unlike the dye, which was archived and can be brought back, a new item that is given up is
    // really deleted: two rows remain, the archived dye and the shampoo.
    page.click("Nowy");
    driver.answer(Answer::yes);
    page.click("Usuń");
    EXPECT_EQ(ws.db.count<Katalog>(), 2);
}

TEST_F(Goods, WithoutACurrentItemItsButtonsDoNothing)
{
    // After this click no item is current, although the catalogue is not empty.
    page.click("P");
    for (const char* button : {"Edycja", "Usuń", "PW", "RW", "MM", "Zamówienie"})
        page.click(button);
    EXPECT_THAT(driver.messages(), SizeIs(0));
    EXPECT_FALSE(page.is_enabled("Zapisz"));
}

TEST_F(Goods, AReceiptStaysOpenUntilItIsPostedAndTheNextItemJoinsItsDocument)
{
    open("PW", "zak", [&](Window zak) {
        zak.fill("pole_dokument", "FV 20/2024");
        // No quantity has been given, so the receipt is not posted and the focus moves to the
        // first quantity field.
        zak.click("Zapisz");
        EXPECT_EQ(zak.focused(), u"pole_ilosc1"_s);
        // Entered in the second unit: 150 ml at 60 ml a tube is 2.5 tubes. With the 600 ml already
        // there the stock becomes 750 ml.
        zak.fill("pole_ilosc2", "150");
        zak.screenshot("zak");
        fail_writes();
        zak.click("Zapisz");
        EXPECT_THAT(driver.take_errors(), SizeIs(1));
        fail_writes(false);
        zak.click("Zapisz");
    });
    EXPECT_EQ(stock().cell(0, "ml ks."), u"750"_s);

    page.click(">");
    open("PW", "zak", [](Window zak) {
        // The document number is not typed again, since the dialog carries it over from the
        // previous receipt.
        zak.type("2");
        zak.click("Zapisz");
    });
    // One header holds both receipts: 2.5 tubes at 20 and 2 bottles at 25 make 50 + 50 = 100.
    EXPECT_EQ(ws.db.all<Rejestr>().back().wart_z, 100);
}

TEST_F(Goods, GoodsAreTransferredAndIssued)
{
    open("MM", "rob_mm", [&](Window form) {
        form.fill("pole_ilosc1", "4");
        // The first entry is no valid target and is refused with the form left open; the second is
        // accepted.
        form.choose("com_mag", 0);
        form.click("Zapisz");
        EXPECT_EQ(driver.last_title(), u"Niezdefiniowany numer magazynu"_s);
        form.choose("com_mag", 1);
        form.screenshot("rob_mm");
        form.click("Zapisz");
    });
    open("RW", "wydania", [](Window form) {
        form.fill("pole_ilosc1", "1");
        form.choose("com_kat", "Inne");
        form.screenshot("wydania");
        form.click("Zapisz");
    });
    // Ten tubes less 4 transferred and 1 issued leave 5 in the first warehouse, and the 4 are in
    // the other.
    EXPECT_THAT(stock().column("tuba dysp."), ElementsAre(u"5"_s, u"4"_s));
    EXPECT_EQ(ws.db.all<Obroty>().back().kontrahent, 5);
}

TEST_F(Goods, TheHistoryShowsBothUnitsAndPrintsTheWarehouseShown)
{
    zap_mm(ws, entry(0.1238_d), u"02"_s);
    const PrintSpy prints(ws);
    driver.expect_dialog("obroty", [&](Window history) {
        // 0.1238 of a tube at 60 ml is 7.428 ml. The quantity column shows it cut to 7,42 and the
        // balance column rounded to 7,43, so the two must not share one format.
        EXPECT_EQ(history.grid("grid_obr").current("Il.ml"), u"7,42"_s);
        EXPECT_EQ(history.grid("grid_obr").current("St.po op.2"), u"7,43"_s);
        history.click("Zmień układ");
        EXPECT_THAT(history.text("pole_zapis").toStdString(), HasSubstr("Dokument: [01-02] FV 12/2024 z dnia"));
        EXPECT_TRUE(history.fits_screen());
        history.screenshot("obroty");
        // From here on the history is limited to warehouse 02, and the printout has to obey that:
        // the purchase from Hurtownia, booked in 01, must be missing from it.
        history.click("Pokaż jeden magazyn");
        EXPECT_THAT(history.grid("grid_obr").column("Magazyn"), ElementsAre(u"02"_s));
        history.click("Wydrukuj historię");
        driver.expect_dialog("pok_zuz");
        history.click("Struktura zużycia");
    });
    page.right_click("lab_tm");
    EXPECT_THAT(prints.text().toStdString(), HasSubstr("[01-02] FV 12/2024"));
    EXPECT_THAT(prints.text().toStdString(), Not(HasSubstr("Hurtownia")));
}

TEST_F(Goods, AVeryLongHistoryCanBePrintedForThePeriodOnly)
{
    // The thousand rows go in under one transaction. They are dated a year back, so a printout
    // limited to the period must leave them out.
    Transaction transaction(ws.db);
    for (int line = 0; line < 1000; ++line)
        add(Obroty{.indeks = dye.indeks, .dokument = u"stary"_s, .data = today.addYears(-1)});
    transaction.commit();

    const PrintSpy prints(ws);
    driver.expect_dialog("obroty", [&](Window history) {
        // Answers the question that so long a history raises when printed; yes limits the printout
        // to the period.
        driver.answer(Answer::yes);
        history.click("Wydrukuj historię");
    });
    page.right_click("lab_tm");
    EXPECT_THAT(prints.text().toStdString(), AllOf(HasSubstr("FV 12/2024"), Not(HasSubstr("stary"))));
}

TEST_F(Goods, AnInvoiceIsEnteredFromTheArchiveAndShownThere)
{
    open("PZ + Archiwum", "pok_arch", [&](Window archive) {
        driver.expect_dialog("faktura_pz", [&](Window invoice) {
            invoice.type("4");
            invoice.press(Qt::Key_Return);
            invoice.type("FV 21/2024");
            // The finder opens once per line, so it is announced twice: here for the button and
            // below for the Enter that ends the first line's price.
            driver.expect_dialog("znajdz_tow", [](Window finder) { finder.grid("grid_kat").double_click("SZ-250"); });
            invoice.click("Dodaj pozycję");
            invoice.type("6");
            invoice.press(Qt::Key_Return);
            invoice.type("20,5");
            driver.expect_dialog("znajdz_tow", [](Window finder) { finder.grid("grid_kat").double_click("FA-743"); });
            invoice.press(Qt::Key_Return);
            // No price is typed for the dye, so the one proposed, 20, stands: 0.5 at 20 gives
            // 10,00, next to 6 at 20,5 giving 123,00.
            invoice.type("0,5");
            invoice.screenshot("faktura_pz");
            invoice.click("Zapisz");
        });
        archive.click("bt_faktura");
        driver.expect_dialog("pok_dok", [&](Window document) {
            EXPECT_THAT(document.grid("grid_poz").column("Wartość"), ElementsAre(u"123,00"_s, u"10,00"_s));
        });
        archive.click("Pokaż dokument");
    });
}

TEST_F(Goods, AStocktakeOvertakenByAMovementIsShownAgainBeforeItIsPosted)
{
    open("Remanent", "rem_rob", [&](Window stocktake) {
        stocktake.grid("grid_rem").edit("FA-743", "Policzono", "0");
        // Another workstation issues a tube while the sheet still counts on 10. The first approval
        // must therefore post nothing and show the difference anew as 0 - 9 = -9; only the second
        // one posts.
        zap_roz(*other_workstation(), entry(1, 0, stock_document::issue, 1));
        driver.answer(Answer::yes);
        stocktake.click("Zatwierdź remanent");
        EXPECT_EQ(card(dye).stan, 9);
        EXPECT_EQ(stocktake.grid("grid_rem").current("Różnica"), u"-9"_s);

        driver.answer(Answer::yes);
        stocktake.click("Zatwierdź remanent");
    });
    EXPECT_EQ(stock().cell(0, "tuba ks."), u"0"_s);
}

TEST_F(Goods, AnOrderToTheSupplierIsKeptAndPrinted)
{
    const PrintSpy prints(ws);
    open("Zamówienie", "zamow", [](Window order) {
        order.grid("grid_zam").edit("FA-743", "Zamówiono", "12");
        order.click("Drukuj zamówienie");
    });
    EXPECT_EQ(reread(dye).zamowiono, 12);
    EXPECT_THAT(prints.text().toStdString(), HasSubstr("FA-743 | 12 | tuba"));

    // Moves on to the shampoo, which has no supplier, so a message appears in place of the order
    // dialog.
    page.click(">");
    page.click("Zamówienie");
    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr("nie wiem u kogo"));
}

TEST_F(Goods, RenamedWarehousesAreSavedAndShown)
{
    open("bt_nazwy", "mag_name", [](Window names) {
        names.fill("stm_1", "Zaplecze");
        names.click("Gotowe");
    });
    EXPECT_EQ(stock().cell(0, "Nazwa mag."), u"Zaplecze"_s);
    // Loaded into a fresh object, so the name has to come from what was stored and not from the
    // page's own copy.
    WarehouseSettings stored;
    ws.load(stored);
    EXPECT_EQ(warehouse_name(stored, u"01"_s), u"Zaplecze"_s);
}

TEST_F(Goods, TheRebuildNeedsAnAdministratorsPhraseAndShowsItsChangesFirst)
{
    ws.installation.stock_rebuild_phrase = hash_code(u"odbuduj"_s);
    // Falsifies the card: the movements still add up to 10.
    ws.db.modify<Magazyn>(card(dye).recno, [](Magazyn& row) { row.stan = 3; });
    set_letters(u"D"_s);
    // With the letter D alone nothing may open, so no dialog is announced for this click.
    page.right_click("bt_nazwy");

    set_letters(u"A"_s);
    driver.expect_dialog("tak_nie", [](Window prompt) {
        prompt.type("odbuduj");
        prompt.press(Qt::Key_Return);
    });
    // The prompt and this window come from the same right click, so both scripts are in place
    // before it.
    driver.expect_dialog("rest_mag", [&](Window special) {
        // The fixture's purchase: 10 tubes at 20.
        EXPECT_EQ(special.grid("grid_sumy").cell("PZ", 3), u"200,00"_s);
        driver.expect_dialog("rest_mag_zmiany", [&](Window changes) {
            EXPECT_THAT(changes.grid("grid_zmiany").column(4), ElementsAre(u"10,000"_s));
            changes.screenshot("rest_mag_zmiany");
            driver.answer(Answer::yes);
            changes.click("Odbuduj");
        });
        special.click("Odbuduj magazyn wg historii");
    });
    page.right_click("bt_nazwy");
    EXPECT_EQ(card(dye).stan, 10);
}

} // namespace
} // namespace hrb
