/*
 * Drives the login dialog and the code prompt by keyboard scripts, and checks who is signed in
 * afterwards. A script is handed to the driver before the call that opens its dialog, and its own
 * checks run while that dialog is up. What the call returns, and the messages the driver
 * collected, are checked after it.
 */
#include "data/secrets.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/driver.h"
#include "support/salon.h"
#include "users/day_file.h"
#include "users/ui/access_code_prompt.h"
#include "users/ui/login_dialog.h"

namespace hrb {
namespace {

using testing::HasSubstr;

class LoginDialog : public SalonTest {
protected:
    LoginDialog()
    {
        // The fixture's ANNA is an administrator; with only R left, a right that shows up later
        // must come from the login.
        set_letters(u"R"_s);
        // The day file is kept only where this folder exists, and some tests need it to remember a
        // login.
        make_folder(native_path(uR"(c:\vintor\logs)"_s));
    }

    bool log_in(const Driver::Script& script)
    {
        driver.expect_dialog("get_user", script);
        return get_user(nullptr, ws);
    }

    static void enter(Window dialog, QAnyStringView text)
    {
        dialog.type(text);
        dialog.press(Qt::Key_Return);
    }

    Driver driver;
    const Kody boss = add(Kody{.kod = u"SZEF"_s,
                               .imie = u"Małgorzata"_s,
                               .nazwisko = u"Wiśniewska-Żak"_s,
                               .pasword = u"kot"_s,
                               .acc_mod = u"A"_s,
                               .kasa = 2});
};

TEST_F(LoginDialog, ANewUserChoosesAPasswordWithTheKeyboardAlone)
{
    add(Kody{.kod = u"OLA"_s, .imie = u"Aleksandra"_s, .nazwisko = u"Brzęczyszczykiewicz"_s, .acc_mod = u"KL"_s});
    EXPECT_TRUE(log_in([](Window dialog) {
        dialog.screenshot("get_user");
        // After the unknown login the next word typed, `ola`, must land in the login field again.
        enter(dialog, "nikt");
        enter(dialog, "x");
        EXPECT_EQ(dialog.text("lab_nazwisko"), u"nieznany użytkownik..."_s);
        enter(dialog, "ola");
        EXPECT_FALSE(dialog.is_visible("lab_pierwsze"));
        enter(dialog, u"róża");
        EXPECT_TRUE(dialog.is_visible("lab_pierwsze")) << "why the password is asked for twice";
        // The repetition lacks a letter, so the dialog stays open and takes the exact one
        // afterwards.
        enter(dialog, u"róż");
        EXPECT_EQ(dialog.text("lab_nazwisko"), u"Aleksandra Brzęczyszczykiewicz"_s);
        dialog.screenshot("get_user_repeat");
        enter(dialog, u"róża");
    }));
    EXPECT_TRUE(ws.user->has(Right::cash));

    // The first login was remembered for today, so this dialog opens with OLA filled in.
    // Confirming without a password brings a message and moves the focus back to the login.
    EXPECT_FALSE(log_in([](Window dialog) {
        EXPECT_EQ(dialog.text("pole_ident"), u"OLA"_s);
        dialog.press("pole_haslo", Qt::Key_Backspace);
        EXPECT_EQ(dialog.focused(), u"bt_ok"_s);
        dialog.press(Qt::Key_Return);
        EXPECT_EQ(dialog.focused(), u"pole_ident"_s);
    }));
    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr("Musisz podać"));
}

TEST_F(LoginDialog, NeitherALookUpNorAWrongPasswordGivesAnyRight)
{
    // Remembered beforehand, so that the empty answer at the end shows that the failed attempts
    // wiped it.
    remember_login(today, u"ANNA"_s);
    EXPECT_FALSE(log_in([&](Window dialog) {
        enter(dialog, "szef");
        EXPECT_EQ(ws.user->has_status, u"R"_s);
        dialog.press(Qt::Key_Escape);
    }));
    // Giving up doesn't bring ANNA back: the workstation is left with no user.
    EXPECT_EQ(*ws.user, User{});

    EXPECT_FALSE(log_in([](Window dialog) {
        enter(dialog, "szef");
        enter(dialog, "pies");
        EXPECT_FALSE(dialog.is_open());
    }));
    EXPECT_EQ(driver.last_title(), u"Błędne hasło..."_s);
    EXPECT_EQ(*ws.user, User{});
    EXPECT_EQ(remembered_login(today), QString());
}

TEST_F(LoginDialog, ABlockIsMetOnLeavingTheLoginAndOnConfirming)
{
    EXPECT_FALSE(log_in([&](Window dialog) {
        enter(dialog, "szef");
        // The block comes between the login and the password, so the dialog must read the row
        // afresh on confirming. In the second round it already stands, and leaving the login field
        // is enough to close the dialog.
        ws.db.modify<Kody>(boss.recno, [](Kody& row) { row.acc_mod = blocked_mark; });
        enter(dialog, "kot");
        EXPECT_FALSE(dialog.is_open());
    }));
    EXPECT_FALSE(log_in([](Window dialog) {
        enter(dialog, "szef");
        EXPECT_FALSE(dialog.is_open());
    }));
    EXPECT_EQ(driver.messages(), QStringList(2, u"Twój identyfikator został zablokowany przez administratora..."_s));
}

TEST_F(LoginDialog, AMissingTableEndsItWithAMessage)
{
    EXPECT_FALSE(log_in([&](Window dialog) {
        // Dropped while the dialog is open, so it is the look-up of the login that meets the
        // missing table.
        ws.db.execute({"DROP TABLE KODY"});
        enter(dialog, "szef");
        EXPECT_FALSE(dialog.is_open());
    }));
    EXPECT_EQ(driver.last_title(), u"Nie udało się dostać do pliku haseł"_s);
}

TEST_F(LoginDialog, IdentifyingSomeoneLeavesTheWorkstationAsItWas)
{
    // A sign-in would read this file, so port 1 at the end would betray that identifying someone
    // had loaded their settings.
    replace_file(native_path(u"c:\\FISK.MEM"_s), R"({"fisk_port": 1})");
    const User anna = *ws.user;
    driver.expect_dialog("get_user", [](Window dialog) {
        enter(dialog, "szef");
        enter(dialog, "kot");
    });
    EXPECT_EQ(identify_user(nullptr, ws).value().has_user, u"SZEF"_s);
    driver.expect_dialog("get_user");
    EXPECT_EQ(identify_user(nullptr, ws), std::nullopt);
    EXPECT_EQ(*ws.user, anna);
    EXPECT_EQ(ws.fiscal.fisk_port, FiscalSettings{}.fisk_port);
}

TEST_F(LoginDialog, TheCodePromptStaysUntilTheCodeIsRight)
{
    driver.expect_dialog("tak_nie", [](Window prompt) {
        // One letter short keeps the prompt open. The next answer passes against the hash of `raz
        // dwa`, so neither the capitals nor the extra word count.
        enter(prompt, "raz dw");
        enter(prompt, "RAZ DWA trzy");
    });
    EXPECT_TRUE(tak_nie(nullptr, u"Obsługa wiersza polecenia"_s, hash_code(u"raz dwa"_s)));

    driver.expect_dialog("tak_nie", [](Window prompt) {
        enter(prompt, "cokolwiek");
        prompt.screenshot("tak_nie");
        prompt.click("Rezygnacja");
    });
    EXPECT_FALSE(tak_nie(nullptr, u"Obsługa wiersza polecenia"_s, {}));
}

TEST_F(LoginDialog, AUserWithoutANameIsToldWhyNothingOpens)
{
    // Password and letters are in order here, which leaves the missing name as the reason for the
    // refusal.
    add(Kody{.kod = u"X"_s, .pasword = u"kot"_s, .acc_mod = u"A"_s});
    EXPECT_FALSE(log_in([](Window dialog) {
        enter(dialog, "x");
        enter(dialog, "kot");
    }));
    EXPECT_EQ(driver.last_title(), u"Nic z tego..."_s);
    EXPECT_FALSE(ws.user->has(Right::administrator));
}

} // namespace
} // namespace hrb
