#pragma once

#include "base/text.h"

namespace hrb {

/// The access letters that open or close something.
enum class Right : char16_t { administrator = u'A', manager = u'D', sales = u'S', cash = u'K', bank = u'B' };

/// The word in the access letters of a blocked user.
inline const QString blocked_mark = u"BLOKADA"_s;

/// Who is signed in. Before the first login it is nobody, with no rights.
struct User {
    QString has_user; ///< the login
    QString has_imie;
    QString has_nazwisko;
    QString has_status; ///< access letters
    int has_prac = 0;   ///< employee number
    int has_kasa = 1;   ///< cash desk
    int has_etat = 100;
    QString has_folder = u"c:\\"_s;
    QString has_fol_prt;

    [[nodiscard]] QString name() const { return join_filled({has_imie, has_nazwisko}); }

    /// Whether the user has any of the rights.
    [[nodiscard]] bool has(std::same_as<Right> auto... rights) const
    {
        const QString letters = QString(has_status).remove(blocked_mark);
        return (letters.contains(QChar(static_cast<char16_t>(rights))) || ...);
    }

    friend bool operator==(const User&, const User&) = default;
};

} // namespace hrb
