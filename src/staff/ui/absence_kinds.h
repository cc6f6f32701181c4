/*
 * Gives each absence kind its full caption, a shorter text for lists and a colour.
 */
#pragma once

#include <QColor>
#include <QStringView>

#include <array>

namespace hrb {

struct AbsenceKind {
    QStringView caption;
    QStringView in_list;
    QColor colour;
};

/// `DNI_NOB.rodzaj` 1 to 5.
inline constexpr std::array<AbsenceKind, 5> absence_kinds{{
    {u"urlop płatny", u"urlop płatny", {255, 0, 0}},
    {u"urlop bezpłatny", u"urlop bezpłatn.", {255, 127, 0}},
    {u"nieobecność usprawiedliwiona", u"nieob.uspraw", {0, 200, 0}},
    {u"nieobecność nieusprawiedliwiona", u"nieob.nieuspr.", {0, 255, 100}},
    {u"zwolnienie lekarskie", u"zwolnienie lek.", {255, 255, 255}},
}};

// Kinds count from 1 and the array from 0, so kind 5 is entry 4. For an unknown number the caption
// is empty, which is how a caller can recognise it.
constexpr AbsenceKind absence_kind(int rodzaj)
{
    const bool is_known = rodzaj >= 1 && rodzaj <= std::ssize(absence_kinds);
    return is_known ? absence_kinds[rodzaj - 1] : AbsenceKind{{}, u"???", {0, 255, 100}};
}

} // namespace hrb
