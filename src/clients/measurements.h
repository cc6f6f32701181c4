#pragma once

// A client's body measurements: one row of POMIARY for each day.

#include "data/workstation.h"

namespace hrb {

/// The card and the measurements window use `pomiar_1` to `pomiar_14`.
inline constexpr int measured_values = 14;

struct MeasurementSummary {
    int count = 0;
    QDate first_day;
    Pomiary latest; ///< blank when there is none
};

MeasurementSummary measurement_summary(Database& db, int klient);

/// A client's row of a day, appended when there is none, stamped with the user and the moment.
/// The caller fills it and writes it in the same transaction.
Pomiary open_measurement(Workstation& ws, int klient, QDate day);

/// The remarks and the treatments are each one text kept in four pieces; `first` is `info_1` or `zab_1`.
QString long_text(const Pomiary& row, QString Pomiary::*first);
/// What does not fit is dropped.
void set_long_text(Pomiary& row, QString Pomiary::*first, const QString& text);

/// Writes the values typed on the client's card under their date, over those that the date already has.
/// Without a date, or with nothing but zeros, it is no measurement and nothing is written.
void record_card_measurement(Workstation& ws, int klient, const Pomiary& typed);

/// Newest first. After a merge of two clients a date can have two entries.
std::vector<Pomiary> measurement_entries(Database& db, int klient);

/// The client's entry of that day; a blank one that is not stored yet when there is none.
Pomiary measurement_on(Database& db, int klient, QDate day);

/// Writes what was changed in an entry since it was `opened`, and stamps it.
void save_measurement(Workstation& ws, const Pomiary& opened, const Pomiary& edited);

inline constexpr int photos_of_measurement = 7;

/// `slot` counts from 1; an empty path clears it.
void set_measurement_photo(Database& db, Recno entry, int slot, const QString& path);

} // namespace hrb
