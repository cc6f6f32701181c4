#pragma once

// The forms in which passwords and access codes are kept.

#include <QString>

#include <optional>

namespace hrb {

/// A salted one-way hash (Argon2id) with its salt and cost; it fits 128 characters.
QString hash_password(const QString& password);
bool is_password_hash(const QString& stored);
/// False for anything that is not a hash, the empty text included.
bool matches_hash(const QString& password, const QString& hash);

/// An access code as its length and the hash of its capitals; empty for the empty code.
QString hash_code(const QString& code);
/// Whether `typed` begins with the code, in either case. An unset code refuses everything.
bool begins_with_code(const QString& typed, const QString& hashed_code);

/// Encrypts a password that must be handed to another program later; the empty one stays empty.
///
/// Every workstation must be able to reveal it, so the key is a file of the data folder, made at first use.
/// That keeps the password from a glance at its settings file and from a copy of that file alone.
/// It does not keep it from someone who can read the whole folder.
QString protect(const QString& password, const QString& data_folder);
bool is_protected(const QString& stored);
/// The password that `protect` was given; one stored in clear text comes back as it is.
/// Nothing when the folder's key is lost or another one: the password must then be entered again.
std::optional<QString> reveal(const QString& stored, const QString& data_folder);

} // namespace hrb
