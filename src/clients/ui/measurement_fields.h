#pragma once

#include "data/tables.h"
#include "widgets/fields.h"

#include <QWidget>

namespace hrb {

/// The fourteen body measurements, `p1` to `p14`.
class MeasurementFields : public QWidget {
public:
    explicit MeasurementFields(int columns);

    void show_values(const Pomiary& row);
    void read_into(Pomiary& row) const;
    void set_editable(bool editable);
    void focus_first() { fields_.front()->setFocus(); }

private:
    QList<DecimalField*> fields_;
};

} // namespace hrb
