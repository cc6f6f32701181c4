/*
 * Picks out a day's bookings for chosen employees and writes them up as a plain text history.
 * `bookings_of` and `without_cancelled` only filter, so the order from `bookings_on` is kept.
 * `bookings_history` then joins, for each booking, its visit lines, its stamps and a closing rule,
 * taking the names of employees and users from look-ups that remember their answers.
 */
#include "schedule/day_visits.h"

#include "common/people.h"
#include "schedule/bookings.h"
#include "staff/employee.h"

namespace hrb {

namespace {

/// `look_up`, asked only once for each key.
template <class Key>
auto remembering(Database& db, std::function<QString(Database&, const Key&)> look_up)
{
    // The map is held by a shared pointer because `stamp_lines` takes the look-up as a
    // `std::function`, which makes a copy for each booking; with a map of its own, each copy would
    // start empty. The database is held by reference and must outlive the result.
    return [&db, look_up, names = std::make_shared<std::map<Key, QString>>()](const Key& key) {
        const auto [name, is_new] = names->try_emplace(key);
        // An empty answer is remembered too, so an unknown code is not looked up again.
        if (is_new)
            name->second = look_up(db, key);
        return name->second;
    };
}

QStringList visit_lines(const Schedul& booking, const QString& employee)
{
    // The length is shown in hours, so 90 minutes appear as one and a half. The employee's number
    // is printed even when the name is empty.
    return {u"%1  planowany czas: %2 h  [%3] %4"_s.arg(booking.godzina, amount_text(Decimal(booking.czas) / 60, 1),
                                                       QString::number(booking.pracownik), employee),
            {},
            QString(80, u' ') + u"Klient: %1   %2"_s.arg(booking.oznaczenie, booking.kln_opis.trimmed()),
            {},
            booking.opis,
            {},
            {},
            u"."_s};
}

} // namespace

std::vector<Schedul> bookings_of(Database& db, QDate day, const std::set<int>& employees)
{
    std::vector<Schedul> bookings = bookings_on(db, day);
    // An empty set of employees leaves no bookings; it does not mean all of them.
    std::erase_if(bookings, [&](const Schedul& booking) { return !employees.contains(booking.pracownik); });
    return bookings;
}

std::vector<Schedul> without_cancelled(std::vector<Schedul> bookings)
{
    std::erase_if(bookings, is_cancelled);
    return bookings;
}

QString opis_stan(Database& db, int pracownik)
{
    const std::optional<Prac> employee = find_employee(db, pracownik);
    return employee && !is_archived(*employee) ? employee_name(*employee) : QString();
}

QString bookings_history(Database& db, const std::vector<Schedul>& bookings)
{
    const auto employee = remembering<int>(db, opis_stan);
    const auto user = remembering<QString>(db, user_name);
    // Replaces the default test of `stamp_lines`, so here a confirmation or correction is listed
    // whenever its moment is not empty.
    const auto is_filled = [](Moment moment) { return !moment.is_empty(); };
    QStringList lines;
    for (const Schedul& booking : bookings) {
        // The heading goes before the booking's own lines, so it belongs to the booking below it,
        // while the rule of dashes closes that booking.
        if (is_cancelled(booking))
            lines << u"S K A S O W A N O"_s;
        lines << visit_lines(booking, employee(booking.pracownik)) << stamp_lines(booking, user, is_filled)
              << QString(150, u'-');
    }
    return lines.join(u'\n');
}

} // namespace hrb
