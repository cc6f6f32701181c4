#pragma once

// The services as the picker offers them to a client: by group, with their kits and her prepaid treatments.

#include "data/workstation.h"

namespace hrb {

struct OfferedService {
    Uslugi service;
    bool has_kit = false; ///< never where the salon does not issue kits automatically
    /// The series that can pay for it: its own or, failing that, one of the same group and price. Empty for none.
    QString kod_zal;
    int prepaid_left = 0; ///< in that series

    [[nodiscard]] bool can_be_prepaid() const { return prepaid_left > 0; }
    [[nodiscard]] bool is_substitute() const { return can_be_prepaid() && kod_zal != service.kod; }
};

struct ServiceGroup {
    QString name;
    QString rodzaj; ///< the category letter of its first service
    std::vector<OfferedService> services;

    [[nodiscard]] bool has_prepayment() const;
};

/// Without the archived and the hidden services. Client 0 has nothing prepaid.
std::vector<ServiceGroup> service_offer(Workstation& ws, int klient);

/// Discounts are for managers, and for clients whose card allows one.
bool may_give_discount(Workstation& ws, int klient);

} // namespace hrb
