/*
 * Scripts the windows of the user list and then checks the accounts in the database, the
 * installation settings and the printed text. A test hands the driver a script for a named dialog
 * and then calls the code that opens it; the script works in the window while it is up. A dialog
 * that opens from inside another script is announced in the same way, before the click that brings
 * it up. Saved values are read back from the database, so a change that merely shows on the screen
 * does not pass.
 */
#include "common/ui/help.h"
#include "data/secrets.h"
#include "platform/files.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"
#include "users/accounts.h"
#include "users/installation.h"
#include "users/ui/user_list.h"

namespace hrb {
namespace {

class UserList : public SalonTest {
protected:
    // The script has to be registered before SYS_KODY runs, since that call brings up the window
    // the script is meant for.
    void open(const Driver::Script& script)
    {
        driver.expect_dialog("get_users", script);
        SYS_KODY(nullptr, ws);
    }

    /// Runs `script` behind the administrator password.
    void administer(const Driver::Script& script)
    {
        // The password is stored as KOT and typed as kot, so getting in depends on letter case
        // being ignored.
        set_first_administrator_password(ws, u"KOT"_s);
        open([&](Window list) {
            list.type("kot");
            list.press(Qt::Key_Return);
            script(list);
        });
    }

    Driver driver;
    // Nearly all fields are filled so that a test can tell a field that was kept from one that was
    // blanked or taken from Ewa: etat is 87.5 here and 50 there.
    const Kody olaf = add(Kody{.kod = u"OLAF"_s,
                               .imie = u"Olaf"_s,
                               .nazwisko = u"Brzęczyszczykiewicz"_s,
                               .pasword = u"sekret"_s,
                               .nr_prac = 7,
                               .acc_mod = u"D,K"_s,
                               .kasa = 2,
                               .etat = 87.5_d,
                               .info = u"Kierownik zmiany popołudniowej"_s,
                               .folder = uR"(c:\olaf)"_s,
                               .log_in = ws.clock.now(),
                               .folder_prt = uR"(c:\drukarki)"_s});
    // Ewa is added second but her login sorts before OLAF, so a freshly opened list highlights her
    // row. Her kasa is left out and reads back as 0.
    const Kody ewa = add(Kody{.kod = u"EWA"_s, .imie = u"Ewa"_s, .nazwisko = u"Żak"_s, .acc_mod = u"R"_s, .etat = 50});
};

TEST_F(UserList, TheFirstVisitSetsThePasswordThatEveryWorkstationThenAsksFor)
{
    // The second workstation is created before a password exists, so the checks on it further down
    // show that it learns of a password set elsewhere.
    const auto other = other_workstation();
    // With no password set yet, one SYS_KODY call brings up this dialog and then the list, so both
    // scripts are registered first. The dialog has to survive an empty entry and a mismatch (żuk,
    // żuki) and accept the third attempt.
    driver.expect_dialog("nowe_haslo", [](Window dialog) {
        dialog.click("bt_ok");
        dialog.type("pole_haslo", u"żuk");
        dialog.type("pole_haslo2", u"żuki");
        dialog.screenshot("nowe_haslo");
        dialog.click("bt_ok");
        dialog.type("pole_haslo", u"żuk");
        dialog.type("pole_haslo2", u"żuk");
        dialog.press(Qt::Key_Return);
    });
    open([](Window list) {
        EXPECT_TRUE(list.is_visible("Grid1"));
        EXPECT_EQ(list.text("lab_kto"), u"Ewa Żak"_s) << "the card shows the row that the list highlights";
        EXPECT_EQ(list.text("pole_ident"), u"EWA"_s);
        EXPECT_FALSE(list.is_editable("pole_imie") || list.is_enabled("comm_eras"));
        list.screenshot("get_users_opened");
    });
    // A first password can be set once per installation: the second attempt returns false and żuk
    // stays valid, also when given in capitals.
    EXPECT_FALSE(set_first_administrator_password(*other, u"INNE"_s));
    EXPECT_TRUE(is_administrator_password(*other, u"ŻUK"_s));

    // An empty entry and one without the dot over the z are both wrong, so case is ignored but
    // Polish letters are not reduced to plain ones.
    for (const char* wrong : {"", "zuk"}) {
        open([&](Window list) {
            EXPECT_FALSE(list.is_visible("Grid1") || list.is_visible("bt_dr"));
            list.type(wrong);
            list.screenshot("get_users_locked");
            // Leaving the field counts as an answer just as Enter does, and a wrong one closes the
            // list.
            list.press(Qt::Key_Tab);
            EXPECT_FALSE(list.is_open());
        });
    }

    replace_file(ws.path(InstallationSettings::file), "{");
    // Clears the settings held in memory, so that the password has to come from the file that was
    // just broken.
    other->installation = {};
    EXPECT_THROW(SYS_KODY(nullptr, *other), Failure) << "an unreadable password is not an unset one";
}

TEST_F(UserList, ANewUserNeedsALoginOfTheirOwn)
{
    // An account with an empty login; it must not turn up among the logins compared at the end of
    // the script.
    add(Kody{.imie = u"Nikt"_s});
    administer([&](Window list) {
        list.click("comm_new");
        list.type("ol");
        list.type("pole_imie", u"łucja Aleksandra");
        list.type("pole_stat", "k,r");
        list.type("pole_folder", "c:\\moje pliki");
        // The first save fails on the write and the second succeeds with nothing retyped, so the
        // form has to keep its contents after an error.
        fail_writes();
        list.click("comm_save");
        EXPECT_EQ(driver.take_errors().size(), 1);
        fail_writes(false);
        list.click("comm_save");
        EXPECT_EQ(list.grid("Grid1").current("Login"), u"OL"_s);

        list.click("comm_new");
        list.type("pole_imie", u"zofia");
        list.type("pole_nazwisko", u"wiśniewska");
        // A blank is no login: the save is refused and the focus goes back to this field, which is
        // why the next text is typed without naming a field.
        list.type("pole_ident", " ");
        list.click("comm_save");
        EXPECT_EQ(list.focused(), u"pole_ident"_s);
        list.screenshot("get_users_bez_loginu");
        list.type("zw");
        list.click("comm_save");

        list.click("comm_new");
        // OL was saved earlier in this script, so the duplicate is refused and the login stays
        // open for correction.
        list.type("ol");
        list.click("comm_save");
        EXPECT_TRUE(list.is_editable("pole_ident"));
        // The whole list is compared, so a third message would fail here. The failed write does
        // not appear in it, as it was counted through take_errors.
        EXPECT_EQ(driver.messages(),
                  (QStringList{u"Wpisz identyfikator nowego użytkownika i ponownie spróbuj zapisać..."_s,
                               u"Wciśnij ENTER..."_s}));
        EXPECT_EQ(list.grid("Grid1").column("Login"), (QStringList{u"EWA"_s, u"OL"_s, u"OLAF"_s, u"ZW"_s}));
    });
    EXPECT_EQ(user_of(find_account(ws.db, u"ZW"_s).value()).name(), u"Zofia Wiśniewska"_s);
    // The first name is cut to 12 characters, Łucja Aleksa, with its first letter raised. Fields
    // not named here must equal their defaults, so this also proves that nothing was carried over
    // from another user.
    EXPECT_EQ(user_of(find_account(ws.db, u"OL"_s).value()),
              (User{.has_user = u"OL"_s, .has_imie = u"Łucja Aleksa"_s, .has_status = u"K,R"_s}));
    EXPECT_EQ(find_account(ws.db, u"OL"_s)->folder, u"c:\\"_s);
}

TEST_F(UserList, TypingAnotherLoginEditsThatUserAndNothingOfTheFirst)
{
    administer([&](Window list) {
        list.grid("Grid1").click("EWA");
        list.click("comm_edit");
        list.type("pole_ident", "nikt");
        // Taken after the typing and before the save: no account is called nikt, so saving must
        // leave the whole database as it was.
        const QString before = dump_of(ws.db);
        list.click("comm_save");
        EXPECT_EQ(dump_of(ws.db), before);

        list.grid("Grid1").click("EWA");
        list.click("comm_edit");
        list.type("pole_ident", "olaf");
        list.type("pole_kasa", "3");
        list.screenshot("get_users_editing");
        // The block arrives between loading Olaf's card and saving it. The save therefore has to
        // leave alone what was not edited, or it would write back the old state and lift the
        // block.
        block_account(other_workstation()->db, olaf.recno);
        list.click("comm_save");
    });
    const Kody saved = reread(olaf);
    EXPECT_EQ(saved.kasa, 3);
    EXPECT_EQ(saved.etat, olaf.etat);
    EXPECT_EQ(saved.folder_prt, olaf.folder_prt);
    EXPECT_EQ(saved.pasword, olaf.pasword);
    EXPECT_TRUE(is_blocked(saved)) << "the block set meanwhile stays";
    // The 3 was typed on a card first opened for Ewa, so this proves that it did not land in her
    // row.
    EXPECT_EQ(reread(ewa).kasa, 0);
}

TEST_F(UserList, BlockingAndErasingAPasswordWriteAtOnceAndOnlyToTheUserShown)
{
    administer([&](Window list) {
        list.grid("Grid1").click("OLAF");
        list.click("comm_new");
        EXPECT_FALSE(list.is_enabled("comm_eras"));
        // Olaf's row was the last one clicked, but the card now belongs to a new user, so the
        // block must not fall on him.
        list.click("bt_blok");
        EXPECT_FALSE(is_blocked(reread(olaf)));

        list.grid("Grid1").click("OLAF");
        // There is no save after this click: the row read back just below must already have lost
        // its password.
        list.click("comm_eras");
        EXPECT_EQ(list.text("lab_info"), u"nie ma hasła"_s);
        EXPECT_EQ(reread(olaf).pasword, QString());
        list.click("bt_blok");
        EXPECT_EQ(list.grid("Grid1").current("Nazwisko"), u"Brzęczyszczykiewicz  -  blokada"_s);
        EXPECT_TRUE(list.fits_screen());
        list.screenshot("get_users");

        list.click("comm_edit");
        list.type("pole_stat", "D,K");
        list.click("comm_save");
        EXPECT_EQ(reread(olaf).acc_mod, u"D,K"_s);
    });
}

TEST_F(UserList, PrintsNoPasswordAndExplainsTheLetters)
{
    const PrintSpy printer(ws);
    administer([&](Window list) {
        list.click("bt_dr");
        // The script carries on while the help is open, so the list and the help are up together;
        // Escape has to close the help alone.
        list.click("?");
        const Window help = driver.window("vtr_help");
        EXPECT_TRUE(help.text("pole_info").startsWith(u"IDENTYFIKATORY i UPRAWNIENIA"));
        help.screenshot("vtr_help");
        help.press(Qt::Key_Escape);
        EXPECT_TRUE(list.is_open() && !help.is_open());
    });
    EXPECT_TRUE(printer.text().contains(u"OLAF | Olaf Brzęczyszczykiewicz | D,K"));
    EXPECT_FALSE(printer.text().contains(olaf.pasword));

    // A topic that the help does not know gets a fallback text and not an empty window.
    VtrHelp unknown(nullptr, u"hasla"_s);
    EXPECT_EQ(driver.show(unknown).text("pole_info"), u"Brak informacji na podany temat..."_s);
}

TEST_F(UserList, InstallationSecretsAreStoredHashedAndABlankFieldKeepsOne)
{
    administer([&](Window list) {
        driver.expect_dialog("instalacja", [](Window dialog) {
            dialog.type("pole_adr1", "Studio Fryzur Ewa");
            dialog.type("pole_konsola", "raz dwa");
            // The phrase has been entered in one of its two fields, so this save is refused and
            // the dialog stays open for the second round.
            dialog.click("Zapisz");
            dialog.type("pole_konsola", "raz dwa");
            dialog.type("pole_konsola2", "raz dwa");
            dialog.type("pole_login", "anna");
            dialog.screenshot("instalacja");
            dialog.click("Zapisz");
        });
        list.click("bt_instal");
    });
    // The file is lowered before the search, so the phrase would be found in capitals as well.
    EXPECT_FALSE(read_file(ws.path(InstallationSettings::file)).toLower().contains("raz dwa"));
    EXPECT_EQ(ws.installation.line_adr1, u"Studio Fryzur Ewa"_s);
    EXPECT_TRUE(begins_with_code(u"RAZ DWA"_s, ws.installation.console_code));
    // A phrase left blank in the dialog stays unset, and the administrator password set before it
    // opened still works.
    EXPECT_EQ(ws.installation.stock_rebuild_phrase, QString());
    EXPECT_TRUE(is_administrator_password(ws, u"KOT"_s));

    // The same workstation is asked twice, so the answer has to follow the letters now in force
    // and not an earlier result.
    EXPECT_FALSE(may_set_up_transfer(ws));
    set_letters(u"A,QOP"_s);
    EXPECT_TRUE(may_set_up_transfer(ws));
}

} // namespace
} // namespace hrb
