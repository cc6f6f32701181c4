#pragma once

// What the archive shows of an order of any status, and the little that may still be changed in it.

#include "data/workstation.h"

namespace hrb {

/// "aktywne", "przek.do kasy" or "skasowane"; empty for a paid order.
QString order_status_text(const Zlecenia& order);

/// "3 x Manicure", or the bare name for one treatment.
QString counted_name(const ZlcOper& line);

/// `ilosc1` at the line's purchase price, rounded to grosze.
Decimal material_cost(const ZlcPart& line);

/// A service, or an item that is not a material.
struct ArchivedLine {
    QString nazwa;
    Decimal wartosc;
    Decimal rabat;
    int pracownik = 0;
    QString start; ///< "towar" for an item
    QString stop;
    bool is_service = false;
    Recno rekord = 0; ///< in ZLC_OPER or ZLC_PART
};

struct OrderContents {
    std::vector<ArchivedLine> r_u; ///< the services, then the goods
    std::vector<ZlcPart> r_m;      ///< the materials
};

OrderContents order_contents(Workstation& ws, const Zlecenia& order);

/// Puts another employee on a line. False when the line is gone.
[[nodiscard]] bool reassign_line(Database& db, const ArchivedLine& line, int pracownik);

/// Deletes a row that holds no order number, as an interrupted write may leave. False for a real order.
bool drop_unnumbered_order(Database& db, const Zlecenia& order);

/// Gives each order that has no goods or material lines one for every sale movement under its number, returns
/// included. The result is the number of lines written.
int rebuild_material_lines(Database& db);

} // namespace hrb
