/*
 * Finds, adds, changes and blocks the accounts of the program's users, and turns an account into
 * the User that the session works with. Logins are stored trimmed and in upper case, so adding and
 * searching go through the same conversion. Edits from the card pass through with_card, which
 * copies only the fields open to the administrator.
 */
#include "users/accounts.h"

#include "base/failure.h"

namespace hrb {

namespace {

QString stored_login(const QString& typed)
{
    return typed.trimmed().toUpper();
}

QString base_folder(const QString& folder)
{
    const QString trimmed = folder.trimmed();
    // A blank folder, or one with a space inside the name, gives way to the default of User.
    return trimmed.isEmpty() || trimmed.contains(u' ') ? User{}.has_folder : trimmed;
}

/// `row` with the fields that the administrator may type.
Kody with_card(Kody row, const Kody& card)
{
    // The login and the password are not copied, so whatever the card holds there has no effect on
    // the row.
    row.imie = card.imie;
    row.nazwisko = card.nazwisko;
    row.nr_prac = card.nr_prac;
    row.acc_mod = card.acc_mod;
    row.kasa = card.kasa;
    row.etat = card.etat;
    row.info = card.info;
    row.folder = base_folder(card.folder);
    row.folder_prt = card.folder_prt;
    return row;
}

} // namespace

AccountsState accounts_state(Database& db)
{
    try {
        // The answer does not matter, only whether the table can be read at all; an empty table is
        // ready too.
        db.exists<Kody>();
        return AccountsState::ready;
    } catch (const Failure& failure) {
        // Damage is passed on to the caller, so that it is not mistaken for a table that is absent
        // or out of reach.
        if (failure.kind == Failure::Kind::damaged)
            throw;
        return failure.kind == Failure::Kind::missing ? AccountsState::missing : AccountsState::out_of_reach;
    }
}

bool has_accounts(Database& db)
{
    return db.exists<Kody>();
}

std::optional<Kody> find_account(Database& db, const QString& login)
{
    // A blank login finds nothing, even when an account with an empty login is stored.
    return is_blank(login) ? std::nullopt : db.find(&Kody::kod, stored_login(login));
}

bool is_blocked(const Kody& account)
{
    return account.acc_mod.trimmed() == blocked_mark;
}

User user_of(const Kody& account)
{
    return {.has_user = account.kod,
            .has_imie = account.imie,
            .has_nazwisko = account.nazwisko,
            .has_status = account.acc_mod,
            .has_prac = account.nr_prac,
            .has_kasa = std::max(account.kasa, 1),
            .has_etat = account.etat.to_int(),
            .has_folder = base_folder(account.folder),
            .has_fol_prt = account.folder_prt};
}

Kody new_account()
{
    return {.kasa = 1, .etat = 100, .folder = User{}.has_folder};
}

std::optional<Kody> add_account(Database& db, const Kody& card)
{
    Transaction transaction(db);
    // Checked inside the transaction that adds the row. As the search converts the login, "anna"
    // is refused when "ANNA" exists.
    if (is_blank(card.kod) || find_account(db, card.kod))
        return std::nullopt;
    // The login is set separately because with_card leaves it out.
    const Kody added = db.app_bl(with_card({.kod = stored_login(card.kod)}, card));
    transaction.commit();
    return added;
}

std::optional<Kody> change_account(Database& db, const Kody& shown, const Kody& card)
{
    Transaction transaction(db);
    // The login is the key of the search, so it cannot itself be changed here.
    std::optional<Kody> account = find_account(db, card.kod);
    if (!account)
        return std::nullopt;
    // Only what was edited: a corrected surname must not lift a block that another workstation set meanwhile.
    copy_changes(shown, with_card(shown, card), *account);
    db.update(*account);
    transaction.commit();
    return account;
}

void erase_password(Database& db, Recno account)
{
    db.modify<Kody>(account, [](Kody& row) { row.pasword.clear(); });
}

void block_account(Database& db, Recno account)
{
    // Overwrites the former contents of acc_mod, which are not kept for a later unblocking.
    db.modify<Kody>(account, [](Kody& row) { row.acc_mod = blocked_mark; });
}

void remove_blank_account(Database& db)
{
    // Searches the table directly, since find_account refuses a blank login.
    if (const auto blank = db.find(&Kody::kod, {}))
        db.remove(*blank);
}

} // namespace hrb
