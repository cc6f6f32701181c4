/*
 * Builds two printable reports of one day's bookings from a shared set of columns and cells. One
 * keeps the bookings in the order given and adds a column for the employee; the other gathers them
 * under a heading for each employee, with a sum after each group.
 */
#include "schedule/ui/schedule_prints.h"

#include "common/calendar_names.h"
#include "common/people.h"
#include "schedule/bookings.h"

namespace hrb {

namespace {

std::vector<ReportColumn> booking_columns()
{
    return {ReportColumn::code(u"Godzina"_s),   ReportColumn::quantity(u"Minut"_s).summed(),
            ReportColumn::text(u"Klient"_s, 2), ReportColumn::text(u"Opis operacji"_s, 3),
            ReportColumn::code(u"Gabinet"_s),   ReportColumn::centred(u"Potw."_s)};
}

// The cells follow the order of booking_columns(), so a change to one list needs the same change
// in the other.
ReportTable::Cells booking_cells(const Schedul& booking)
{
    return {hours_of(booking), booking.czas,    booking.kln_opis,
            booking.opis,      booking.gabinet, is_confirmed(booking) ? u"tak"_s : QString()};
}

Report schedule_report(const QString& name, QDate day, ReportTable table)
{
    return Report(name, u"Grafik wizyt"_s).subtitle(date_with_weekday(day)).table(std::move(table));
}

} // namespace

Report graf_drk(Database& db, QDate day, const std::vector<Schedul>& bookings)
{
    // Archived employees are included, so that a booking of someone archived since then still
    // finds its name.
    const Employees employees(db, Employees::Archived::included);
    std::vector<ReportColumn> columns = booking_columns();
    columns.push_back(ReportColumn::code(u"Stanowisko"_s));

    ReportTable table(std::move(columns));
    for (const Schedul& booking : bookings) {
        ReportTable::Cells cells = booking_cells(booking);
        // Goes last, to match the column appended above.
        cells.emplace_back(employees.short_name(booking.pracownik));
        table.row(std::move(cells));
    }
    return schedule_report(u"graf_drk"_s, day, std::move(table));
}

Report graf_drk2(Database& db, QDate day, std::vector<Schedul> bookings)
{
    const Employees employees(db, Employees::Archived::included);
    // A stable sort keeps the incoming order by hour within each employee.
    std::ranges::stable_sort(bookings, {}, &Schedul::pracownik);

    ReportTable table(booking_columns());
    // The inner loop does the advancing and takes at least one booking per pass, so the outer loop
    // ends. Bookings of employees 3, 3 and 7 give a group of two rows and a group of one; an empty
    // list gives no groups.
    for (auto booking = bookings.begin(); booking != bookings.end();) {
        const int pracownik = booking->pracownik;
        table.group(u"[%1] "_s.arg(pracownik) + employees.surname_first(pracownik));
        for (; booking != bookings.end() && booking->pracownik == pracownik; ++booking)
            table.row(booking_cells(*booking));
        table.sum_group(u"Razem"_s);
    }
    return schedule_report(u"graf_drk2"_s, day, std::move(table));
}

} // namespace hrb
