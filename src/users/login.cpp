/*
 * Checks who is at the keyboard, and separately makes that person the workstation's user. identify
 * works in one transaction: it finds the account, judges what was typed and, when that is
 * accepted, stores the password hash and the login time. sign_in then lays the settings files of
 * the user's folder over the workstation's settings before it announces the user. sign_out puts an
 * almost empty user in their place.
 */
#include "users/login.h"

#include "data/secrets.h"
#include "platform/paths.h"
#include "users/accounts.h"

namespace hrb {

namespace {

using Verdict = Identification::Verdict;

Verdict judge(const Kody& account, const Credentials& typed)
{
    // Comes before the password, so a blocked user gets this verdict whatever they typed.
    if (is_blocked(account))
        return Verdict::blocked;
    if (!account.pasword.isEmpty())
        return decr_pas(typed.password, account.pasword) ? Verdict::accepted : Verdict::wrong_password;
    // Without a stored password the typed one is accepted once it is repeated exactly, outer
    // spaces aside. "abc" with an empty repeat gives repeat_password; "abc" twice is accepted.
    const bool repeated = !is_blank(typed.password) && typed.repeated.trimmed() == typed.password.trimmed();
    return repeated ? Verdict::accepted : Verdict::repeat_password;
}

/// What a user's own files may replace: never who they are, a password or a code.
Variables personal_variables(Workstation& ws)
{
    // The list holds pointers into `ws`, so reading a file with it writes straight into the
    // workstation's settings.
    InstallationSettings& company = ws.installation;
    Variables variables{{u"line_adr1"_s, &company.line_adr1},
                        {u"line_adr2"_s, &company.line_adr2},
                        {u"line_adr3"_s, &company.line_adr3},
                        {u"line_biuro"_s, &company.line_biuro}};
    for (const Variables& group :
         {ws.desk.variables(), ws.cash_day.variables(), ws.warehouses.variables(), ws.schedule.variables(),
          ws.rooms.variables(), ws.commission.variables(), ws.fiscal.variables(), ws.transfer.variables()})
        variables.insert(variables.end(), group.begin(), group.end());
    // Once its entry is gone from the list, a personal file has no variable through which to set
    // it.
    std::erase_if(variables, [](const Variable& variable) { return variable.name == u"trans_haslo"; });
    return variables;
}

std::vector<Failure> read_personal_settings(Workstation& ws, const QString& folder)
{
    std::vector<Failure> failures;
    const Variables variables = personal_variables(ws);
    // Each file has its own try, so one that cannot be read does not keep the next from being
    // read. Where two files set the same variable, the later one wins.
    for (const QString& file : {u"FISK.MEM"_s, u"QOP.MEM"_s, u"LOGO.MEM"_s}) {
        try {
            read_settings(path_in(folder, file), variables);
        } catch (const Failure& failure) {
            failures.push_back(failure);
        }
    }
    return failures;
}

} // namespace

bool decr_pas(const QString& wpisane, const QString& z_bazy)
{
    if (is_password_hash(z_bazy))
        return matches_hash(wpisane.trimmed(), z_bazy);
    // A blank stored password matches nothing, not even a blank typed one.
    return !is_blank(z_bazy) && wpisane.trimmed().toUpper() == z_bazy.trimmed().toUpper();
}

Identification identify(Workstation& ws, const Credentials& typed)
{
    // Finding the account and updating it belong together. The early return below leaves without a
    // commit, as nothing has been written by then.
    Transaction transaction(ws.db);
    std::optional<Kody> account = find_account(ws.db, typed.login);
    const Verdict verdict = account ? judge(*account, typed) : Verdict::unknown_login;
    if (verdict != Verdict::accepted)
        return {verdict, {}};

    // True for a first password and for one still in clear text. The spelling typed now is what
    // gets hashed: if "abc" was stored and "ABC" is typed, the hash is made from "ABC".
    if (!is_password_hash(account->pasword))
        account->pasword = hash_password(typed.password.trimmed());
    account->log_in = ws.clock.now();
    ws.db.update(*account);
    transaction.commit();
    return {verdict, user_of(*account)};
}

std::vector<Failure> sign_in(Workstation& ws, const User& user)
{
    // The settings first: the windows that follow the user redraw themselves from them.
    std::vector<Failure> failures = read_personal_settings(ws, user.has_folder);
    ws.user.set(user);
    return failures;
}

void sign_out(Workstation& ws)
{
    // A cash desk window that is still open must not move to another desk's drawer.
    ws.user.set({.has_kasa = ws.user->has_kasa});
}

} // namespace hrb
