#pragma once

// A work order: its header, its lines and its value, from its opening to its deletion.

#include "data/workstation.h"

namespace hrb {

/// What is typed, or taken from a booking, to open an order.
struct OrderHeader {
    QDate data; ///< the empty date is today
    QString godz;
    int pracownik = 0;
    int klient = 0;
    QString kln_opis;
    QString info;
    QString zalecenia;
    int czas_plan = 0;
};

OrderHeader header_of(const Zlecenia& order);

/// Opens an order under a number that no order ever had. Its leading employee becomes `glob_dysp`.
Zlecenia create_order(Workstation& ws, const OrderHeader& header);

/// Number 0 creates an order; any other corrects that order's header. The result is the number written, and 0 when
/// the order is not open any more.
[[nodiscard]] int zap_zlec(Workstation& ws, int zlecenie, const OrderHeader& header);

/// Whatever its status. Should old data hold a number twice, it is the later order.
std::optional<Zlecenia> find_order(Database& db, int zlecenie);
std::optional<Zlecenia> find_open_order(Database& db, int zlecenie);

/// The lines of an order, in position order.
std::vector<ZlcOper> service_lines(Database& db, const Zlecenia& order);
std::vector<ZlcPart> material_lines(Database& db, const Zlecenia& order);

/// Paid from a series that the client bought earlier.
bool is_prepaid(const ZlcOper& line);
/// Sold to the client, not used up by the salon.
bool is_goods(const ZlcPart& line);
/// A quantity of 0 counts as 1.
int treatments_of(const ZlcOper& line);

/// Quantity times price less the discount, rounded to `decimals`, whether or not the line is charged.
Decimal line_value(const ZlcOper& line, int decimals);
Decimal line_value(const ZlcPart& line, int decimals);

/// The services that are not prepaid and the goods, each line rounded by itself to `std_dkl` decimals.
Decimal order_value(const std::vector<ZlcOper>& services, const std::vector<ZlcPart>& materials, int std_dkl);
Decimal order_value(Workstation& ws, const Zlecenia& order);

/// Brings `wartosc` of an open order into line with its lines. Writes only when it differs.
void revalue_order(Workstation& ws, int zlecenie);

enum class OrderDeletion { deleted, has_materials, no_longer_open };

/// Marks an order as deleted and cancels its bookings. The row and its service lines stay.
[[nodiscard]] OrderDeletion delete_order(Workstation& ws, int zlecenie);

} // namespace hrb
