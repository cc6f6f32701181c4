#pragma once

// Fiscal receipts of several lines, by the options of `ws.fiscal`.

#include "data/workstation.h"

#include <variant>

namespace hrb::library {

struct SoldLine {
    QString text;
    Decimal quantity = 1;
    Decimal price;
    int rate = 0;
};

enum class Prices {
    net,
    net_other_letters, ///< net, with the second set of tax letters
    gross,
};

/// A long receipt, or one with a prepayment or a negative price, is printed as one line for each VAT rate.
/// Nothing is printed when the prepayment covers it or when its total is negative.
struct ItemisedReceipt {
    QString ops; ///< its description
    std::vector<SoldLine> tb_fisk;
    Prices tpb = Prices::net;
    Decimal zal_kw; ///< a prepayment, gross, to be taken off the first line at the basic rate that exceeds it
};

struct DailyReport {};

/// A period asks for that period's report.
using FiscalJob = std::variant<ItemisedReceipt, DailyReport, Period>;

/// Sends the job straight to the fiscal printer or, for a look at its frames, adds them to `glob_line`.
/// False when this is switched off. Throws a Failure when the printer does not take the job.
bool fisk_fak(Workstation& ws, const FiscalJob& job, QByteArray* glob_line = nullptr);

struct HandOverOptions {
    QString frm = u"6"_s;      ///< the form of payment
    QString fisk_tpd = u"P"_s; ///< the kind of printer; "P" takes digits for tax letters
};

/// What the user is told of a receipt that was not printed.
struct FiscalRefusal {
    QString text;
    QString title = u"Nic z tego..."_s;
};

/// Has the communication program, fiskalizacja.exe, print the receipt, and waits for its answer. Nothing when all
/// went well. `fisk_hd` also shows the refusal.
std::optional<FiscalRefusal> hand_over_receipt(Workstation& ws, const ItemisedReceipt& receipt,
                                               const HandOverOptions& options);

} // namespace hrb::library
