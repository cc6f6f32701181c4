#pragma once

#include "base/dates.h"
#include "widgets/fields.h"
#include "widgets/layout.h"

namespace hrb {

/// The first and the last day of a report: `PeriodFields okres{"data_od", "data_do", Period::month_of(today)};`.
/// Lay out `row()`, or the two fields one by one.
class PeriodFields {
public:
    PeriodFields(QAnyStringView from_name, QAnyStringView to_name, Period period = {});

    [[nodiscard]] Row row(const QString& from_caption = u"Od"_s, const QString& to_caption = u"do"_s) const;

    /// Nothing while a date is empty or half typed, or the period ends before it begins.
    [[nodiscard]] std::optional<Period> value() const;
    /// As `value`, but tells the user what is wrong and puts the cursor there.
    [[nodiscard]] std::optional<Period> checked() const;
    void set_value(Period period) const;

    /// The user finished changing either date, and the two make a period.
    void on_commit(const std::function<void(Period)>& action) const;

    DateField* const from;
    DateField* const to;
};

} // namespace hrb
