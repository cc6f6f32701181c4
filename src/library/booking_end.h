#pragma once

#include <QString>

namespace hrb::library {

/// The "hh:mm" at which a booking ends. An unfilled start, or one after 21:59, counts from six in the morning, and
/// an end after 22:59 is given as "06:00": a result before the start means that the booking runs past the day.
QString new_godz(const QString& start, int minutes);

} // namespace hrb::library
