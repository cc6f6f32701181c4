#pragma once

#include <QString>

namespace hrb::library {

/// The check digit of 7 or 12 digits; "!" for any other text.
QChar k_sum(const QString& kd);
/// Whether these are 8 or 13 digits that end in their check digit.
bool check_ean(const QString& kd);

/// Both are empty for a text that is no code.
struct BarCode {
    QString glob_bar; ///< the code with its check digit
    QString bars;     ///< "1" for each black module and "0" for each white one
};

/// A missing check digit is added; one that is given is not tested.
BarCode gen_ean8(const QString& kd);
BarCode gen_ean13(const QString& kd);

} // namespace hrb::library
