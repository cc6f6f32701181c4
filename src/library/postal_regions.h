#pragma once

#include <QString>

#include <vector>

namespace hrb::library {

struct PostalRange {
    QString pattern; ///< as "85-***"
    QString region;
};

/// Every range of Polish postal codes with its voivodeship.
std::vector<PostalRange> fill_kod();

/// The voivodeship of a code such as "00-950", in plain letters; empty when the code is malformed or unknown.
QString ask_kod(const QString& kd);

} // namespace hrb::library
