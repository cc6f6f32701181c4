#pragma once

// Changing the cash desk's options and the document counters.

#include "data/counters.h"
#include "data/workstation.h"

namespace hrb {

enum class FiscalKind { none, printer, independent_register };

FiscalKind fiscal_kind(const DeskSettings& desk);
void set_fiscal_kind(DeskSettings& desk, FiscalKind kind);

/// Whether the user may change the options and the counters, and import dates.
bool may_set_up_desk(const User& user);

struct CounterChange {
    Counter counter;
    int last_number = 0;
};

/// Whether a change would have some number given a second time.
bool repeats_numbers(Database& db, const std::vector<CounterChange>& changes);

enum class OptionsFault { none, no_fiscal_printer, no_tax_letter, no_second_container };

/// What keeps `edited` from being saved. A new second folder must hold tables that can be read: otherwise no module
/// would open again, and the options could not be reached to mend it.
OptionsFault check_options(const Workstation& ws, const DeskSettings& edited);

/// Writes the options that differ from `ws.desk`, and the counters.
void save_options(Workstation& ws, const DeskSettings& edited, const std::vector<CounterChange>& counters);

} // namespace hrb
