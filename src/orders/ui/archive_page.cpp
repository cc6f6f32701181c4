/*
 * Shows the stored orders in a grid and, for the current one, its sold lines, used materials and
 * photos. Moving in the grid leads to `show_current`, which reads the contents again and remembers
 * the order's record number in `shown_`. Actions that may change data, such as reassigning a line
 * or rebuilding materials, end by calling `show_current` or `refresh`, so the lists follow the
 * database.
 */
#include "orders/ui/archive_page.h"

#include "clients/client.h"
#include "clients/ui/client_finder.h"
#include "orders/ui/order_details.h"
#include "orders/ui/order_photos.h"
#include "orders/ui/performer_picker.h"
#include "staff/employee.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/wait_notice.h"

#include <QShowEvent>

namespace hrb {

namespace {

// An invalid `QColor` means no colour of its own, which is what a paid order gets.
QColor status_colour(const Zlecenia& order)
{
    if (order.status == order_status::open)
        return colours::green;
    if (order.status == order_status::at_cash_desk)
        return colours::red;
    return order.status == order_status::deleted ? colours::grey : QColor();
}

} // namespace

ArchivePage::ArchivePage(Workstation& ws)
    : Page("archiwum"), ws_(ws), photos(new OrderPhotos(ws, this, u"img"_s, Qt::Horizontal))
{
    set_up_orders();
    set_up_lines();
    photos->add_archive_actions();
    Column{
        Grow{orders, 3},
        Grow{Row{Grow{Column{bold(label("lab_r_u", u"Usługi i towary (sprzedaż)"_s)), sold}},
                 Grow{Column{bold(label("lab_r_m", u"Materiały (zużycie)"_s)), used}}},
             2},
        Row{photos, stretch, Column{bts_o, bt_szczegoly, stretch, bt_naprawa}},
    }
        .attach_to(this);

    // The grid is positioned before its handlers are connected, so these first moves do not run
    // `show_current`.
    orders->first();
    drop_if_unnumbered();
    orders->on_current_changed([this] { show_current(); });
    orders->on_click([this] { drop_if_unnumbered(); });
    sold->on_activate(u"zmiana pracownika"_s, [this](const ArchivedLine& line) { reassign(line); });
    on_click(bts_o, [this] { find_client_orders(); });
    on_click(bt_szczegoly, [this] { show_details(); });
    on_click(bt_naprawa, [this] { repair_lines(); });
}

void ArchivePage::set_up_orders()
{
    const auto opened = [](const Zlecenia& z) { return dtoc(z.data) + u' ' + z.godz.left(5); };
    // Joins the user who took the payment and its time in one column.
    const auto closed = [](const Zlecenia& z) { return join_filled({z.user_zam, ttoc(z.time_zam)}, u"   "); };
    orders->column(u"Zlecenie"_s, &Zlecenia::zlecenie).order(tags::zlec2);
    orders->column(u"z dnia"_s, opened, 15).order(tags::zlec4);
    orders->column(u"Klient"_s, &Zlecenia::klient).order(tags::zlec1);
    orders->column(u"Klient"_s, &Zlecenia::kln_opis, 20).stretch().order(tags::zlec1);
    orders->column(u"Wartość"_s, &Zlecenia::wartosc);
    orders->column(u"Status"_s, &order_status_text, 12).order(tags::zlec3);
    orders->column(u"Zamykał"_s, closed, 26);
    orders->set_row_colour(&status_colour);
}

void ArchivePage::set_up_lines()
{
    sold->column(u"Nazwa"_s, &ArchivedLine::nazwa, 14).stretch();
    sold->column(u"Wartość"_s, &ArchivedLine::wartosc, 7);
    sold->column(u"Prac."_s, &ArchivedLine::pracownik, 4);
    sold->column(u"Start"_s, &ArchivedLine::start, 8);
    sold->column(u"Stop"_s, &ArchivedLine::stop, 8);
    // A surcharge, stored as a negative discount, is highlighted as well.
    sold->set_row_colour([](const ArchivedLine& line) { return line.rabat == 0 ? QColor() : colours::yellow; });
    sold->set_height_in_rows(4);

    used->column(u"Nazwa"_s, &ZlcPart::nazwa, 14).stretch();
    used->column(u"Koszt netto"_s, &material_cost, 7);
    used->column(u"Prac."_s, &ZlcPart::pracownik, 4);
    used->column(u"Ilość"_s, &ZlcPart::ilosc2, 6).quantity(2);
    used->column(u"Ilość-h."_s, &ZlcPart::ilosc1, 6).quantity(3);
    used->set_height_in_rows(4);
}

void ArchivePage::refresh()
{
    // `show_current` is called directly, so the lines are read again even if the same order stays
    // current.
    orders->reload();
    show_current();
}

void ArchivePage::showEvent(QShowEvent* event)
{
    // Qt marks a show event as spontaneous when the window system caused it, for instance on
    // restoring a minimized window. The filter and the focus then stay as they are.
    if (event->spontaneous())
        return;
    guarded(this, [this] { ws_.client_filter.set({}); });
    orders->setFocus();
}

void ArchivePage::show_current()
{
    // With no current order a blank one is used. Its record number 0 then disables the details
    // button.
    const Zlecenia order = orders->current().value_or(Zlecenia{});
    OrderContents contents = order_contents(ws_, order);
    sold->set_rows(std::move(contents.r_u));
    used->set_rows(std::move(contents.r_m));
    // `exchange` stores the new number and returns the old one. The lists jump to their first row
    // for a different order, but keep their place when the same order is read again, as after
    // `reassign`.
    if (std::exchange(shown_, order.recno) != order.recno) {
        sold->first();
        used->first();
    }
    photos->show_order(order);
    bt_szczegoly->setEnabled(order.recno != 0);
}

void ArchivePage::drop_if_unnumbered()
{
    // The reload is needed only when a row was dropped; otherwise the grid stays untouched.
    if (const auto order = orders->current(); order && drop_unnumbered_order(ws_.db, *order))
        orders->reload();
}

void ArchivePage::find_client_orders()
{
    if (const std::optional<Klienci> client = get_kli(this, ws_)) {
        // The seek is by client code, so the grid must first be switched to the client order. It
        // stays in that order afterwards.
        orders->set_order(tags::zlec1);
        if (!orders->seek(client->kod))
            tell(this, u"Ten klient nie ma żadnych zleceń."_s, client_name(*client));
    }
    orders->setFocus();
}

void ArchivePage::show_details()
{
    // Reads the order anew by record number, so the details start from the stored row and not from
    // the grid's copy. If it cannot be read, the page is just refreshed.
    if (const auto order = ws_.db.at<Zlecenia>(shown_))
        pok_det(this, ws_, *order);
    refresh();
}

void ArchivePage::reassign(const ArchivedLine& line)
{
    // Without the rights, activating a line ends silently.
    if (!ws_.user->has(Right::administrator, Right::sales, Right::manager))
        return;

    const Prac employee = find_employee(ws_.db, line.pracownik).value_or(Prac{});
    if (ask(this, u"Jest: %1 - zmienić?"_s.arg(employee_name(employee)),
            u"Aktualny numer pracownika to: "_s + str(line.pracownik, 4))) {
        const int pracownik = fun_zmiana(this, ws_, line.pracownik);
        // An unchanged number skips the write. A false result means that the line is gone, so the
        // user is told and the lists are read again below.
        if (pracownik != line.pracownik && !reassign_line(ws_.db, line, pracownik))
            warn(this, u"Tę pozycję usunięto na innym stanowisku."_s, u"Nic z tego..."_s);
        show_current();
    }
    orders->setFocus();
}

void ArchivePage::repair_lines()
{
    // The rights are tested first, so the question does not appear for other users. Its default
    // answer is no.
    if (!ws_.user->has(Right::administrator) ||
        !ask(this, u"Czy jesteś pewien?"_s, u"Czy dokładnie wiesz do czego służy ten guzik?"_s, {.default_no = true}))
        return;

    int repaired = 0;
    {
        // The inner block ends the notice's life before the result is announced.
        const WaitNotice notice(this, u"Czekaj, przeliczam zlecenia..."_s);
        repaired = rebuild_material_lines(ws_.db);
    }
    // Hidden once it has run, so the repair cannot be started twice from the same page.
    bt_naprawa->hide();
    tell(this, u"Ilość poprawek - %1"_s.arg(repaired), u"GOTOWE..."_s, 10);
    refresh();
    orders->setFocus();
}

} // namespace hrb
