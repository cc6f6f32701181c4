/*
 * Joins two date fields into one period and decides when they hold a valid one. The order of the
 * dates is tested in `value`; `checked` adds the messages, and `on_commit` passes on only what
 * `value` accepts.
 */
#include "widgets/period_fields.h"

#include "widgets/boxes.h"

namespace hrb {

namespace {

// Returns `nullopt` so that `checked` can warn and give up in one statement.
std::nullopt_t refuse(DateField* field, const QString& reason)
{
    warn(field->window(), reason);
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

} // namespace

PeriodFields::PeriodFields(QAnyStringView from_name, QAnyStringView to_name, Period period)
    : from(date_field(from_name, period.from)), to(date_field(to_name, period.to))
{
}

Row PeriodFields::row(const QString& from_caption, const QString& to_caption) const
{
    return {from_caption, from, to_caption, to};
}

std::optional<Period> PeriodFields::value() const
{
    const Period period{from->value(), to->value()};
    // Equal dates pass, as a period of one day.
    if (!period.from.isValid() || !period.to.isValid() || period.to < period.from)
        return std::nullopt;
    return period;
}

std::optional<Period> PeriodFields::checked() const
{
    if (!check_fields({from, to}))
        return std::nullopt;
    if (from->is_empty())
        return refuse(from, u"Podaj datę początku okresu."_s);
    if (to->is_empty())
        return refuse(to, u"Podaj datę końca okresu."_s);
    // Both fields are filled by now, so a missing value is put down to the order of the dates.
    if (!value())
        return refuse(to, u"Koniec okresu nie może być wcześniejszy niż jego początek."_s);
    return value();
}

void PeriodFields::set_value(Period period) const
{
    from->set_value(period.from);
    to->set_value(period.to);
}

void PeriodFields::on_commit(const std::function<void(Period)>& action) const
{
    for (DateField* field : {from, to})
        hrb::on_commit(field, [fields = *this, action] {
            if (const std::optional<Period> period = fields.value())
                action(*period);
        });
}

} // namespace hrb
