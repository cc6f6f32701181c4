#pragma once

// An employee's clients and turnover, month by month.

#include "data/workstation.h"

namespace hrb {

/// Orders in which an employee's lines have a value, and that value, net.
struct ServedOrders {
    int count = 0;
    Decimal services;
    Decimal goods; ///< materials too
};

struct EmployeeMonth {
    QDate first_day;
    int ilosc_poz = 0;  ///< clients whom the employee registered
    int ilosc_akt = 0;  ///< those of them who ever bought something
    int ilosc_obsu = 0; ///< different clients served
    ServedOrders served;
    ServedOrders by_voucher; ///< the part that comes from clients who never paid otherwise

    [[nodiscard]] Decimal average_order() const;
    [[nodiscard]] Decimal average_client() const;
};

/// Every month since the January `years` years before this year's, the newest first. Nothing for code 0.
std::vector<EmployeeMonth> employee_statistics(Workstation& ws, int kod, int years);

} // namespace hrb
