/*
 * Lays the measured values out as decimal fields in columns and copies them to and from a Pomiary
 * row, fields_[i] always standing for numbered column i + 1.
 */
#include "clients/ui/measurement_fields.h"

#include "clients/measurements.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

// Matched to the fields by index, so the order must be that of the columns from pomiar_1 on. The
// last is the weight, the only one given in kg.
const std::array<QString, measured_values> captions{
    u"Szyja:"_s,
    u"Ramiona:"_s,
    u"Nad biustem:"_s,
    u"Biust:"_s,
    u"Pod biustem:"_s,
    u"Kon.żeber - wdech:"_s,
    u"Kon.żeber - wydech"_s,
    u"Talia:"_s,
    u"Miednica:"_s,
    u"Udo:"_s,
    u"Górna część kolana:"_s,
    u"Łydka:"_s,
    u"Kostka u nogi:"_s,
    u"Waga:"_s,
};

} // namespace

MeasurementFields::MeasurementFields(int columns)
{
    // Rounded up so that no value is left over: 14 values in 3 columns give (14 + 2) / 3 = 5,
    // hence columns of 5, 5 and 4. columns must be at least 1.
    const int per_column = (measured_values + columns - 1) / columns;
    Row row;
    for (int first = 0; first < measured_values; first += per_column) {
        Form form;
        for (int i = first; i < std::min(first + per_column, measured_values); ++i) {
            fields_ << decimal_field(u"p%1"_s.arg(i + 1), 5, 1);
            form.add({captions.at(i), fields_.back(), i + 1 == measured_values ? u"kg"_s : u"cm"_s});
        }
        row.add(form.spacing(4));
    }
    row.spacing(18).attach_to(this, 0);
}

void MeasurementFields::show_values(const Pomiary& row)
{
    for (int i = 0; i < measured_values; ++i)
        fields_[i]->set_value(numbered(row, &Pomiary::pomiar_1, i + 1));
}

void MeasurementFields::read_into(Pomiary& row) const
{
    for (int i = 0; i < measured_values; ++i)
        numbered(row, &Pomiary::pomiar_1, i + 1) = fields_[i]->value();
}

void MeasurementFields::set_editable(bool editable)
{
    // The qualifier is needed because this method hides the free function of the same name.
    hrb::set_editable(editable, {fields_.begin(), fields_.end()});
}

} // namespace hrb
