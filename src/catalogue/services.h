#pragma once

// The catalogue of services.

#include "data/workstation.h"

namespace hrb {

/// Archived or not.
std::optional<Uslugi> find_service(Database& db, const QString& kod);
/// Nothing for an archived service.
std::optional<Uslugi> find_active_service(Database& db, const QString& kod);

/// The rate that was typed as "23", "zw" or "np"; 0 for any other text.
int service_vat_rate(const QString& text);

/// The service with the net price that follows from its gross price and rate.
Uslugi with_net_price(Uslugi service);

/// Appends a service that has only the date and the code "???".
Uslugi add_service(Workstation& ws);

enum class ServiceSave { saved, code_taken, gone };

/// Writes the fields in which `edited` differs from `opened`, and the net price that follows from them. A new code
/// takes the service's kit along; order lines, series, packages and bookings keep the old one.
[[nodiscard]] ServiceSave save_service(Database& db, const Uslugi& opened, const Uslugi& edited);

/// What an abandoned entry leaves behind: a service without a name and a symbol.
bool is_empty_service(const Uslugi& service);
/// Deletes the service if it is still empty.
void delete_empty_service(Database& db, Recno service);
/// Archives a service or restores an archived one.
void toggle_service_archived(Database& db, Recno service);
/// Blank, "1", "2", "3" and blank again.
void cycle_booking_type(Database& db, Recno service);

/// A gross price typed in the service picker. The net price stays until the card is saved.
void set_service_price(Database& db, Recno service, Decimal cenab);

/// The first `most` kinds of the active services, as they first occur in symbol order.
QStringList service_kinds(Database& db, int most);

/// Conditions on USLUGI.
namespace service_filter {
Sql of_kind(const QString& rodzaj);
} // namespace service_filter

/// The order in which the services page was left. Some orders leave the archived services out.
Tag& service_list_order(Workstation& ws);
/// No filter, and symbol order.
void reset_service_list(Workstation& ws);
/// What the services page lists: the services that pass `ws.service_filter`, in `service_list_order`.
std::vector<Uslugi> listed_services(Workstation& ws);

/// How a service was sold and performed over the last 365 days.
struct ServiceUsage {
    struct OpenSeries {
        int klient = 0;
        int remaining = 0;
    };

    int outstanding = 0;                 ///< prepaid treatments not used yet
    std::vector<OpenSeries> open_series; ///< the newest first
    QDate last_open_series;
    int performed = 0;
    QDate last_performed;
};

ServiceUsage service_usage(Workstation& ws, const QString& kod);

} // namespace hrb
