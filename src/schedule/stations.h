#pragma once

// The stations of the booking board: the employees who have a column on a given day.

#include "data/database.h"

#include <set>

namespace hrb {

struct Station {
    QString name;
    int group = 0; ///< groups are numbered from 1 as they come
    int pracownik = 0;

    friend bool operator==(const Station&, const Station&) = default;
};

using Stations = std::vector<Station>;

/// The most stations that the board shows at once.
inline constexpr size_t mx_p = 22;

/// The new reservation and the visit list have a button for this many of them.
inline constexpr size_t station_buttons = 20;

/// By group and short name: those on the board who work for more than half an hour that day, and whoever in their
/// groups has a booking, even a cancelled one.
Stations stations_on(Database& db, QDate day);

/// The colour of a group's columns as 0xRRGGBB.
unsigned group_rgb(int group);

/// Whether a list of `grf_l`, such as "0001,0003", names the employee.
bool is_in_group(const QString& list, int pracownik);

/// Which stations the user wants to see. It outlasts a change of day, as it goes by employee codes.
struct StationChoice {
    QString group_list;      ///< a list of `grf_l`; blank for any group
    std::set<int> employees; ///< empty for anybody

    /// The chosen ones among `stations`, at most `mx_p`.
    [[nodiscard]] Stations among(Stations stations) const;
};

} // namespace hrb
