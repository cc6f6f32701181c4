#pragma once

// The figures of the staff report: turnover, commission and costs by employee.

#include "formats/sheet.h"
#include "reports/turnover.h"

namespace hrb {

/// The lines of a period: a salon's from its orders, a head office's as the salons sent them, whatever `rules` say.
std::vector<TurnoverLine> staff_lines(Workstation& ws, Period period, const TurnoverRules& rules, bool head_office);

/// One employee's sums over a period.
struct EmployeeTotals {
    int pracownik = 0;
    QString prac_opis;
    int orders = 0;
    Decimal uslugi;
    Decimal towary;
    Decimal prowizja;
    Decimal tow_koszt;
    Decimal mat_koszt;

    [[nodiscard]] Decimal obrot() const { return uslugi + towary; }
    /// What is left of the turnover after the commission and both costs.
    [[nodiscard]] Decimal remainder() const { return obrot() - prowizja - tow_koszt - mat_koszt; }
};

/// By employee code.
std::vector<EmployeeTotals> employee_totals(const std::vector<TurnoverLine>& lines);

/// The purchase value of a line's goods or material, in whole grosze.
Decimal line_cost(const AnalObr& line);

struct MaterialUse {
    int pracownik = 0;
    QString prac_opis;
    int indeks = 0;
    QString nazwa;
    Decimal ilosc;
    Decimal koszt;
};

/// How much of each material each employee used, by employee and item.
std::vector<MaterialUse> materials_used(const std::vector<TurnoverLine>& lines);

Sheet staff_sheet(const std::vector<TurnoverLine>& lines);
/// "rap_20240301_20240314"
QString staff_sheet_name(Period period);

} // namespace hrb
