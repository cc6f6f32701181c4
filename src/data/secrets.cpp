/*
 * Makes and checks the stored forms of passwords and codes, using libsodium. What need only be
 * recognised is hashed one way; a code also carries its length, so that it can be found at the
 * start of a longer input. What must be read again is encrypted by protect with the data folder's
 * key and opened by reveal. The functions that hash, check, encrypt or decrypt start the library
 * themselves, so callers need no set-up.
 */
#include "data/secrets.h"

#include "base/failure.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>

#include <sodium.h>

namespace hrb {

namespace {

// The cost that OWASP recommends for Argon2id. Each hash names its own, so it can be raised without a conversion.
constexpr unsigned long long hash_passes = 2;
// 19 MiB, or 19,922,944 bytes, are needed for each hash and again for each check of it.
constexpr std::size_t hash_memory = std::size_t{19} * 1024 * 1024;

constexpr QChar code_separator = u':';
constexpr QStringView protected_mark = u"$secretbox$";
constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype seal_size = crypto_secretbox_MACBYTES;

[[noreturn]] void cipher_failed()
{
    throw Failure(Failure::Kind::other, u"libsodium"_s, u"Nie udało się zaszyfrować hasła."_s);
}

void start_sodium()
{
    // Repeated calls are harmless: libsodium answers 1 when it is already started, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        cipher_failed();
}

const unsigned char* bytes_of(QByteArrayView data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

// Takes a reference to a non-const array, so data() gives memory of its own that libsodium may
// write to.
unsigned char* room_in(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

std::size_t size_of(QByteArrayView data)
{
    return static_cast<std::size_t>(data.size());
}

QByteArray random_bytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), size_of(bytes));
    return bytes;
}

QString key_file(const QString& data_folder)
{
    return path_in(data_folder, u"HRB.key"_s);
}

std::optional<QByteArray> stored_key(const QString& data_folder)
{
    const QString file = key_file(data_folder);
    const QByteArray key = QFileInfo::exists(file) ? QByteArray::fromHex(read_file(file)) : QByteArray();
    // The file holds the key in hexadecimal, 64 digits for 32 bytes. A key of another length
    // counts as none.
    return key.size() == key_size ? std::optional(key) : std::nullopt;
}

// Only protect may create a key; reveal uses stored_key, because a new key could not open anything
// sealed earlier.
QByteArray stored_or_new_key(const QString& data_folder)
{
    if (const auto key = stored_key(data_folder))
        return *key;
    QByteArray key = random_bytes(key_size);
    replace_file(key_file(data_folder), key.toHex());
    return key;
}

} // namespace

QString hash_password(const QString& password)
{
    start_sodium();
    const QByteArray text = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // libsodium picks a fresh salt each time, so one password gives different hashes. Compare with
    // matches_hash, not by equality.
    if (crypto_pwhash_argon2id_str(hash.data(), text.data(), size_of(text), hash_passes, hash_memory) != 0)
        cipher_failed();
    return QString::fromLatin1(hash.data());
}

bool is_password_hash(const QString& stored)
{
    return stored.startsWith(QLatin1StringView(crypto_pwhash_argon2id_STRPREFIX));
}

bool matches_hash(const QString& password, const QString& hash)
{
    start_sodium();
    const QByteArray text = password.toUtf8();
    // The prefix is tested first, so other text never reaches the verifier, which takes salt and
    // cost from the hash itself.
    return is_password_hash(hash) &&
           crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), text.data(), size_of(text)) == 0;
}

QString hash_code(const QString& code)
{
    const QString capitals = code.toUpper();
    // The code "abc" becomes "3:" and the hash of "ABC". The capitals are counted, since upper
    // case can be longer: "ß" turns into "SS".
    return code.isEmpty() ? QString() : QString::number(capitals.size()) + code_separator + hash_password(capitals);
}

bool begins_with_code(const QString& typed, const QString& hashed_code)
{
    // An empty or malformed entry gives length 0 and is refused below. With length 3, a typed
    // "abcd" is checked as "ABC".
    const int length = hashed_code.section(code_separator, 0, 0).toInt();
    return length > 0 && matches_hash(typed.toUpper().left(length), hashed_code.section(code_separator, 1));
}

QString protect(const QString& password, const QString& data_folder)
{
    if (password.isEmpty())
        return {};
    start_sodium();
    const QByteArray key = stored_or_new_key(data_folder);
    // The folder's key is used again and again, so every message needs a nonce of its own.
    const QByteArray nonce = random_bytes(nonce_size);
    const QByteArray text = password.toUtf8();
    QByteArray sealed(seal_size + text.size(), '\0');
    if (crypto_secretbox_easy(room_in(sealed), bytes_of(text), size_of(text), bytes_of(nonce), bytes_of(key)) != 0)
        cipher_failed();
    // The nonce travels in front of the sealed text because reveal needs it. A password of 8 bytes
    // gives 24 + 16 + 8 = 48 bytes, or 64 Base64 characters.
    return protected_mark.toString() + QString::fromLatin1((nonce + sealed).toBase64());
}

bool is_protected(const QString& stored)
{
    return stored.startsWith(protected_mark);
}

std::optional<QString> reveal(const QString& stored, const QString& data_folder)
{
    if (!is_protected(stored))
        return stored;
    start_sodium();
    const auto key = stored_key(data_folder);
    const QByteArray box = QByteArray::fromBase64(stored.mid(protected_mark.size()).toLatin1());
    // Anything under 40 bytes cannot hold nonce and seal, and would make the sizes below negative.
    if (!key || box.size() < nonce_size + seal_size)
        return std::nullopt;

    const QByteArray nonce = box.first(nonce_size);
    const QByteArray sealed = box.sliced(nonce_size);
    QByteArray text(sealed.size() - seal_size, '\0');
    // The seal is verified as part of opening, so another key or a changed byte gives no text at
    // all.
    if (crypto_secretbox_open_easy(room_in(text), bytes_of(sealed), size_of(sealed), bytes_of(nonce), bytes_of(*key)))
        return std::nullopt;
    return QString::fromUtf8(text);
}

} // namespace hrb
