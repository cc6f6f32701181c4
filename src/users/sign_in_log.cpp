#include "users/sign_in_log.h"

namespace hrb {

void write_sign_in_log(Workstation& ws, const QString& rodzaj)
{
    ws.db.app_bl(LogPar{.time_rej = ws.clock.now(), .user = ws.user->has_user, .rodzaj = rodzaj});
}

void try_write_sign_in_log(Workstation& ws, const QString& rodzaj)
{
    try {
        write_sign_in_log(ws, rodzaj);
    } catch (const Failure&) {
        // Leaving a window, or handing it to a colleague, matters more than the row that says so.
    }
}

} // namespace hrb
