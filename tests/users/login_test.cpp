/*
 * Checks the login without its dialog. `identify` turns a login and password into a verdict and a
 * user, and on success may write to that user's row; `sign_in` then puts the user and the settings
 * from their own files on the workstation. The day file and the sign-in log are tested apart from
 * both.
 */
#include "data/secrets.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/salon.h"
#include "users/accounts.h"
#include "users/day_file.h"
#include "users/installation.h"
#include "users/login.h"
#include "users/sign_in_log.h"

namespace hrb {
namespace {

using enum Identification::Verdict;

class Login : public SalonTest {
protected:
    Identification::Verdict verdict(const QString& login, const QString& password, const QString& repeated = {})
    {
        return identify(ws, {login, password, repeated}).verdict;
    }
};

TEST_F(Login, AFirstPasswordCountsOnlyWhenRepeatedExactly)
{
    // OLAF begins with OL, and OL with O, so a look-up by the beginning of a login could take the
    // wrong row or accept `O`.
    add(Kody{.kod = u"OLAF"_s});
    const Kody ola = add(Kody{.kod = u"OL"_s});
    const QString before = dump_of(ws.db);
    // Nothing, a letter short, a letter over and another case: none of them counts as a
    // repetition.
    for (const QString& repeated : {u""_s, u"Róż"_s, u"Róża1"_s, u"róża"_s})
        EXPECT_EQ(verdict(u"ol"_s, u"Róża"_s, repeated), repeat_password);
    EXPECT_EQ(verdict(u"ol"_s, u" "_s, u" "_s), repeat_password);
    EXPECT_EQ(verdict(u"O"_s, u"Róża"_s, u"Róża"_s), unknown_login);
    EXPECT_EQ(dump_of(ws.db), before);

    // Blanks at either end don't count. Once the password is stored, a new one given twice is
    // simply wrong and doesn't replace it.
    EXPECT_EQ(verdict(u"ol"_s, u" Róża"_s, u"Róża "_s), accepted);
    EXPECT_TRUE(is_password_hash(reread(ola).pasword));
    EXPECT_EQ(reread(ola).log_in, ws.clock.now());
    EXPECT_EQ(verdict(u"OL"_s, u"Róża  "_s), accepted);
    EXPECT_EQ(verdict(u"OL"_s, u"inne"_s, u"inne"_s), wrong_password);
}

TEST_F(Login, AClearTextPasswordIsHashedAtTheNextLogin)
{
    // Clear text is compared without regard to case, so `kot` opens KOT, and the hash then stored
    // must match what was typed.
    const Kody ola = add(Kody{.kod = u"OLA"_s, .pasword = u"KOT"_s});
    EXPECT_EQ(verdict(u"OLA"_s, u"kotek"_s), wrong_password);
    EXPECT_EQ(verdict(u"OLA"_s, u"kot"_s), accepted);
    EXPECT_TRUE(matches_hash(u"kot"_s, reread(ola).pasword));
}

TEST_F(Login, OnlyTheBareWordBlocksAndItsLettersGrantNothing)
{
    // Without a password, `x` given twice would be accepted as a first one, so the block must come
    // before that. With `,S` behind it the word no longer blocks: S gives sales, but the A inside
    // the word makes no administrator.
    add(Kody{.kod = u"ZLA"_s, .acc_mod = u"BLOKADA"_s});
    add(Kody{.kod = u"OLA"_s, .pasword = u"kot"_s, .acc_mod = u"BLOKADA,S"_s});
    EXPECT_EQ(verdict(u"ZLA"_s, u"x"_s, u"x"_s), blocked);

    const User ola = identify(ws, {u"OLA"_s, u"kot"_s}).user;
    EXPECT_TRUE(ola.has(Right::sales));
    EXPECT_FALSE(ola.has(Right::administrator, Right::manager, Right::cash, Right::bank));
    EXPECT_EQ(ws.user->has_user, u"ANNA"_s) << "proving who one is signs nobody in";
}

TEST_F(Login, OwnFilesReplaceSettingsButNoRightPasswordOrCode)
{
    const User ola = user_of({.kod = u"OLA"_s, .acc_mod = u"R"_s, .folder = uR"(c:\moje pliki)"_s});
    EXPECT_EQ(ola.has_kasa, 1);
    make_folder(native_path(u"c:\\"_s));
    // Both FISK.MEM and LOGO.MEM give `fisk_port`, and the 2 of LOGO.MEM must win, while
    // `fisk_line` stays 32. The broken QOP.MEM accounts for the one entry that `sign_in` returns,
    // and doesn't keep the others from being read.
    replace_file(native_path(u"c:\\FISK.MEM"_s), R"({"fisk_port": 1, "fisk_line": 32})");
    replace_file(native_path(u"c:\\QOP.MEM"_s), "{");
    replace_file(native_path(u"c:\\LOGO.MEM"_s), R"({"fisk_port": 2, "line_adr2": " Filia ", "has_status": "A",
        "line_haslo": "x", "trans_haslo": "x", "console_code": "x", "stock_rebuild_phrase": "x",
        "transfer_login": "OLA", "transfer_letters": "R"})");

    EXPECT_EQ(sign_in(ws, ola).size(), 1U);
    EXPECT_EQ(*ws.user, ola);
    EXPECT_EQ(ws.fiscal.fisk_line, 32);
    EXPECT_EQ(ws.fiscal.fisk_port, 2);
    EXPECT_EQ(firm_header(ws), u"   Salon Urody Łucja   Filia  81-368 Gdynia"_s);
    const InstallationSettings& kept = ws.installation;
    // The joined text is empty only if each of the four is.
    EXPECT_EQ(kept.line_haslo + kept.console_code + kept.stock_rebuild_phrase + ws.transfer.trans_haslo, QString());
    EXPECT_FALSE(may_set_up_transfer(ws));
}

TEST_F(Login, TheDayFileIsKeptOnlyWhereItsFolderWasMade)
{
    const QDir logs(native_path(uR"(c:\vintor\logs)"_s));
    remember_login(today, u"OLA"_s);
    EXPECT_FALSE(logs.exists());

    make_folder(logs.path());
    // Yesterday's entry must not answer for today, and its file is gone once today's is written.
    remember_login(today.addDays(-1), u"OLA"_s);
    EXPECT_EQ(remembered_login(today), QString());
    remember_login(today, u"OLA "_s);
    EXPECT_EQ(remembered_login(today), u"OLA"_s);
    EXPECT_EQ(logs.entryList(QDir::Files), QStringList{u"20240314.has"_s});
}

TEST_F(Login, AFailingLogStopsOnlyThoseWhoAskItTo)
{
    // Written while the disk still works: the one row found at the end is this one, so neither
    // later attempt left anything.
    write_sign_in_log(ws, log_entry::salon_in);
    fail_writes();
    EXPECT_THROW(write_sign_in_log(ws, log_entry::salon_in), Failure);
    try_write_sign_in_log(ws, log_entry::salon_out);
    EXPECT_EQ(only<LogPar>().user, u"ANNA"_s);
}

} // namespace
} // namespace hrb
