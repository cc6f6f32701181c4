#pragma once

// Makes a failed expectation show our values and Qt's as text. Every test includes this, directly or by a fixture.

#include "base/dates.h"
#include "base/decimal.h"
#include "base/text.h"

#include <QStringList>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << '{' << hrb::dtoc(date).toStdString() << '}';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace hrb {

inline void PrintTo(const Decimal& value, std::ostream* out)
{
    *out << value.to_string();
}

inline void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << '{' << ttoc(moment) << '}';
}

} // namespace hrb
