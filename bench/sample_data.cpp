/*
 * Command-line program that makes a sample salon in a folder and then checks its books. The exit
 * code is 0 with the logins printed, 1 when the check finds faults or a Failure is thrown, and 2
 * for wrong arguments.
 */
#include "base/clock.h"
#include "base/failure.h"
#include "books.h"
#include "sample/sample_salon.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace hrb;

namespace {

/// Beyond this the six digits of an order's number run out.
constexpr int most_years = 25;

/// The sample stops in the middle of a working day, whenever it is made.
Moment busy_moment_of_today()
{
    const Moment now = Clock().now();
    // At 8:20 this gives 11:00, at 14:30 the time stays, and at 21:00 it gives 17:00.
    return Moment(now.date(), std::clamp(now.time(), QTime(11, 0), QTime(17, 0)));
}

QStringList make_and_check(const QString& folder, int years)
{
    const Moment now = busy_moment_of_today();
    // Counted on the calendar, so a year is 365 or 366 days.
    const int days = static_cast<int>(now.date().addYears(-years).daysTo(now.date()));
    make_sample_salon(folder, {.now = now, .days = days});

    Database db;
    db.open(container_file(folder));
    return check_books(db);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);

    // A missing or non-numeric argument becomes 0 here and is refused by the lower bound below.
    const int years = arguments.value(2).toInt();
    if (arguments.size() != 3 || years < 1 || years > most_years) {
        errors << "usage: sample-data FOLDER YEARS (1 to " << most_years << ")\n";
        return 2;
    }
    try {
        if (const QStringList faults = make_and_check(arguments[1], years); !faults.isEmpty()) {
            errors << faults.join(u'\n') << '\n';
            return 1;
        }
    } catch (const Failure& failure) {
        errors << failure.subject << ": " << failure.detail() << '\n';
        return 1;
    }
    QTextStream(stdout) << "login: " << sample_login << "\npassword: " << sample_password
                        << "\nadministrator password: " << sample_administrator_password << '\n';
    return 0;
}
