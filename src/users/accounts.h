#pragma once

// The users' rows in `KODY`, as the administrator keeps them.

#include "data/database.h"
#include "data/user.h"

namespace hrb {

enum class AccountsState { ready, missing, out_of_reach };

/// Damage is thrown, so that a repair is offered.
AccountsState accounts_state(Database& db);

bool has_accounts(Database& db);

/// The user with that login, typed in either case; nobody has the empty one.
std::optional<Kody> find_account(Database& db, const QString& login);

bool is_blocked(const Kody& account);

/// The account as the windows see it once its user is signed in.
User user_of(const Kody& account);

/// What the card of a new user starts with.
Kody new_account();

/// Adds the card's user, without a password. Nothing when the login is empty or taken.
std::optional<Kody> add_account(Database& db, const Kody& card);

/// Writes what was edited on a card to the user whose login it bears; nothing when there is none.
/// `shown` is the card before the editing.
std::optional<Kody> change_account(Database& db, const Kody& shown, const Kody& card);

/// The user chooses a new password at the next login.
void erase_password(Database& db, Recno account);

void block_account(Database& db, Recno account);

/// Removes the first row of the list when it has no login, as nobody could ever choose or use it.
void remove_blank_account(Database& db);

} // namespace hrb
