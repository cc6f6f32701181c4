/*
 * Shows an employee's monthly figures for the last few years, one row for each month. Both ways
 * in, a newly shown employee and an edited number of years, end in count(), which empties the
 * grid, announces the wait and fills the grid again. The count runs within the call, so the window
 * does not respond until it is over.
 */
#include "staff/ui/statistics_tab.h"

#include "widgets/layout.h"

#include <QLayout>
#include <QScopeGuard>

namespace hrb {

namespace {

/// "3 / 2"; one number when they are equal, and nothing for none.
QString count_with_part(int all, int part)
{
    if (all != part)
        return u"%1 / %2"_s.arg(all).arg(part);
    return all == 0 ? QString() : QString::number(all);
}

} // namespace

EmployeeStatisticsTab::EmployeeStatisticsTab(Workstation& ws) : ws_(ws)
{
    using Month = const EmployeeMonth&;
    const auto period = [](Month m) { return m.first_day.toString(u"yyyy-MM"); };
    const auto acquired = [](Month m) { return count_with_part(m.ilosc_poz, m.ilosc_akt); };
    const auto served = [](Month m) { return count_with_part(m.served.count, m.ilosc_obsu); };
    grid->column(u"Okres"_s, period, 8);
    grid->column(u"Pozyskani"_s, acquired, 9).right();
    grid->column(u"Obsłużeni"_s, served, 9).right();
    grid->column(u"Obrót usługi"_s, [](Month m) { return m.served.services; });
    grid->column(u"Obrót towary"_s, [](Month m) { return m.served.goods; });
    grid->column(u"Średn.zlec."_s, &EmployeeMonth::average_order, 8).decimals(1);
    grid->column(u"Średn.klient"_s, &EmployeeMonth::average_client, 8).decimals(1);
    grid->column(u"w tym bony ilość"_s, [](Month m) { return m.by_voucher.count; });
    grid->column(u"bony usl. zł"_s, [](Month m) { return m.by_voucher.services; });
    grid->column(u"bony tow. zł"_s, [](Month m) { return m.by_voucher.goods; });
    // The first day of the month serves as the row's key, being distinct for each month.
    grid->identify_by(&EmployeeMonth::first_day);
    grid->set_height_in_rows(4);

    Column{Row{lab_info, stretch, u"Ostatnie"_s, ile_lat, u"lata"_s}, grid}.attach_to(this, 0);
    // Goes straight to count(), because show_employee would see the same employee and might skip
    // the work.
    on_edit(ile_lat, [this] { count(); });
}

void EmployeeStatisticsTab::show_employee(int kod)
{
    // Asked before the comparison: inside it, || would skip the call whenever the employee
    // differs, and the watch would report the same old change at the next visit.
    const bool changed = changes_.changed();
    // The exchange stores the new code before count() reads it, and returns the former one for the
    // comparison.
    if (std::exchange(kod_, kod) != kod || changed)
        count();
}

void EmployeeStatisticsTab::count()
{
    const QString whose = u"Ilość klientów - pracownik nr: %1"_s.arg(kod_);
    // The guard runs on every way out, an exception included, so the waiting message and its
    // colour never outlast the count.
    const auto done = qScopeGuard([&] {
        lab_info->setText(kod_ == 0 ? whose : u"Ilość klientów"_s);
        set_text_colour(lab_info, {});
    });
    // Should the count fail, the previous employee's figures must not pass for this one's.
    grid->set_rows({});
    lab_info->setText(whose + u"  czekaj, trwa analiza obrotu..."_s);
    set_text_colour(lab_info, colours::danger);
    // The count blocks the event loop, so an ordinary update would appear only after it. The
    // layout is brought up to date first to fit the longer text, then the label is painted at
    // once.
    layout()->activate();
    lab_info->repaint();

    grid->set_rows(employee_statistics(ws_, kod_, ile_lat->value()));
    grid->first();
}

} // namespace hrb
