/*
 * Lets the user choose opening hours and a run of days, and returns both as a `DayPlan`, or
 * nothing when the dialog is not accepted. The shared panel owns the values; the dialog only
 * checks both hours before it accepts.
 */
#include "staff/ui/day_plan_dialog.h"

#include "staff/ui/day_run_panel.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class GrafDniaPlan : public MalyForm {
public:
    // Starts with seven days from `day`. Only five flags are given, so Monday to Friday are ticked
    // and the weekend is not.
    GrafDniaPlan(QWidget* parent, QDate day, const DayHours& hours)
        : MalyForm(parent, "graf_dnia", u"Godziny otwarcia salonu"_s),
          panel_({day, 7, {true, true, true, true, true}}, hours)
    {
        Column{heading("lab_day", dtoc(day)), panel_.layout(), Row{stretch, command2, command1}}.spacing(10).attach_to(
            this);

        set_default_button(command2);
        on_click(command1, [this] { reject(); });
        on_click(command2, [this] {
            if (check_fields({panel_.pole_godzina1, panel_.pole_godzina2}))
                accept();
        });
    }

    [[nodiscard]] DayPlan plan() const { return {panel_.run(), panel_.hours()}; }

private:
    DayRunPanel panel_;
    QPushButton* command1 = button("Command1", u"Rezygnacja"_s);
    QPushButton* command2 = primary_button("Command2", u"Zapisz"_s);
};

} // namespace

std::optional<DayPlan> ask_day_plan(QWidget* parent, QDate day, const DayHours& proposed)
{
    // A half-filled pair is dropped whole: 08:00 with a blank end becomes 06:00 to 22:00.
    const bool filled = !is_blank(proposed.from) && !is_blank(proposed.to);
    GrafDniaPlan dialog(parent, day, filled ? proposed : DayHours{u"06:00"_s, u"22:00"_s});
    return dialog.run() ? std::optional(dialog.plan()) : std::nullopt;
}

} // namespace hrb
