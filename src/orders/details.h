#pragma once

// The treatment details of an order: an account of its lines, its parameters and its photos.

#include "data/workstation.h"

#include <array>

namespace hrb {

/// `par_1` to `par_5`
inline constexpr int treatment_parameters = 5;
/// `pic_1` to `pic_5`
inline constexpr int order_photos = 5;

/// What the salon calls the treatment parameters. The file exists only once somebody has named them.
struct ParameterCaptions {
    static constexpr QStringView file = u"DET.MEM";
    ParameterCaptions();
    Variables variables();

    std::array<QString, treatment_parameters> det_op;
};

/// A few lines of text for each service, each item sold and each material used.
QString order_account(Workstation& ws, const Zlecenia& order);

/// Stores, as whole numbers, the values that differ from those of `shown`, the order as the window read it.
void set_treatment_parameters(Database& db, const Zlecenia& shown,
                              const std::array<Decimal, treatment_parameters>& values);

/// `slot` counts from 1; the path must fit its field, and an empty one takes the photo off the order.
void set_order_photo(Database& db, Recno order, int slot, const QString& path);

/// "Zlecenie: 12 z dnia: 2024.03.14    Anna Kowalska   (7)"
QString photo_caption(Database& db, const Zlecenia& order);

} // namespace hrb
