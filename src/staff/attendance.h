#pragma once

// The attendance register and the work-time cards. Both go by a user's login, not by an employee's code.

#include "data/workstation.h"

#include <array>

namespace hrb {

/// `LISTA_OB.dir`
namespace attendance_dir {
inline const QString in = u"I"_s;
inline const QString out = u"O"_s;
} // namespace attendance_dir

enum class Clocking { recorded, too_soon, already_in, not_in };

/// Records an entry or an exit now. They must alternate within a day, at least a minute apart.
[[nodiscard]] Clocking rej_ob(Workstation& ws, const QString& login, const QString& dr);

struct AttendanceLine {
    Recno recno = 0;
    QString name; ///< empty when the login is no longer a user's
    QTime time;
    bool is_entry = false;
};

/// Today's entries and exits, in order.
std::vector<AttendanceLine> ref_ob(Workstation& ws);

/// The hours from the first time to the second, not rounded; negative when the second is earlier.
Decimal count_godz(QTime start, QTime end);

/// Hours, to one decimal.
struct WorkedMonth {
    int miesiac = 0;
    std::array<Decimal, 31> days;
    Decimal razem;
};

struct WorkTimeCard {
    std::vector<WorkedMonth> months; ///< all twelve
    Decimal total;
};

/// An entry that no exit follows on the same day counts as one hour.
WorkTimeCard work_time_card(Database& db, const QString& login, int year);

} // namespace hrb
