#pragma once

// Writing the services chosen in the picker, with the materials of their kits, into an open order.

#include "catalogue/kits.h"

#include <map>

namespace hrb {

struct ChosenService {
    Recno service = 0;
    QString kod_zal; ///< the series that pays for it; empty when it is charged
    /// As the stock check passed them: one that is short there is a shortage that the user accepted.
    std::vector<KitComponent> materials;
};

/// One press of "Dopisz".
struct ServiceEntry {
    int zlecenie = 0;
    int pracownik = 0;
    int treatments = 1;
    Decimal rabat; ///< both discounts together
    Decimal rabat_2;
    QString magazyn;
    std::vector<ChosenService> services;
};

struct ServiceRefusal {
    enum Reason { no_order, service_gone, bad_vat, series_used_up, stock_changed };

    Reason reason = no_order;
    int vat = 0; ///< the rate that is not allowed
};

/// What would stop the entry whatever the stock, so that it can be told before the user is asked about materials.
std::optional<ServiceRefusal> check_service_entry(Workstation& ws, const ServiceEntry& entry);

/// Writes every line or, with a refusal, none. The performer becomes `glob_dysp`.
[[nodiscard]] std::optional<ServiceRefusal> add_service_lines(Workstation& ws, const ServiceEntry& entry);

/// False when the order has prepaid lines that this other client's series cannot pay for, so that nobody would.
bool can_pass_to_client(Database& db, const Zlecenia& order, int klient);

/// What the entry's materials will reserve, by item, in the operational unit.
std::map<int, Decimal> promised_materials(const ServiceEntry& entry);

} // namespace hrb
