#pragma once

#include "data/sql.h"

namespace hrb {

/// A condition on KATALOG or USLUGI: the symbol begins with the same `letters` characters as `oznaczenie`.
inline Sql symbol_like(const QString& oznaczenie, int letters)
{
    return {"RTRIM(SUBSTR(oznaczenie, 1, ?)) = ?", letters, oznaczenie.left(letters)};
}

} // namespace hrb
