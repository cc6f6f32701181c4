#pragma once

#include "data/workstation.h"

namespace hrb {

/// An open order with its lines. Order 0 is the empty desk.
struct DeskView {
    Zlecenia order;
    std::vector<ZlcOper> services;
    std::vector<ZlcPart> materials;

    [[nodiscard]] bool is_empty() const { return order.zlecenie == 0; }
    /// Who is likely to perform what is added next: whoever took the first material, else whoever performs the first
    /// service, else the leading employee.
    [[nodiscard]] int likely_performer() const;
};

/// The empty desk when the order is not open. Writes nothing.
DeskView read_desk_view(Database& db, int zlecenie);
/// As `read_desk_view`, and the order's stored value is brought up to date.
DeskView revalued_desk_view(Workstation& ws, int zlecenie);

} // namespace hrb
