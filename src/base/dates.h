#pragma once

// A date is a QDate; the invalid QDate is the empty date, and it comes before every other.

#include <QDate>
#include <QString>
#include <QTime>

#include <compare>

namespace hrb {

/// A date and a time to the second, as the salon's wall clock shows it: no time zone. Can be empty.
class Moment {
public:
    constexpr Moment() = default;
    explicit Moment(QDate date, QTime time = QTime(0, 0));

    [[nodiscard]] constexpr bool is_empty() const { return seconds_ == 0; }
    [[nodiscard]] QDate date() const;
    [[nodiscard]] QTime time() const;

    [[nodiscard]] Moment plus_seconds(qint64 seconds) const;
    [[nodiscard]] qint64 seconds_to(Moment later) const { return later.seconds_ - seconds_; }

    /// The empty moment comes before every other.
    friend constexpr auto operator<=>(const Moment&, const Moment&) = default;

private:
    qint64 seconds_ = 0; // since the start of Julian day 0
};

/// A run of days, both ends included.
struct Period {
    QDate from;
    QDate to;

    static Period month_of(QDate day);
    static Period year_of(QDate day);

    [[nodiscard]] bool contains(QDate day) const { return from <= day && day <= to; }
    [[nodiscard]] Moment first_moment() const { return Moment(from); }
    [[nodiscard]] Moment last_moment() const { return Moment(to, QTime(23, 59, 59)); }

    friend bool operator==(const Period&, const Period&) = default;
};

/// Stored in place of "never": a cancellation, confirmation or update counts only when it is later than this.
inline const Moment glob_del{QDate(1958, 3, 14)};

inline bool is_set(Moment moment)
{
    return moment > glob_del;
}

/// The number of days of a month.
int dni_mies(int rr, int mm);

/// "2024.03.14", the one way the program shows a date; empty for the empty date.
QString dtoc(QDate date);
/// "2024.03.14 09:30:00"
QString ttoc(Moment moment);
/// "2024.03.14 09:30"
QString ttoc_minutes(Moment moment);
/// "20240314093000", a moment as part of a key.
QString ttoc_key(Moment moment);
/// "09:30"
QString hh_mm(QTime time);
/// "09:30:00"
QString hh_mm_ss(QTime time);
/// Reads "2024.03.14" or "2024-03-14"; anything else is the empty date.
QDate ctod(QStringView text);

/// "2024-03-14" and "2024-03-14 09:30:00", the stored forms.
QString iso_text(QDate date);
QString iso_text(Moment moment);
Moment iso_moment(QStringView text);

} // namespace hrb
