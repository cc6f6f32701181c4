/*
 * Makes one numbered button per entry of grf_l and passes that entry on when its button is
 * clicked. The lists and tips are read from the schedule at the moment of use, so changed options
 * need a refresh but no new buttons.
 */
#include "schedule/ui/group_buttons.h"

#include "widgets/controls.h"

namespace hrb {

GroupButtons::GroupButtons(Workstation& ws, const std::function<void(const QString& list)>& choose) : ws_(ws)
{
    for (size_t i = 0; i < ws.schedule.grf_l.size(); ++i) {
        buttons_.push_back(button(u"bg%1"_s.arg(i + 1), QString::number(i + 1)));
        on_click(buttons_[i], [=, this] {
            // Lighting comes first, so a choose that clears the choice has the last word.
            light(buttons_[i]);
            choose(ws_.schedule.grf_l[i]);
        });
    }
    refresh();
}

Row GroupButtons::row() const
{
    Row row;
    for (QPushButton* group : buttons_)
        row.add(group);
    return row.spacing(3);
}

void GroupButtons::refresh() const
{
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setEnabled(!is_blank(ws_.schedule.grf_l[i]));
        set_tip(buttons_[i], ws_.schedule.grf_o[i]);
    }
}

void GroupButtons::light(const QPushButton* chosen) const
{
    for (QPushButton* group : buttons_)
        set_colour(group, group == chosen ? colours::green : QColor());
}

} // namespace hrb
