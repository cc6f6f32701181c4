#pragma once

#include "base/dates.h"
#include "base/text.h"

namespace hrb {

/// The sample's administrator. Its other users, the console and the stock rebuild take the same password.
inline const QString sample_login = u"SZEF"_s;
inline const QString sample_password = u"salon"_s;
/// The one that opens "Kody dostępu", which has four capitals at most.
inline const QString sample_administrator_password = u"SALO"_s;
/// Where all its stock is.
inline const QString main_warehouse = u"01"_s;

/// The same size and seed give the same rows.
struct SampleSize {
    Moment now;         ///< where the story stops; the salon works on that day, whatever the calendar says
    int days = 365;     ///< of work before that day
    int employees = 20; ///< on the booking board, 1 to 99; each brings about 1,500 orders a year
    unsigned seed = 1;
};

/// Makes the data folder of a salon in the middle of a working day, with open orders, orders waiting at the cash desk
/// and bookings for the coming weeks. Throws a Failure when the folder already holds a container.
void make_sample_salon(const QString& folder, const SampleSize& size);

} // namespace hrb
