#pragma once

#include "base/dates.h"
#include "base/text.h"

#include <array>
#include <optional>
#include <span>

namespace hrb::library {

struct Debtor {
    int kod = 0;
    QString nip;
    QString nazwa;
    std::array<Decimal, 5> arrears; ///< in buckets 0 to 4, by their age
};

/// What the central list says about the arrears of a tax number's owner; empty when it does not know him.
QString fun_zaleg(const QString& nip, std::span<const Debtor> odc);

/// A debtor's arrears in short: " 120.5[1] 80.0[3]". Unless `all_buckets`, the bucket that characters 26 and 27 of
/// `std_param` name is left out.
QString info_odz(int kod, std::span<const Debtor> odz, const QString& std_param, bool all_buckets = false);

/// A contractor's name and address as one register had them on one day.
struct ImportedAddress {
    int rejestr = 0;
    int kontrahent = 0;
    QDate data;
    std::array<QString, 4> lines;
};

/// The four lines as two; empty when there is no such address, and "brak..." without a list to look in.
QString fun_ktr_imp(int rejestr, int kontrahent, QDate data, std::optional<std::span<const ImportedAddress>> tmp_adr);

} // namespace hrb::library
