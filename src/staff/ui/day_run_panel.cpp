/*
 * Turns a run of days and a pair of hours into controls, and reads them back. The first day has no
 * control, so it is kept from the constructor and returned unchanged.
 */
#include "staff/ui/day_run_panel.h"

namespace hrb {

DayRunPanel::DayRunPanel(const DayRun& run, const DayHours& hours) : first_(run.first)
{
    pole_godzina1->set_value(hours.from);
    pole_godzina2->set_value(hours.to);
    spinner1->set_value(run.length);
    for (const QString& weekdays :
         {u"poniedziałki"_s, u"wtorki"_s, u"środy"_s, u"czwartki"_s, u"piątki"_s, u"soboty"_s, u"niedziele"_s}) {
        // The size before the push is the weekday's index: Monday takes flag 0 and the name
        // Check1.
        const size_t index = weekdays_.size();
        weekdays_.push_back(check_box(u"Check%1"_s.arg(index + 1), weekdays, run.weekdays.at(index)));
    }
}

Item DayRunPanel::layout() const
{
    return Column{
        Row{u"Od godziny"_s, pole_godzina1, Gap(), u"Do godziny"_s, pole_godzina2, stretch},
        Row{u"Zapisz grafik na kolejne:"_s, spinner1, u"dni"_s, stretch},
        Group{u"Uwzględnij tylko:"_s, Cells::wrapped(weekdays_, 7)},
    }
        .spacing(10);
}

DayRun DayRunPanel::run() const
{
    DayRun run{first_, spinner1->value()};
    // Boxes and flags both run from Monday, so position alone matches them.
    std::ranges::transform(weekdays_, run.weekdays.begin(), &QCheckBox::isChecked);
    return run;
}

} // namespace hrb
