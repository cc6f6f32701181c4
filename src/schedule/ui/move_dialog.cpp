/*
 * Shows a button for each station and moves a booking to the one clicked. The handlers pass the
 * station's pracownik to move_to, which calls move_booking and closes the dialog; bt_end closes it
 * without a move.
 */
#include "schedule/ui/move_dialog.h"

#include "schedule/booking_texts.h"
#include "schedule/ui/booking_controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class MoveGraf : public MalyForm {
public:
    MoveGraf(QWidget* parent, Workstation& ws, const Schedul& booking, const Stations& stations)
        : MalyForm(parent, "move_graf", booking_summary(booking)), ws_(ws), booking_(booking.recno)
    {
        std::vector<QPushButton*> squares;
        for (const Station& station : stations) {
            QPushButton* square = button(u"label_click%1"_s.arg(station.pracownik), literal_caption(station.name));
            square->setMinimumSize(130, 40);
            set_colour(square, QColor(group_rgb(station.group)));
            // The station that holds the booking now is set apart by its font but can still be
            // clicked.
            set_font(square, 0, station.pracownik == booking.pracownik);
            // The number is copied into the handler, which runs long after the loop variable is
            // gone.
            on_click(square, [this, pracownik = station.pracownik] { move_to(pracownik); });
            squares.push_back(square);
        }
        Column{
            heading("lab_opis", booking_summary(booking)),
            u"Przenieś na stanowisko:"_s,
            Cells::wrapped(squares, 5),
            Row{stretch, bt_end},
        }
            .attach_to(this);

        on_click(bt_end, [this] { reject(); });
        bt_end->setFocus(); // a stray Enter must not move anything
    }

private:
    void move_to(int pracownik)
    {
        // A refused move is reported as a booking that is gone. The dialog is accepted either way,
        // as there is nothing left to choose.
        if (!move_booking(ws_, booking_, pracownik))
            warn_of(this, BookingChange::gone);
        accept();
    }

    Workstation& ws_;
    Recno booking_;
    QPushButton* bt_end = with_tip(button("bt_end", u"."_s), u"zamknij bez przenoszenia (Esc)"_s);
};

} // namespace

void move_graf(QWidget* parent, Workstation& ws, const Schedul& booking, const Stations& stations)
{
    MoveGraf(parent, ws, booking, stations).run();
}

} // namespace hrb
