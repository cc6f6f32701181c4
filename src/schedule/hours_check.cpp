#include "schedule/hours_check.h"

#include "schedule/bookings.h"

#include <QRegularExpression>

namespace hrb {

namespace {

constexpr int hour_width = 5;
const QString earliest = u"06:00"_s;
const QString latest = u"22:00"_s;

/// "9:30", "9.30" and "0930" as "09:30".
std::optional<QString> read_hour(const QString& hour)
{
    static const QRegularExpression readable(uR"(^ *(?|(\d)[:.,]|(\d\d))(\d\d) *$)"_s);
    if (const auto match = readable.match(hour); match.hasMatch())
        return match.captured(1).rightJustified(2, u'0') + u':' + match.captured(2);
    return std::nullopt;
}

QString as_hh_mm(const QString& hour)
{
    // "9:30" and "0930" must be read before their blanks turn into zeros.
    if (const auto read = read_hour(hour))
        return *read;

    QString mended = padr(hour, hour_width).replace(u' ', u'0');
    mended[2] = u':';
    return mended;
}

struct Start {
    QString godzina;
    int czas;
};

Start mended(const Start& start)
{
    const QString hour = std::max(as_hh_mm(start.godzina), earliest);
    if (hour > latest)
        return {u"21:50"_s, shortest_visit};
    return {hour, start.czas < 0 ? shortest_visit : start.czas};
}

template <class Row>
void mend_starts(Database& db)
{
    // Nobody else can save during the check, so the sound rows of all the years are not even fetched.
    const Sql suspect{"WHERE czas < 0 OR godzina NOT GLOB ? OR godzina NOT BETWEEN ? AND ?", u"[0-9][0-9]:[0-9][0-9]"_s,
                      earliest, latest};
    for (Row row : db.all<Row>(suspect)) {
        const Start start = mended({row.godzina, row.czas});
        row.godzina = start.godzina;
        row.czas = start.czas;
        db.update(row);
    }
}

bool has_blank(const QString& hour)
{
    return padr(hour, hour_width).contains(u' ');
}

/// An hour that can be read is written as hh:mm first, so that an opening at "9:30" stays at half past nine.
void mend_opening_hour(QString& hour, bool outside(const QString&), const QString& instead)
{
    if (hour.isEmpty())
        return;
    hour = read_hour(hour).value_or(hour);
    if (outside(hour) || has_blank(hour))
        hour = instead;
}

void mend_calendar(Database& db)
{
    for (FreeDay month : db.all<FreeDay>()) {
        for (int day = 1; day <= 31; ++day) {
            mend_opening_hour(
                numbered(month, &FreeDay::od_01, day), [](const QString& hour) { return hour < earliest; }, u"07:00"_s);
            mend_opening_hour(
                numbered(month, &FreeDay::do_01, day), [](const QString& hour) { return hour > latest; }, u"21:00"_s);
        }
        db.update(month);
    }
}

} // namespace

void mend_hours(Database& db)
{
    Transaction transaction(db);
    mend_starts<Schedul>(db);
    mend_starts<Grafik>(db);
    mend_calendar(db);
    transaction.commit();
}

} // namespace hrb
