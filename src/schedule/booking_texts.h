#pragma once

// What is written on a booking's bar and in its tooltip, in each of the schedule's views.

#include "schedule/board.h"

namespace hrb {

/// What a bar says. Longer bookings say more.
struct BarCaption {
    QString lead;   ///< opens the first line, in bold
    QString first;  ///< the rest of that line
    QString second; ///< for more than 45 minutes
    QString third;  ///< from an hour on
    QString gist;   ///< follows the lead on a bar too small for the lines above
    QString marks;  ///< from an hour and a half on
};

BarCaption bar_caption(const ShownBooking& booking, BoardView view);
QString bar_tip(Database& db, const ShownBooking& booking, BoardView view);

BarCaption station_day_caption(const ShownBooking& booking);
QString station_day_tip(const ShownBooking& booking);

/// "2024.03.14 10:00  ok.45 min.   (17) Nowak Ewa"
QString booking_summary(const Schedul& booking);

} // namespace hrb
