/*
 * Builds one field for each counter and keeps beside it the number last shown. A counter counts as
 * changed when its field differs from that number, so show_stored, which sets both, also drops
 * whatever was typed.
 */
#include "cashdesk/ui/counter_fields.h"

#include "cashdocs/cash_book.h"
#include "widgets/layout.h"

namespace hrb {

CounterFields::CounterFields()
{
    Cells cells{{u"paragon"_s, field_for(num_fr, 6)}, {{}, u"KP"_s, u"KW"_s}};
    // Desks are taken from 1 up to the first that takes no money; a later one would get no fields.
    for (int kasa = 1; takes_money(kasa); ++kasa)
        cells.add({u"kasa nr %1"_s.arg(kasa), field_for(num_kp(kasa), 8), field_for(num_kw(kasa), 8)});
    cells.attach_to(this, 0);
}

IntegerField* CounterFields::field_for(const Counter& counter, int digits)
{
    IntegerField* field = integer_field(counter.name, digits);
    field->set_width_in_characters(8);
    entries_.push_back({counter, field});
    return field;
}

void CounterFields::show_stored(Database& db)
{
    for (Entry& entry : entries_) {
        entry.shown = last_number(db, entry.counter);
        entry.field->set_value(entry.shown);
    }
}

std::vector<CounterChange> CounterFields::changes() const
{
    std::vector<CounterChange> changes;
    for (const Entry& entry : entries_)
        if (entry.field->int_value() != entry.shown)
            changes.push_back({entry.counter, entry.field->int_value()});
    return changes;
}

} // namespace hrb
