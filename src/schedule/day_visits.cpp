#include "schedule/day_visits.h"

#include "common/people.h"
#include "schedule/bookings.h"
#include "staff/employee.h"

namespace hrb {

namespace {

/// Looks each name up once.
template <class Key>
class Names {
public:
    Names(Database& db, std::function<QString(Database&, const Key&)> look_up) : db_(db), look_up_(std::move(look_up))
    {
    }

    const QString& of(const Key& key)
    {
        const auto [name, is_new] = names_.try_emplace(key);
        if (is_new)
            name->second = look_up_(db_, key);
        return name->second;
    }

private:
    Database& db_;
    std::function<QString(Database&, const Key&)> look_up_;
    std::map<Key, QString> names_;
};

QStringList visit_lines(const Schedul& booking, const QString& employee)
{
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

QStringList stamp_lines(const Schedul& booking, Names<QString>& users)
{
    QStringList lines{stamp_line(u"Zarejestrowano"_s, booking.time_rej, users.of(booking.user_rej))};
    if (!booking.time_pot.is_empty())
        lines << stamp_line(u"Potwierdzono"_s, booking.time_pot, users.of(booking.user_pot));
    if (!booking.time_upd.is_empty())
        lines << stamp_line(u"Korygowano"_s, booking.time_upd, users.of(booking.user_upd));
    if (is_cancelled(booking))
        lines << stamp_line(u"Skasowano"_s, booking.time_sks, users.of(booking.user_sks));
    return lines;
}

} // namespace

std::vector<Schedul> bookings_of(Database& db, QDate day, const std::set<int>& employees)
{
    std::vector<Schedul> bookings = bookings_on(db, day);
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
    Names<int> employees(db, opis_stan);
    Names<QString> users(db, user_name);
    QStringList lines;
    for (const Schedul& booking : bookings) {
        if (is_cancelled(booking))
            lines << u"S K A S O W A N O"_s;
        lines << visit_lines(booking, employees.of(booking.pracownik)) << stamp_lines(booking, users)
              << QString(150, u'-');
    }
    return lines.join(u'\n');
}

} // namespace hrb
