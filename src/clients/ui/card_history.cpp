/*
 * Shows a client's past order lines and planned visits, reading them only when the page can be
 * seen. show_client keeps the client and marks the lists stale; read_lists then runs at once on a
 * visible page, or from showEvent when a hidden one appears. Picking a row passes its order number
 * through offer_order to the button that opens the order's details. During an edit, empty_lists
 * clears the stale mark too, so showing the page again reads nothing until the next show_client.
 */
#include "clients/ui/card_history.h"

#include "clients/ui/client_choices.h"
#include "clients/ui/client_prints.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"

namespace hrb {

namespace {

bool is_service(const HistoryLine& line)
{
    return line.kind == HistoryLine::Kind::service;
}

} // namespace

CardHistory::CardHistory(Workstation& ws) : ws_(ws)
{
    set_up_list();
    Column{
        Row{heading("lab_zlecenia", u"Zlecenia archiwalne"_s), stretch, u"Szczegóły zlecenia:"_s, bt_zlecenie,
            bt_drukuj},
        Grow{grid_history},
        heading("lab_wizyty", u"Planowane wizyty"_s),
        pole_wizyty,
    }
        .attach_to(this, 0);

    // Both signals are needed: after a read a row can be current while no order is offered, and a
    // click on that row does not change the current one.
    const auto offer_current = [this] { offer_order(grid_history->current().value_or(HistoryLine{}).zlecenie); };
    grid_history->on_click(offer_current);
    grid_history->on_current_changed(offer_current);
    on_click(bt_zlecenie, [this] { ws_.navigator->open(this, go::OrderDetails{offered_order_}); });
    on_click(bt_drukuj, [this] { print_client_history(this, ws_, client_); });
}

void CardHistory::set_up_list()
{
    grid_history->column(u"Zlecenie"_s, &HistoryLine::zlecenie, 6);
    grid_history->column(u"Data"_s, &HistoryLine::data);
    grid_history->column(u"Godz."_s, &HistoryLine::godzina, 4);
    grid_history
        ->column(
            u"Rodz."_s, [](const HistoryLine& line) { return is_service(line) ? u"U"_s : u"T"_s; }, 1)
        .centred();
    grid_history->column(u"Nazwa"_s, &HistoryLine::nazwa, 16).stretch();
    grid_history->column(u"Ilość"_s, &HistoryLine::ilosc, 4).decimals(1);
    grid_history->column(u"Cena"_s, &HistoryLine::cenab, 6);
    grid_history->column(u"Rab."_s, &HistoryLine::rabat, 3).quantity(1).blank_zero();
    grid_history->column(u"Prac."_s, &HistoryLine::pracownik, 3);
    grid_history->column(
        u"Pracownik"_s, [this](const HistoryLine& line) { return employees_.surname_first(line.pracownik); }, 12);
    grid_history->set_row_colour(
        [](const HistoryLine& line) { return is_service(line) ? choices::plain_row : choices::marked_row; });
}

void CardHistory::show_client(const Klienci& client)
{
    client_ = client;
    bt_drukuj->setEnabled(client.kod != 0);
    offer_order(0);
    // A move in the clients list need not read the history of every client passed on the way.
    stale_ = true;
    if (isVisible())
        read_lists();
}

void CardHistory::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        guarded(this, [this] { read_lists(); });
}

void CardHistory::read_lists()
{
    stale_ = false;
    // Worked out before set_rows replaces the rows. Reading the same client again does not jump to
    // the last line, unless the list was empty, as it is after empty_lists.
    const bool is_another = std::exchange(listed_, client_.kod) != client_.kod || grid_history->is_empty();
    std::vector<HistoryLine> lines = client_history(ws_.db, client_.kod);
    // With the materials gone, a line that is not a service shows as "T" in the marked colour.
    std::erase_if(lines, [](const HistoryLine& line) { return line.kind == HistoryLine::Kind::material; });

    // Read before the rows are set, because the "Pracownik" column looks its names up here.
    employees_ = Employees(ws_.db);
    grid_history->set_rows(std::move(lines));
    if (is_another)
        grid_history->last();
    pole_wizyty->show_visits(planned_visits(ws_, client_.kod, Canceller::named));
    // Only a row that the user points at offers its order.
    offer_order(0);
}

void CardHistory::empty_lists()
{
    stale_ = false;
    grid_history->set_rows({});
    pole_wizyty->show_visits({});
    offer_order(0);
}

// Zero stands for no order: the button loses its number and is disabled. The click handler reads
// offered_order_, so it must change together with the caption.
void CardHistory::offer_order(int zlecenie)
{
    offered_order_ = zlecenie;
    bt_zlecenie->setText(zlecenie == 0 ? QString() : QString::number(zlecenie));
    bt_zlecenie->setEnabled(zlecenie != 0);
}

} // namespace hrb
