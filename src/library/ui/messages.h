#pragma once

// Routines whose whole window is a box or a notice.

#include "library/contractor_import.h"
#include "library/itemised_receipt.h"

class QWidget;

namespace hrb::library {

/// Whether `dat` is not before the day `rtc_min_dat` ("20240314"). With `sh` the user is told when it is.
bool is_dat_ok(QWidget* parent, Moment dat, const QString& rtc_min_dat, bool sh);

/// Whether the table's file is there; the user is told when it is not. The path has no extension.
bool jest_plik(QWidget* parent, const QString& table);

/// Says that the file cannot be reached, and ends the program without saving anything.
[[noreturn]] void bldbf(QWidget* parent, const QString& plk);

/// Says that a file (108) or a record (109, 130) cannot be locked, or else shows `msg`.
void err_fix(QWidget* parent, int errnum, const QString& msg);

/// `hand_over_receipt`, with its refusal shown. True when the receipt was printed or there was nothing to print.
bool fisk_hd(Workstation& ws, QWidget* parent, const ItemisedReceipt& receipt, const HandOverOptions& options = {});

/// The import of contractors, with a wait notice that names each file.
void imp_kov(QWidget* parent, const QString& frst_pthi, Contractors& odb);

} // namespace hrb::library
