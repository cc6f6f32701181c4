/*
 * Opens a modeless window around the day surface for one employee and day, and passes the picked
 * time to the caller's function. The surface reports clicks through three actions: opening a
 * booking, moving it, or confirming a span. The day is read again when the change watch reports a
 * change, which is checked every second, on activation and after a booking dialog returns.
 */
#include "schedule/ui/station_day_window.h"

#include "common/calendar_names.h"
#include "common/people.h"
#include "schedule/ui/booking_card.h"
#include "schedule/ui/move_dialog.h"
#include "schedule/ui/station_day_surface.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QScrollArea>
#include <QScrollBar>

namespace hrb {

namespace {

class PokStan : public MalyForm {
public:
    PokStan(QWidget* parent, Workstation& ws, const VisitSlot& asked, Stations stations,
            std::function<void(const VisitSlot&)> take_pick)
        : MalyForm(parent, "pok_stan", u"Grafik stanowiska"_s), ws_(ws), asked_(asked), stations_(std::move(stations)),
          take_pick_(std::move(take_pick))
    {
        scroll_->setWidget(sh_baza);
        scroll_->setWidgetResizable(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        Column{
            Row{heading("lab_stan", Employees(ws.db).short_name(asked.pracownik)), Gap{},
                label("lab_dzien", date_with_weekday(asked.day)), stretch, command1},
            hint_label(
                "lab_info",
                u"Kółko myszy: długość wizyty.   Prawy klik: co 10 minut lub co minutę.   Dwuklik: zatwierdź."_s),
            Grow{scroll_},
        }
            .attach_to(this, 8);
        resize(820, station_day_height + 130);

        on_click(command1, [this] { reject(); });
        every_second(this, [this] { redraw_if_changed(); });
        redraw_if_changed();
    }

protected:
    // Done on opening rather than in the constructor, since the scroll bar's range depends on the
    // laid-out size. The day must have been read by then, as the position comes from its shift.
    void on_open() override { scroll_->verticalScrollBar()->setValue(sh_baza->top_of_work()); }
    void on_activate() override { redraw_if_changed(); }

private:
    StationDayActions surface_actions()
    {
        return {
            .open_booking =
                [this](Recno booking) {
                    pok_graf1(this, ws_, booking);
                    // Shows the result of the dialog at once instead of at the next tick of the
                    // timer.
                    redraw_if_changed();
                },
            .move_booking =
                [this](const Schedul& booking) {
                    move_graf(this, ws_, booking, stations_);
                    redraw_if_changed();
                },
            .confirm = [this](MinuteSpan span) { hand_over(span); },
        };
    }

    void redraw_if_changed()
    {
        // Reading the day resets the surface's nudges, so it is done on a reported change and not
        // at each tick.
        if (changes_.changed())
            sh_baza->show_day(read_station_day(ws_.db, asked_.pracownik, asked_.day));
    }

    void hand_over(MinuteSpan span)
    {
        // Copies, as the window may be deleted while the dialog that takes the pick is open.
        const VisitSlot slot{asked_.day, asked_.pracownik, hour_text(span.start), span.length};
        const auto take_pick = take_pick_;
        ws_.glob_data.set(slot.day);
        accept();
        // Called after closing, and with nothing but the two local copies; no member may be
        // touched from here on.
        take_pick(slot);
    }

    Workstation& ws_;
    // A copy, like the stations, because the window stays open after pok_stan() has returned.
    // `ws_` is a reference, so the workstation has to outlive the window.
    VisitSlot asked_;
    Stations stations_;
    std::function<void(const VisitSlot&)> take_pick_;
    ChangeWatch changes_{ws_.db};

    QScrollArea* scroll_ = new QScrollArea;
    // Reads `asked_` while the members are being initialised, so it has to stay declared below it.
    // The actions capture `this`, but run later, on the user's input.
    StationDaySurface* sh_baza = new StationDaySurface(asked_.minutes, surface_actions());
    QPushButton* command1 = button("Command1", u"Rezygnacja"_s);
};

} // namespace

QWidget* pok_stan(QWidget* parent, Workstation& ws, const VisitSlot& asked, const Stations& stations,
                  std::function<void(const VisitSlot&)> take_pick)
{
    // Shown without waiting for an answer. The returned pointer is good until the window closes,
    // as it then deletes itself.
    auto* window = new PokStan(parent, ws, asked, stations, std::move(take_pick));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->bring_forward();
    return window;
}

} // namespace hrb
