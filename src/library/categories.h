#pragma once

#include "data/database.h"

#include <array>
#include <span>

namespace hrb::library {

/// The name of a category of parts, "00" to "09"; empty for any other code.
QString kat_fun(const QString& kd);

/// The most specific account pattern that KATS holds for the category `knr`: the account itself, or the account
/// with more and more "?" at its end. One blank when it holds none.
QString test_kat(Database& db, const QString& knt_tmp, const QString& knr);
QString get_kat(Database& db, const QString& knr, const QString& knt_tmp);

struct ContractorCategory {
    QString typ;
    int kod = 0;
    QString opis;
};

/// The descriptions of those of the five categories that exist, each followed by ", ".
QString fun_ktrg(const QString& tp, const std::array<int, 5>& codes, std::span<const ContractorCategory> ktrg);

} // namespace hrb::library
