/*
 * Shows one client's order summary, history lines and planned visits, either at once or after the
 * keys have paused for 300 ms. shown_ holds the client on screen, with 0 for nobody, and awaited_
 * the one to show when the timer fires. Showing a client stops the timer, so an older delayed
 * request cannot replace her.
 */
#include "clients/ui/finder_history.h"

#include "widgets/events.h"
#include "widgets/layout.h"

#include <QTimer>

namespace hrb {

FinderHistory::FinderHistory(Workstation& ws)
    : ws_(ws), keys_pause_(after(this, 300ms, [this] { show_client(awaited_); }))
{
    // Nothing has been asked for yet, so the timer must not fire.
    keys_pause_->stop();
    grid_history->column(u"Data"_s, &HistoryLine::data);
    grid_history->column(u"Zlecenie"_s, &HistoryLine::zlecenie);
    grid_history->column(u"Opis"_s, &HistoryLine::nazwa, 24).stretch();
    grid_history->column(
        u"Pracownik"_s, [this](const HistoryLine& line) { return employees_.short_name(line.pracownik); }, 13);
    grid_history->column(u"Kwota"_s, &HistoryLine::wartosc);
    grid_history->set_height_in_rows(4);

    Column{
        Row{u"Ilość zleceń:"_s, lab_ilosc, Gap{}, u"Najstarsze:"_s, lab_od, Gap{}, u"Najświeższe:"_s, lab_do, stretch},
        Grow{grid_history},
        Row{u"Planowane wizyty:"_s, pole_wizyty},
    }
        .attach_to(this, 0);
}

void FinderHistory::show_client(int klient)
{
    keys_pause_->stop();
    shown_ = klient;
    const HistorySummary summary = history_summary(ws_.db, klient);
    // The employee column looks names up in employees_ as lines are drawn, so it is renewed before
    // the grid is refilled.
    employees_ = Employees(ws_.db);
    lines_->show_client(klient, summary.numbers);
    grid_history->show_from_end();
    lab_ilosc->setText(QString::number(summary.numbers.size()));
    lab_od->setText(dtoc(summary.first_order));
    lab_do->setText(dtoc(summary.latest_order));
    pole_wizyty->show_visits(planned_visits(ws_, klient, Canceller::hidden));
}

void FinderHistory::show_client_after_pause(int klient)
{
    // The timer matters when klient is 0: if client 8 is still awaited, shown_ is already 0, yet
    // the request for nobody must replace her.
    if (klient == shown_ && !keys_pause_->isActive())
        return;
    // Somebody else's history meanwhile would mislead.
    if (klient != shown_)
        show_nobody();
    awaited_ = klient;
    // Starting a running timer begins the wait anew, so the pause counts from the last request.
    keys_pause_->start();
}

void FinderHistory::show_nobody()
{
    shown_ = 0;
    lines_->show_client(0, {});
    grid_history->show_from_end();
    for (QLabel* figure : {lab_ilosc, lab_od, lab_do})
        figure->clear();
    pole_wizyty->show_visits({});
}

} // namespace hrb
