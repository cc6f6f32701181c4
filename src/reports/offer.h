#pragma once

// What sells best, and at what margin.

#include "data/database.h"

namespace hrb {

inline constexpr int mask_length = 20;
/// The mask that lets everything through.
inline const QString any_text(mask_length, u'?');

/// Whether the mask `wzr` fits `trg`, both taken as twenty characters filled up with blanks. A "?" fits any character,
/// and case is ignored.
bool test_20(const QString& trg, const QString& wzr);

struct OfferMasks {
    QString nazwa = any_text;
    QString oznaczenie = any_text;
    QString maker = any_text; ///< a service's producer, an item's product line
};

/// A service or an item with its sales in a period.
struct OfferRow {
    QString kod;
    QString nazwa;
    Decimal ilosc;
    Decimal wartosc;
    Decimal koszt;
    Decimal udzial; ///< in per cent: a best seller's share, or an item's margin
    Decimal suma;   ///< of the best sellers down to this one
    Decimal sumap;  ///< and their share

    [[nodiscard]] Decimal margin() const { return wartosc - koszt; }
};

enum class Offered { services, goods };
enum class Measure { value, quantity };

struct BestSellersRequest {
    Period period;
    Offered kind = Offered::services;
    Measure measure = Measure::value;
    int percent = 80;
    OfferMasks masks;
};

struct BestSellers {
    std::vector<OfferRow> rows; ///< the largest share first, down to the one that passes the percentage
    Decimal total;              ///< of all that the masks let through, listed or not
};

/// From the orders closed in the period.
BestSellers rap_chodl(Database& db, const BestSellersRequest& request);

struct MarginRequest {
    Period period;
    int magazyn = 1;
    OfferMasks masks;
};

/// The goods that left a warehouse through orders, by index, without those whose sales were all taken back.
std::vector<OfferRow> rap_efe(Database& db, const MarginRequest& request);

/// In per cent of the value; 0 when there is no value.
Decimal margin_percent(const OfferRow& row);
/// The quantities, values, costs and shares added up.
OfferRow sum_of(const std::vector<OfferRow>& rows);

} // namespace hrb
