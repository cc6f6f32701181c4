#pragma once

// Goods put on an open order, and lines timed or taken off it. Each change keeps the available stock and the order's
// value in step. Services are added in "orders/adding_services.h".

#include "data/workstation.h"

namespace hrb {

/// An item taken from a warehouse for an order.
struct TakenItem {
    int indeks = 0;
    QString magazyn;
    int pracownik = 0;
    Decimal ilosc1;
    Decimal ilosc2;
    Decimal cenab;
    Decimal rabat;
};

enum class ItemAdding { added, no_employee, no_item, not_in_stock, bad_vat, no_order };

/// Refuses more than the warehouse has available at this moment.
[[nodiscard]] ItemAdding add_item_line(Workstation& ws, int zlecenie, const TakenItem& taken);

/// Numbers the line, signs it for the user, appends it and reserves its stock. A step of a transaction that has read
/// the order.
void append_material_line(Workstation& ws, const Zlecenia& order, ZlcPart line);

// Each of these is false, and changes nothing, when the line is gone or its order is not open any more.

/// A started line keeps its start.
[[nodiscard]] bool start_service(Workstation& ws, Recno recno);
/// Only a line that was started and not yet stopped is changed.
[[nodiscard]] bool stop_service(Workstation& ws, Recno recno);
/// The materials that its kit brought go with it.
[[nodiscard]] bool delete_service_line(Workstation& ws, Recno recno);
[[nodiscard]] bool delete_material_line(Workstation& ws, Recno recno);

/// From its start to its stop, or to `now` while it lasts; 0 before it starts.
int service_minutes(const ZlcOper& line, Moment now);
/// Since the order's date and time; 0 when they are not a moment.
Decimal order_minutes(const Zlecenia& order, Moment now);
int planned_minutes(const std::vector<ZlcOper>& lines);

} // namespace hrb
