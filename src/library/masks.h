#pragma once

// Codes and account numbers ("123-4567-890123"), and the masks that select them.

#include "base/text.h"

#include <array>
#include <span>

namespace hrb::library {

/// The account mask that stands for no mask at all.
inline const QString any_account = uR"(???-????-??????)"_s;

/// Whether the first `length` characters are the mask's, in which "?" fits any. A short text is padded with blanks.
bool por_kod(const QString& text, const QString& mask, int length);
inline constexpr auto comp_str = por_kod;

/// With `testz` the account must also be of the level that the mask's length names: 3 a main account, 8 a first
/// sub-account, any other a second one.
bool test_zgod(const QString& knt_akt, const QString& knt_wzor, bool testz);

struct AccountMasks {
    std::array<QString, 2> included{any_account, any_account};
    std::array<QString, 2> excluded{any_account, any_account};
};

/// Whether the account fits one of the including masks, if there is any, and none of the excluding ones.
bool test_zgod4(const QString& knt_akt, const AccountMasks& masks);

/// Completes a partly typed account with its dashes and with zeros.
QString fill_knt(const QString& account);

/// The kind of a size mark: "1" for "195/65R15", "2" for "31x10.5 R", "3" for "31x9.5 R"; else empty.
QString typ_ozn(const QString& designation);

/// The code of 17 or 10 characters between the first "#" and another; empty when there is none.
QString ko_qwp(const QString& text);

/// How the codes of one producer are written.
struct CodePattern {
    QString ind_u_t; ///< the key
    QString ind_u_u; ///< "X" takes a character of the code; "-", "." and "/" stand as they are; a blank ends it
};

/// The code laid out by the last pattern of the key `uk`. Without a key it is only padded to 20 characters.
QString cnv_prod(const QString& kd, const QString& uk, std::span<const CodePattern> patterns);

} // namespace hrb::library
