/*
 * Turns dates and moments into text and back, and keeps a moment as one count of seconds. The
 * longer text forms are built from the shorter ones, and the minute and key forms are cut or
 * filtered from the full text, so a change to `date_text` or `hh_mm_ss` reaches them all. Empty
 * values become empty text, and unreadable text becomes an empty value.
 */
#include "base/dates.h"

#include "base/text.h"

namespace hrb {

namespace {

constexpr qint64 seconds_per_day = 24 * 60 * 60;

/// The number in `count` digits at `at`, or -1.
int digits_at(QStringView text, qsizetype at, qsizetype count)
{
    // Checked first, so that a text that ends too early gives -1 instead of a shorter number.
    if (text.size() < at + count)
        return -1;
    int value = 0;
    for (const QChar c : text.mid(at, count)) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString date_text(QDate date, char separator)
{
    if (!date.isValid())
        return {};
    return QString::asprintf("%04d%c%02d%c%02d", date.year(), separator, date.month(), separator, date.day());
}

} // namespace

// An invalid date gives the empty moment whatever the time. An invalid time counts as midnight.
Moment::Moment(QDate date, QTime time)
    : seconds_(date.isValid() ? date.toJulianDay() * seconds_per_day + time.msecsSinceStartOfDay() / 1000 : 0)
{
}

QDate Moment::date() const
{
    return is_empty() ? QDate() : QDate::fromJulianDay(seconds_ / seconds_per_day);
}

QTime Moment::time() const
{
    return is_empty() ? QTime() : QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds_ % seconds_per_day) * 1000);
}

Moment Moment::plus_seconds(qint64 seconds) const
{
    // The empty moment stays empty; adding seconds to its zero would turn it into a real moment.
    Moment result = *this;
    if (!is_empty())
        result.seconds_ += seconds;
    return result;
}

Period Period::month_of(QDate day)
{
    return {QDate(day.year(), day.month(), 1), QDate(day.year(), day.month(), day.daysInMonth())};
}

Period Period::year_of(QDate day)
{
    return {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
}

// Gives 0 when the year and month make no valid date.
int dni_mies(int rr, int mm)
{
    return QDate(rr, mm, 1).daysInMonth();
}

QString dtoc(QDate date)
{
    return date_text(date, '.');
}

QString ttoc(Moment moment)
{
    return moment.is_empty() ? QString() : dtoc(moment.date()) + u' ' + hh_mm_ss(moment.time());
}

QString ttoc_minutes(Moment moment)
{
    // Sixteen characters are ten for the date, a blank and five for hours and minutes.
    return ttoc(moment).left(16);
}

QString ttoc_key(Moment moment)
{
    return digits_of(ttoc(moment));
}

QString hh_mm(QTime time)
{
    return hh_mm_ss(time).left(5);
}

QString hh_mm_ss(QTime time)
{
    return time.isValid() ? QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second()) : QString();
}

QDate ctod(QStringView text)
{
    text = text.trimmed();
    const int year = digits_at(text, 0, 4);
    // The length is tested before positions 4 and 7 are read. A missing year arrives as -1 and
    // fails the same test.
    if (text.size() != 10 || year < 1 || text[4].isDigit() || text[7].isDigit())
        return {};
    // A month or day read as -1, or one such as February 30, makes the QDate invalid, which is the
    // empty date.
    return {year, digits_at(text, 5, 2), digits_at(text, 8, 2)};
}

QString iso_text(QDate date)
{
    return date_text(date, '-');
}

QString iso_text(Moment moment)
{
    return moment.is_empty() ? QString() : iso_text(moment.date()) + u' ' + hh_mm_ss(moment.time());
}

Moment iso_moment(QStringView text)
{
    // A text with the date alone yields -1 for the time parts, hence an invalid time and midnight.
    return Moment(ctod(text.left(10)), QTime(digits_at(text, 11, 2), digits_at(text, 14, 2), digits_at(text, 17, 2)));
}

} // namespace hrb
