/*
 * Builds two landscape reports, the list of employees and the yearly work time card, and hands
 * them to print_report. Each function sets up the columns first and then adds rows, whose cells
 * have to come in the same order as the columns.
 */
#include "staff/ui/staff_prints.h"

#include "common/calendar_names.h"
#include "printing/print_report.h"
#include "staff/employee.h"

namespace hrb {

namespace {

// Makes the month's name, a cell for each day and the total, to match the 33 columns of the card.
// month.days therefore has to hold 31 values even for short months, or the total would slip out of
// its column.
ReportTable::Cells month_row(const WorkedMonth& month, int year)
{
    ReportTable::Cells cells{mies(month.miesiac)};
    for (int day = 1; const Decimal hours : month.days) {
        const QDate date(year, month.miesiac, day++);
        // A day without hours is printed blank, not as a zero.
        const ReportCell cell = hours == 0 ? ReportCell() : ReportCell(hours);
        // Shades Sundays and the days that the month lacks: 2 April 2023 was a Sunday, and 31
        // April gives an invalid date.
        cells.push_back(cell.shaded(!date.isValid() || date.dayOfWeek() == Qt::Sunday));
    }
    cells.emplace_back(month.razem);
    return cells;
}

} // namespace

void print_employee_list(QWidget* parent, Workstation& ws)
{
    ReportTable table({ReportColumn::code(u"Kod"_s, ReportAlign::right), ReportColumn::text(u"Nazwisko i imię"_s, 2),
                       ReportColumn::code(u"Stanowisko"_s), ReportColumn::code(u"Dział"_s),
                       ReportColumn::text(u"Adres"_s, 3), ReportColumn::text(u"Telefon"_s),
                       ReportColumn::code(u"Data zatrudnienia"_s), ReportColumn::code(u"Status"_s)});
    for (const Prac& p : employees_by_status(ws.db)) {
        // The line break puts the two telephone numbers under each other in one cell.
        table.row({p.kod, join_filled({p.nazwisko, p.imie}), p.stanowisko, p.dzial,
                   join_filled({p.adres, join_filled({p.kod_poczt, p.miasto})}, u", "),
                   join_filled({p.komorka, p.telefon}, u"\n"), p.data_zat, employee_status_text(p).toLower()});
    }
    print_report(parent, ws, Report(u"prac_dr"_s, u"Lista pracowników"_s).landscape().table(std::move(table)));
}

// The year must be the one for which the card was counted, since the Sundays are worked out from
// it.
void print_work_time_card(QWidget* parent, Workstation& ws, const Kody& user, int year, const WorkTimeCard& card)
{
    std::vector columns{ReportColumn::code(u"Miesiąc"_s)};
    for (int day = 1; day <= 31; ++day)
        columns.push_back(ReportColumn::amount(strzero(day, 2), 1));
    columns.push_back(ReportColumn::amount(u"Razem"_s, 1).summed());

    ReportTable table(std::move(columns));
    for (const WorkedMonth& month : card.months)
        table.row(month_row(month, year));
    table.sum_all(u"Razem godzin w roku"_s).small_print().ruled();

    print_report(parent, ws,
                 Report(u"kart_czas"_s, u"Karta czasu pracy"_s)
                     .subtitle(u"%1, rok %2"_s.arg(join_filled({user.imie, user.nazwisko}), QString::number(year)))
                     .landscape()
                     .table(std::move(table))
                     .signatures({u"podpis pracownika"_s, u"podpis pracodawcy"_s}));
}

} // namespace hrb
