#pragma once

#include "widgets/controls.h"

namespace hrb {

/// A client's bookings. It stands on the last of them: the coming visits follow years of cancelled ones.
class PlannedVisitsBox : public Memo {
public:
    PlannedVisitsBox();

    void show_visits(const QString& visits);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scroll_to_latest();
};

} // namespace hrb
