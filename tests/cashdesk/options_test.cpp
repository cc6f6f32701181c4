/*
 * Covers the options page, the check of a second data folder and the moving of orders to another
 * date from a list file. Settings live both in the workstation's memory and in storage, and a
 * second workstation can change the stored ones, so the tests read them back afresh. The redating
 * test needs a paid order and computed opening balances before the list is run.
 */
#include "cashdesk/cash_day.h"
#include "cashdesk/desk_payment.h"
#include "cashdesk/redating.h"
#include "cashdesk/ui/options_page.h"
#include "desk_fixture.h"
#include "platform/files.h"
#include "support/damage.h"
#include "support/driver.h"
#include "support/recording_navigator.h"

#include <QFileInfo>

namespace hrb {
namespace {

class OptionsTest : public DeskTest {
protected:
    // Loads the settings again instead of looking at ws.desk, so that only what was really saved
    // counts.
    DeskSettings stored()
    {
        DeskSettings desk;
        ws.load(desk);
        return desk;
    }

    static void write_list(QByteArrayView content)
    {
        make_folder(QFileInfo(redating_file()).path());
        replace_file(redating_file(), content);
    }

    Driver driver;
};

TEST_F(OptionsTest, SavingWritesWhatWasTypedAndLeavesWhatMovedOnMeanwhile)
{
    ws.save(ws.desk, DeskSettings{.std_nip = u"586-000-11-22"_s});
    OptionsPage page(ws);
    const Window window = driver.show(page);
    // This kind of printer needs a printer named as well, so the first save is refused until the
    // name is typed below.
    window.choose("opc_fisk", "Posnet Thermal lub zgodna");
    window.click("bt_zapisz");
    EXPECT_EQ(driver.last_message(), u"Wybierz drukarkę fiskalną."_s);

    window.find<QComboBox>("std_dr_fisk")->setEditText(u"Posnet"_s);
    window.check("std_vat");
    window.fill("num_kp2", "500");
    // The counter and the text below change after the page was first shown. Saving must write the
    // typed 500 but leave the receipt number at 12, since nobody typed into that field.
    set_last_number(ws.db, num_fr, 12);
    // The page shows only the options that something here reads; the others stay as the file holds them.
    const auto other = other_workstation();
    DeskSettings changed = other->desk;
    changed.std_tekst = u"Usługa fryzjerska wg zlecenia: "_s;
    other->save(other->desk, changed);
    page.refresh();
    window.click("bt_zapisz");
    EXPECT_EQ(stored().std_fisk, 1);
    // The box works the other way round from its flag: ticking it stores no.
    EXPECT_EQ(stored().std_vat, flag::no);
    EXPECT_EQ(stored().std_nip, u"586-000-11-22"_s);
    EXPECT_EQ(stored().std_tekst, u"Usługa fryzjerska wg zlecenia: "_s);
    EXPECT_EQ(last_number(ws.db, num_kp(2)), 500);
    EXPECT_EQ(last_number(ws.db, num_fr), 12);

    window.choose("opc_fisk", "niezależna kasa fiskalna");
    // A typed 0 is a real value, unlike an untouched field, and sets the counter back from 12 to
    // 0.
    window.fill("num_fr", "0");
    driver.answer(Answer::yes);
    window.click("bt_zapisz");
    EXPECT_EQ(std::pair(stored().std_fisk, stored().std_bbe), std::pair(0, 1));
    EXPECT_EQ(last_number(ws.db, num_fr), 0);
}

TEST_F(OptionsTest, ASecondFolderMustHoldReadableTables)
{
    const QString folder = home.filePath(u"wspolne"_s);
    const DeskSettings edited{.std_pth_ktr = folder};
    make_folder(folder);
    EXPECT_EQ(check_options(ws, edited), OptionsFault::no_second_container);
    replace_file(container_file(folder), "to nie jest baza danych");
    EXPECT_EQ(check_options(ws, edited), OptionsFault::no_second_container);
    QFile::remove(container_file(folder));
    // Each set of foreign files must be refused and left byte for byte as it was, so the check may
    // not create, repair or convert anything in the folder.
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        foreign.lay_in(folder);
        EXPECT_EQ(check_options(ws, edited), OptionsFault::no_second_container) << foreign.what;
        for (const auto& [name, bytes] : foreign.files)
            EXPECT_EQ(read_file(folder + u'/' + name), bytes) << foreign.what << ", " << name.toStdString();
    }
    ForeignFiles{}.lay_in(folder);
    make_data_folder(folder);
    EXPECT_EQ(check_options(ws, edited), OptionsFault::none);
}

TEST_F(OptionsTest, OptionsAreForManagersAndTheTransferForItsOwnLogin)
{
    OptionsPage page(ws);
    const Window window = driver.show(page);
    EXPECT_FALSE(window.is_visible("bt_trn"));
    // This login reaches the transfer but can neither save nor import, so the one right does not
    // bring the other.
    ws.user.set({.has_user = u"VVVV"_s, .has_status = u"QOP"_s});
    page.refresh();
    EXPECT_FALSE(window.is_enabled("bt_zapisz"));
    EXPECT_FALSE(window.is_enabled("bt_import"));
    window.click("bt_trn");
    EXPECT_TRUE(navigator().last<go::TransferOptions>());
}

TEST_F(OptionsTest, RedatingMovesAnOrderWithAllThatPointsToItAndOnlyThenErasesTheList)
{
    const QDate earlier(2024, 2, 28);
    // A balance row before the target date makes ref_st_kas lay out the days up to today. Redating
    // must then correct days that already have balances.
    add(StanKas{.kasa = 1, .data = earlier.addDays(-1)});
    ref_st_kas(ws);
    const Zlecenia order = hand_over({service(100)}, {item(item_kind::goods, 50)});
    ASSERT_TRUE(pay_waiting_order(ws, order, {.shares = {{PaymentKind::cash, 150}}}).receipt);

    // The first line is good and the second has an unreadable date. The whole list is refused with
    // the number of the bad line, and the order from the good line stays on today.
    write_list("1;1;1;2024.02.28;9\n1;1;1;28 lutego;9\n");
    EXPECT_EQ(redate_orders(ws).line, 2);
    EXPECT_EQ(reread(order).data, today);

    // This list has a heading, Windows line ends and two ways of writing a date. Order 77 does not
    // exist; it is counted as unknown and does not stop the rest.
    write_list("kasa;kp;zlecenie;data;osoba\r\n1;1;1;20240228;9\r\n1;2;77;2024-02-28;9\r\n");
    Redating result;
    expect_all_or_nothing([&] { result = redate_orders(ws); });
    EXPECT_EQ(std::pair(result.moved, result.unknown), std::pair(1, 1));
    EXPECT_FALSE(QFile::exists(redating_file()));

    const Zlecenia moved = reread(order);
    // The date changes but the time of day stays. Lines, receipt and journal must take the same
    // new time, because they are tied to the order by it.
    EXPECT_EQ(moved.time_rej, Moment(earlier, order.time_rej.time()));
    EXPECT_EQ(moved.miesiac, 2);
    // The last column of the list, 9, replaces employee 2 on the lines.
    EXPECT_EQ(service_lines(ws.db, moved).at(0).pracownik, 9);
    EXPECT_EQ(material_lines(ws.db, moved).at(0).pracownik, 9);
    EXPECT_EQ(only<Faktury>().z_dnia, moved.time_rej);
    EXPECT_EQ(only<Obroty>().time_rej, moved.time_rej);
    EXPECT_EQ(cash_day(ws.db, 1, earlier).closing(), 150);
    EXPECT_EQ(cash_day(ws.db, 1, earlier.addDays(1)).opening, 150);
    // The 150 now comes in through the opening balance. If the cash row had stayed on today as
    // well, the closing would be 300.
    EXPECT_EQ(cash_day(ws.db, 1, today).closing(), 150);
}

} // namespace
} // namespace hrb
