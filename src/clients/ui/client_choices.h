#pragma once

// How the clients' windows show the stored letters: each list is in the order of its option group's captions.

#include "clients/client.h"

#include <QColor>

namespace hrb::choices {

inline const QStringList sexes{sex::woman, sex::man, sex::child};
inline const QStringList consents{flag::yes, flag::no, QString()};
inline const QStringList contact_forms{contact_form::phone, contact_form::sms, contact_form::email, contact_form::any};
inline const QStringList contact_form_captions{u"Telefon"_s, u"SMS"_s, u"E-mail"_s, u"dowolny"_s};
inline const QStringList temperatures{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
inline const QList<int> vip_marks{vip_mark::vip, vip_mark::standard, vip_mark::troublesome};

/// The option shown for a stored value that is not in the list.
inline constexpr int none = -1;
inline constexpr int consent_not_asked = 2;
inline constexpr int standard_client = 1;

inline constexpr QColor plain_row{240, 240, 240};
inline constexpr QColor marked_row{255, 255, 0};

/// The background of a client's row in a list.
inline QColor vip_colour(int vip)
{
    if (vip == vip_mark::vip)
        return marked_row;
    return vip == vip_mark::troublesome ? QColor(200, 200, 200) : plain_row;
}

} // namespace hrb::choices
