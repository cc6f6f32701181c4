/*
 * Asks for working hours and the run of days they apply to, and for the salon also the type of
 * those days. The form opens with values proposed from the starting day, and a panel collects the
 * run and the hours. Saving hands them to one of two functions, depending on whose calendar it is,
 * and the form closes as saved only if the verdict is acceptance.
 */
#include "staff/ui/day_hours_dialog.h"

#include "common/calendar_names.h"
#include "staff/ui/day_run_panel.h"
#include "staff/ui/owner_caption.h"
#include "staff/working_hours.h"
#include "widgets/boxes.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

const QString refusal_title = u"Nic z tego..."_s;

QString caption_for(Workstation& ws, CalendarOwner owner)
{
    if (!owner.is_employee)
        return u"GRAFIK - firma: "_s + company_in_caption(ws);
    const Prac employee = employee_in_caption(ws.db, owner.kod);
    return u"GRAFIK - pracownik: (%1)   %2  %3 - %4"_s.arg(QString::number(owner.kod), employee.imie, employee.nazwisko,
                                                           employee.stanowisko);
}

bool is_sunday(QDate day)
{
    return day.dayOfWeek() == Qt::Sunday;
}

// Ticks only the weekday of `dt`. Qt counts Monday as 1 and the array starts at 0, so a Wednesday
// sets element 2.
DayRun proposed_run(QDate dt)
{
    DayRun run{dt, is_sunday(dt) ? 1 : 7, {}};
    run.weekdays.at(dt.dayOfWeek() - 1) = true;
    return run;
}

class GrafDnia : public MalyForm {
public:
    GrafDnia(QWidget* parent, Workstation& ws, QDate dt, CalendarOwner owner)
        : MalyForm(parent, "graf_dnia", caption_for(ws, owner)), ws_(ws), owner_(owner),
          panel_(proposed_run(dt), is_sunday(dt) ? DayHours{u"00:00"_s, u"00:00"_s} : proposed_hours(ws.db, owner, dt))
    {
        Column{
            heading("lab_day", date_with_weekday(dt)),
            opc_typ,
            panel_.layout(),
            Row{stretch, command2, bt_end},
        }
            .spacing(10)
            .attach_to(this);

        // An employee's hours have no day type: the choice is hidden, and save() does not read it
        // either.
        set_visible(!owner.is_employee, {opc_typ});
        // A Sunday is proposed as a holiday, in line with the 00:00 to 00:00 given to the panel
        // above.
        opc_typ->set_value(static_cast<int>(types_.indexOf(is_sunday(dt) ? day_type::holiday : day_type::working)));
        panel_.pole_godzina1->setFocus();

        set_default_button(command2);
        on_click(command2, [this] { save(); });
        on_click(bt_end, [this] { reject(); });
    }

private:
    void save()
    {
        const HoursVerdict verdict =
            owner_.is_employee ? set_working_hours(ws_, owner_.kod, panel_.run(), panel_.hours())
                               : set_salon_days(ws_.db, panel_.run(), types_.at(opc_typ->value()), panel_.hours());
        if (verdict == HoursVerdict::accepted)
            return accept();

        // The form stays open with what was typed. Focus goes to the first hour if it cannot be
        // read, otherwise to the second: with 18:00 to 09:00 the first is readable, so the cursor
        // lands on the end.
        warn(this,
             verdict == HoursVerdict::not_an_hour ? u"Wpisz obie godziny w postaci gg:mm, od 00:00 do 24:00."_s
                                                  : u"Godzina zakończenia jest wcześniejsza niż godzina rozpoczęcia."_s,
             refusal_title);
        (panel_.pole_godzina1->time() ? panel_.pole_godzina2 : panel_.pole_godzina1)->setFocus();
    }

    Workstation& ws_;
    CalendarOwner owner_;
    // The order must match the captions of opc_typ, because a button's position is used as an
    // index here, both when proposing a type and when saving it.
    const QStringList types_{day_type::holiday, day_type::off, day_type::working};
    RadioGroup* opc_typ = radio_group("opc_typ", {u"święto"_s, u"dzień wolny"_s, u"dzień roboczy"_s});
    DayRunPanel panel_;
    QPushButton* command2 = primary_button("Command2", u"Zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

bool graf_dnia(QWidget* parent, Workstation& ws, QDate dt, CalendarOwner owner)
{
    // Code 0 means that no employee is chosen. For the salon the code is not checked.
    if (owner.is_employee && owner.kod == 0) {
        warn(parent, u"Wskaż pracownika..."_s, refusal_title, 4);
        return false;
    }
    return GrafDnia(parent, ws, dt, owner).run();
}

} // namespace hrb
