#pragma once

// The exchange with a head office. The sending is the work of an outside program: see docs/transfer-program.md.

#include "data/workstation.h"
#include "reports/tally.h"

namespace hrb {

/// `trans_typ`. Any other letter switches the exchange off.
namespace transfer_mode {
inline const QString branch = u"E"_s;
inline const QString head_office = u"I"_s;
} // namespace transfer_mode

/// `TRANSFER.typ_trn`. A scope is some of these written one after another.
namespace transfer_kind {
inline const QString bookings = u"SCH"_s;
inline const QString turnover = u"OBR"_s;
inline const QString cash = u"OPK"_s;
inline const QString contractors = u"KTR"_s;
} // namespace transfer_kind

/// Why the transfer program was not started.
enum class TransferObstacle {
    switched_off,
    no_program,
    password_lost, ///< the folder's key no longer opens it
    no_analysis,   ///< another workstation has a module open
};

/// Where the transfer program should be.
QString transfer_program(const Workstation& ws);

/// What keeps this installation from a transfer in that mode.
std::optional<TransferObstacle> transfer_obstacle(const Workstation& ws, const QString& mode);

/// Starts the transfer program and waits, so hold no transaction. False when it could not start, crashed or ended
/// with an error.
bool run_transfer_program(Workstation& ws, const QString& zakr, Moment run);

struct TransferResult {
    std::optional<TransferObstacle> obstacle;
    QString sent; ///< the kinds that the program confirmed, as a scope

    /// `sent`, or "0" when nothing was started.
    [[nodiscard]] QString text() const { return obstacle ? u"0"_s : sent; }
};

/// Sends the kinds of the scope `zakr` to the head office, and logs the run in `TRANSFER`. `analysed` follows
/// the turnover analysis, and `on_sending` is called when the program is about to start.
TransferResult trans_obr(
    Workstation& ws, const QString& zakr, const Tally& analysed = no_tally,
    const std::function<void()>& on_sending = [] {});

/// The settings with the password in clear text; an empty one when it cannot be revealed.
TransferSettings editable_transfer_settings(const Workstation& ws);
/// `edited` holds the password in clear text, and the file never does.
void save_transfer_settings(Workstation& ws, TransferSettings edited);

} // namespace hrb
