#pragma once

#include "staff/employee.h"

namespace hrb {

// What the captions of the calendar windows say of their owner.

inline QString company_in_caption(const Workstation& ws)
{
    return join_filled({ws.installation.line_adr1, ws.installation.line_adr2, ws.installation.line_adr3});
}

/// With trimmed names, which are empty for an unknown or archived employee.
inline Prac employee_in_caption(Database& db, int kod)
{
    const Prac found = db.first<Prac>(by_tag(tags::prac1, equals(&Prac::kod, kod))).value_or(Prac{});
    return {
        .imie = found.imie.trimmed(), .nazwisko = found.nazwisko.trimmed(), .stanowisko = found.stanowisko.trimmed()};
}

} // namespace hrb
