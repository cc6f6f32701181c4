#pragma once

// A service's kit: the items that one treatment uses. Quantities are in the item's operational unit.

#include "data/workstation.h"

namespace hrb {

inline constexpr int kit_capacity = 40;

bool is_zest(Database& db, const QString& kd);

struct KitLine {
    int indeks = 0;
    Decimal ilosc;
    int l_porz = 0;
    bool fixed = false; ///< otherwise it is offered for choice at each treatment
};

/// The first `kit_capacity` lines, by order number and index.
std::vector<KitLine> kit_lines(Database& db, const QString& kod);

/// Replaces the service's kit. A line without an item or without a quantity is left out.
void save_kit(Workstation& ws, const Uslugi& service, const std::vector<KitLine>& lines);

/// What some treatments need of one kit line, and what a warehouse has of it.
struct KitComponent {
    Katalog item; ///< only its index when it is not in the catalogue
    Decimal need;
    bool fixed = false;
    std::optional<Decimal> available; ///< nothing when the warehouse has no card of the item

    /// Without a conversion factor it cannot be taken from stock.
    [[nodiscard]] bool has_units() const { return item.przelicz != 0; }
    [[nodiscard]] bool is_short() const { return !available || *available < need; }
};

/// In the order of the items' indexes.
std::vector<KitComponent> kit_components(Database& db, const QString& kod, const QString& magazyn, int treatments);

enum class KitScope { service, all, producer };

struct KitDefinition {
    struct Line {
        Zestawy row;
        Katalog item;  ///< blank when it is not in the catalogue
        Decimal value; ///< at the average cost of the stock, or without stock at the last purchase price
    };

    QString kod;
    Uslugi service;
    std::vector<Line> lines;
};

/// The kits of `service`, of its producer or all, by service code. On the way it deletes the kits that have lost their
/// service and brings the producers of the others up to date.
std::vector<KitDefinition> kit_definitions(Database& db, KitScope scope, const Uslugi& service);

} // namespace hrb
