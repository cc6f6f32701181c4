#include "clients/ui/planned_visits_box.h"

namespace hrb {

PlannedVisitsBox::PlannedVisitsBox() : Memo(4, 0)
{
    setObjectName("pole_wizyty");
    read_only(this);
}

void PlannedVisitsBox::show_visits(const QString& visits)
{
    set_value(visits);
    scroll_to_latest();
}

/// Lines are wrapped, and so can be scrolled to, only once the box has its width.
void PlannedVisitsBox::showEvent(QShowEvent* event)
{
    Memo::showEvent(event);
    scroll_to_latest();
}

void PlannedVisitsBox::scroll_to_latest()
{
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

} // namespace hrb
