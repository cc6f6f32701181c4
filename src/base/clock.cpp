/*
 * Gives the moment at which the clock was stopped, or else the computer's local time.
 */
#include "base/clock.h"

#include <QDateTime>

namespace hrb {

Moment Clock::now() const
{
    if (!stopped_at_.is_empty())
        return stopped_at_;
    const QDateTime local = QDateTime::currentDateTime();
    return Moment(local.date(), local.time());
}

} // namespace hrb
