/*
 * Drives the windows for exchanging data with a head office and for cleaning up afterwards. What
 * the transfer program confirms or delivers is set by the SQL given to install_program, so a test
 * chooses the outcome before it clicks. Answers to questions are likewise set before the click
 * that asks them. Results are read from messages, window titles, the database and the recorded
 * navigation.
 */
#include "reports/transfer_fixture.h"

#include "data/exclusive_use.h"
#include "data/secrets.h"
#include "reports/ui/clean_up_panel.h"
#include "reports/ui/exchange.h"
#include "reports/ui/transfer_options.h"
#include "support/driver.h"
#include "support/recording_navigator.h"

namespace hrb {
namespace {

class ExchangeWindowsTest : public TransferTest {
protected:
    // A year is older than the limits of both the schedule's cleaning and the purge tested here.
    void add_old_visit()
    {
        add(Zlecenia{.time_rej = Moment(today.addYears(-1))});
        add(Schedul{.data = today.addYears(-1)});
    }

    // The end of the program is a request to the navigator, which records it, so the test goes on
    // and can ask.
    bool has_ended() { return navigator().last<go::EndOfWork>().has_value(); }

    Driver driver;
};

TEST_F(ExchangeWindowsTest, SavingTheSettingsProtectsEvenAnUntouchedPassword)
{
    // Plain text set in memory; the form below never touches its field, yet saving must protect
    // it.
    ws.transfer.trans_haslo = u"jawne hasło"_s;
    driver.expect_dialog("trans_opc", [](Window form) {
        form.fill("pole_typ", "i");
        form.fill("pole_serwer", "centrala");
        form.screenshot("trans_opc");
        form.click("Zapisz");
    });
    trans_opc(nullptr, ws);

    // Read afresh from the database, so that the check does not rest on the settings in memory.
    // The type typed as a small i is stored as a capital.
    TransferSettings stored;
    ASSERT_TRUE(ws.load(stored));
    EXPECT_EQ(stored.trans_typ + stored.trans_serwer, u"Icentrala"_s);
    EXPECT_TRUE(is_protected(stored.trans_haslo));
    EXPECT_EQ(reveal(stored.trans_haslo, ws.sys_dir), u"jawne hasło"_s);
}

TEST_F(ExchangeWindowsTest, SendingContractorsSaysHowItWent)
{
    send_contractors(nullptr, ws);
    // Taking the messages also empties the list, so the second attempt is checked on its own.
    EXPECT_EQ(driver.take_messages(), QStringList({u"Brak programu komunikacyjnego: "_s + transfer_program(ws),
                                                   u"Nie udał się transfer danych..."_s}));
    EXPECT_EQ(driver.last_title(), u"Wykonano: 0"_s);

    install_program(confirm_all);
    send_contractors(nullptr, ws);
    EXPECT_EQ(driver.take_messages(), QStringList{u"Gotowe..."_s});
    EXPECT_EQ(driver.last_title(), u"Wykonano: KTR"_s);
}

TEST_F(ExchangeWindowsTest, CleanUpNeedsAWholeTransferAnEmptySalonAndAYes)
{
    add_old_visit();
    CleanUpPanel panel(ws);
    const Window window = driver.show(panel);

    // With OPK alone confirmed, the system's cleaning stops at the title, which sets what was
    // confirmed against what was sent. The schedule's cleaning fails as well, since its own
    // transfer is not confirmed.
    install_program(confirm_all + u" AND typ_trn = 'OPK'"_s);
    window.click("Oczyść system");
    EXPECT_EQ(driver.last_title(), u"[SCHOBROPK/OPK] - Nic z tego..."_s);
    window.click("Oczyść grafik");
    EXPECT_TRUE(driver.last_message().startsWith(u"Nie udał się transfer danych grafika"));

    // From here the transfer succeeds, and what stops the cleaning is first the other workstation
    // and then the answer. The block ends the other's presence before the question can be reached.
    install_program(confirm_all);
    {
        const auto other = other_workstation();
        const Presence at_work(*other);
        window.click("Oczyść grafik");
        EXPECT_TRUE(driver.last_message().startsWith(u"Nie mogę otworzyć bazy w trybie czyszczenia"));
    }
    driver.answer(Answer::no);
    window.click("Oczyść grafik");
    // Two weeks before 14 March 2024, a leap year.
    EXPECT_TRUE(driver.last_message().endsWith(u"do dnia: 2024.02.29?"));
    EXPECT_TRUE(ws.db.exists<Schedul>());

    driver.answer(Answer::yes);
    window.click("Oczyść system");
    EXPECT_EQ(driver.last_message(), u"Gotowe..."_s);
    EXPECT_FALSE(ws.db.exists<Schedul>());

    // The panel already on the screen follows the change of rights.
    set_letters(u"K"_s);
    EXPECT_FALSE(window.is_visible("bt_cs"));
}

TEST_F(ExchangeWindowsTest, PurgeShowsItsDateFirstAndEndsTheProgram)
{
    add_old_visit();
    CleanUpPanel panel(ws);
    const Window window = driver.show(panel);
    EXPECT_FALSE(window.is_visible("pole_data"));
    // The first right click only brings up the date field; the later ones act on the date in it.
    window.right_click("bt_cs");

    window.fill("pole_data", "2024.13.01");
    window.right_click("bt_cs");
    window.fill("pole_data", "2024.01.01");
    driver.answer(Answer::no);
    window.right_click("bt_cs");
    // Covers both attempts above, the one with a thirteenth month and the one answered with No.
    EXPECT_TRUE(ws.db.exists<Zlecenia>() && !has_ended());

    driver.answer(Answer::yes);
    window.right_click("bt_cs");
    EXPECT_TRUE(!ws.db.exists<Zlecenia>() && has_ended());
}

TEST_F(ExchangeWindowsTest, AHeadOfficeImportsAndEnds)
{
    ws.transfer.trans_typ = transfer_mode::head_office;
    install_program(u"INSERT INTO KTR_READ (kod, typ_ktr, nazwa) VALUES (5, 'O', '$7 $8')"_s);
    CleanUpPanel panel(ws);

    driver.answer(Answer::yes);
    driver.show(panel).click("Importuj dane");

    EXPECT_EQ(only<Klienci>().nazwa, u"I ALL"_s);
    EXPECT_TRUE(QFile::exists(ws.path(u"inde.hrb")));
    EXPECT_TRUE(has_ended());
}

} // namespace
} // namespace hrb
