#pragma once

#include "staff/day_run.h"
#include "widgets/fields.h"
#include "widgets/layout.h"

namespace hrb {

/// The controls that the two planning dialogs share: the hours, the number of days and the weekdays.
class DayRunPanel {
public:
    DayRunPanel(const DayRun& run, const DayHours& hours);

    /// To be laid out once.
    [[nodiscard]] Item layout() const;

    [[nodiscard]] DayRun run() const;
    [[nodiscard]] DayHours hours() const { return {pole_godzina1->value(), pole_godzina2->value()}; }

    HourField* const pole_godzina1 = hour_field("pole_godzina1");
    HourField* const pole_godzina2 = hour_field("pole_godzina2");

private:
    QDate first_;
    Spinner* spinner1 = spinner("Spinner1", 1, 99);
    std::vector<QCheckBox*> weekdays_;
};

} // namespace hrb
