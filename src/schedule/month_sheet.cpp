/*
 * Reads the six-week calendar sheet of a month, lists a day's visits for its tooltip, and reckons
 * where the cells lie. `read_month_sheet` and `MonthLayout` both start from `leading_blanks`, so
 * the days read are just those that have a cell. A visit has a row for each station; the count and
 * the tooltip each reduce these rows to one by their hour and moment of registration.
 */
#include "schedule/month_sheet.h"

#include "schedule/bookings.h"
#include "staff/calendar.h"

namespace hrb {

namespace {

constexpr int header_height = 34;
constexpr int cell_margin = 4;

QString tip_line(const Schedul& booking)
{
    return u"-> %1 , czas: %2, [%3] - %4 > %5"_s.arg(booking.godzina, QString::number(booking.czas),
                                                     QString::number(booking.klient), booking.kln_opis.trimmed(),
                                                     booking.opis.trimmed());
}

} // namespace

int leading_blanks(QDate first)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0 and Saturday 6, the
    // columns of a week that starts on Sunday.
    return first.dayOfWeek() % MonthLayout::columns;
}

MonthSheet read_month_sheet(Database& db, QDate any_day)
{
    const QDate first = Period::month_of(any_day).from;
    // A month that starts on a Friday has 5 blanks, so the last day is the first plus 36: 37 days
    // fill the other cells up to a Saturday.
    const QDate last = first.addDays(MonthLayout::cell_count - leading_blanks(first) - 1);
    const SalonCalendar calendar(db, {first, last});

    MonthSheet sheet{first};
    for (QDate day = first; day <= last; day = day.addDays(1))
        sheet.days.push_back({.date = day, .off = calendar.day(day).is_off()});
    db.query({"SELECT data, COUNT(*) FROM (SELECT DISTINCT data, godzina, time_rej FROM SCHEDUL "
              "WHERE data BETWEEN ? AND ?) GROUP BY data",
              first, last},
             [&](const Record& record) {
                 // The days are stored without gaps, so the distance from the first one is the
                 // index. `daysTo` gives 0 for an invalid date, which would otherwise overwrite
                 // the count of the first day.
                 if (const QDate day = record.date(0); day.isValid())
                     sheet.days.at(first.daysTo(day)).visits = record.integer(1);
             });
    return sheet;
}

QString visits_tip(Database& db, QDate day)
{
    QString tip;
    std::optional<std::pair<QString, Moment>> listed_last;
    for (const Schedul& booking : bookings_on(db, day)) {
        const std::pair visit(booking.godzina, booking.time_rej);
        // Only neighbouring rows are compared, which relies on the order by hour and registration.
        // A cancelled row is skipped before it is remembered, so a visit cancelled on one station
        // is still listed through its row on another.
        if (!booking.time_sks.is_empty() || std::exchange(listed_last, visit) == visit)
            continue;
        // A busy day ends with its last whole line, not with half a client.
        const QString line = (tip.isEmpty() ? QString() : u"\n"_s) + tip_line(booking);
        if (tip.size() + line.size() > max_tip)
            break;
        tip += line;
    }
    return tip;
}

MonthLayout::MonthLayout(QDate first, QSize size) : first_(first), size_(size) {}

QRect MonthLayout::header(int column) const
{
    const QRect below = cell(column);
    return {below.left(), 0, below.width(), header_height};
}

QRect MonthLayout::cell(int index) const
{
    constexpr int rows = cell_count / columns;
    // Edges are multiplied before they are divided, and each width is the distance between two
    // edges. The leftover pixels are thus spread over the cells and the last column still ends at
    // the margin. In a width of 708 the edges are 4, 104, 204 and so on, and after the margins a
    // cell is 92 wide.
    const auto x = [this](int column) { return cell_margin + (size_.width() - 2 * cell_margin) * column / columns; };
    const auto y = [this](int row) {
        return header_height + (size_.height() - header_height - cell_margin) * row / rows;
    };
    const int column = index % columns;
    const int row = index / columns;
    return QRect(x(column), y(row), x(column + 1) - x(column), y(row + 1) - y(row)) -
           QMargins(cell_margin, cell_margin, cell_margin, cell_margin);
}

QRect MonthLayout::cell_of(QDate day) const
{
    return cell(leading_blanks(first_) + static_cast<int>(first_.daysTo(day)));
}

QRect MonthLayout::count_in(const QRect& cell)
{
    QRect count(0, 0, 38, 24);
    count.moveBottomRight(cell.bottomRight() - QPoint(6, 6));
    return count;
}

QDate MonthLayout::day_at(QPoint point) const
{
    const int blanks = leading_blanks(first_);
    // Starting behind the blanks keeps them from being hit, and as `cell` excludes its margins, a
    // point in a gap matches nothing.
    for (int index = blanks; index < cell_count; ++index)
        if (cell(index).contains(point))
            return first_.addDays(index - blanks);
    return {};
}

} // namespace hrb
