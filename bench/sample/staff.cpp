/*
 * Hires the staff, writes the salon's calendar and gives each employee her shifts or absences.
 * `opening_hours` decides when the salon is open, and both the calendar and the planning of days
 * rely on it. `plan_shift` works on an `Employee` held by the salon, whose `absent_until` carries
 * an absence from one planned day to the next, so days must be planned in order. Clock-ins and
 * clock-outs go through the agenda and are written only when their moment comes.
 */
#include "base/code_pages.h"
#include "sample/salon.h"

namespace hrb::sample {

namespace {

constexpr int shift_minutes = 8 * 60;
constexpr int paid_leave = 1;
constexpr int sick_leave = 5;

struct Post {
    QString title;
    QString group;
    QString rights;
    Trade trade{};
};

const Post owner{u"kierownik"_s, u"9"_s, u"A,D,S,K,B"_s};
const Post receptionist{u"recepcja"_s, u"9"_s, u"S,K"_s};
const Post hairdresser{u"fryzjer"_s, u"1"_s, u"S"_s, Trade::hair};
const Post barber{u"barber"_s, u"1"_s, u"S"_s, Trade::barber};
const Post beautician{u"kosmetolog"_s, u"2"_s, u"S"_s, Trade::face};
const Post manicurist{u"manicure"_s, u"3"_s, u"S"_s, Trade::nails};
const Post masseuse{u"masaż"_s, u"4"_s, u"S"_s, Trade::body};
// Gone through in a circle by `hire_staff`. The first five cover every trade, so a salon with five
// stations has them all; with 20 the list runs twice and starts again with a hairdresser and a
// beautician.
const Post* const hiring_order[] = {&hairdresser, &beautician, &manicurist, &masseuse,   &barber,
                                    &hairdresser, &beautician, &manicurist, &hairdresser};

// Posts are told apart by address, so pass the constants above and not copies of them. Both rows
// are stored here, and the user row points to the employee through `nr_prac`.
Employee hire(Salon& salon, const Post& post, const QString& password_hash)
{
    const Person person = invent_person(salon.dice, &post == &barber, salon.today());
    const bool on_board = &post != &owner && &post != &receptionist;
    Prac row{.kod = salon.db.next_key(&Prac::kod),
             .nazwa = (person.imie + u' ' + person.nazwisko.front() + u'.').toUpper(),
             .imie = person.imie,
             .nazwisko = person.nazwisko,
             .data_ur = person.data_ur,
             .kod_poczt = person.kod_poczt,
             .miasto = person.miasto,
             .adres = person.adres,
             .grupa = post.group,
             .data_zat = salon.today(),
             .stanowisko = post.title,
             .stat_acc = u"1"_s,
             .komorka = person.komorka,
             .plan = flag_of(on_board),
             .pr_t1 = 5,
             .mag_1 = main_warehouse,
             .time_rej = salon.now()};
    if (on_board) {
        // Gives 25, 30, 35 or 40, and the second value is 10 less.
        row.pr_u1 = 5 * salon.dice.between(5, 8);
        row.pr_u2 = row.pr_u1 - 10;
    }

    const QString initials = plain_letters(person.imie.left(1) + person.nazwisko.left(1));
    // The login is the initials with the last two digits of the employee's code: Anna Nowak with
    // code 7 becomes AN07. The owner gets the fixed `sample_login`.
    const Kody user{.kod = &post == &owner ? sample_login : initials + strzero(row.kod % 100, 2),
                    .imie = person.imie,
                    .nazwisko = person.nazwisko,
                    .pasword = password_hash,
                    .nr_prac = row.kod,
                    .acc_mod = post.rights,
                    .kasa = 1,
                    .etat = 100};
    return {salon.db.app_bl(row), salon.db.app_bl(user), post.trade};
}

bool is_holiday(QDate day)
{
    // Pairs of month and day, the same for every year.
    constexpr std::pair<int, int> holidays[] = {{1, 1}, {5, 1}, {5, 3}, {11, 1}, {12, 25}, {12, 26}};
    return std::ranges::count(holidays, std::pair{day.month(), day.day()}) > 0;
}

// Fills one row for the whole month, with a set of fields for each day. Fields for days that the
// month does not have keep their defaults.
void write_month(Salon& salon, QDate first)
{
    FreeDay month{.rok = first.year(), .miesiac = first.month(), .typ_graf = u"F"_s};
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        const std::optional<Shift> hours = opening_hours(salon, day);
        // Opening hours are asked first, so a holiday on the sample's last day counts as a working
        // day. A closed day that is no holiday is a Sunday and gets the last code.
        numbered(month, &FreeDay::d_01, day.day()) = hours ? u"R"_s : is_holiday(day) ? u"S"_s : u"W"_s;
        numbered(month, &FreeDay::od_01, day.day()) = hh_mm(hours ? hours->start.time() : QTime(0, 0));
        numbered(month, &FreeDay::do_01, day.day()) = hh_mm(hours ? hours->end.time() : QTime(0, 0));
    }
    salon.db.app_bl(month);
}

void begin_absence(Salon& salon, Employee& employee, QDate day)
{
    // Days are planned weeks ahead, and nobody can be ill in advance: after the sample's last day
    // an absence is always leave.
    const bool sick = day <= salon.size.now.date() && salon.dice.percent(30);
    // The end date belongs to the absence: from the 10th with a draw of 2 she is away to the 12th
    // and back on the 13th.
    employee.absent_until = day.addDays(sick ? salon.dice.between(1, 5) : salon.dice.between(3, 12));
    // Sickness is recorded on its first morning, leave at the time of planning. The code added as
    // seconds keeps apart the times of employees whose absences begin together.
    salon.db.app_bl(DniNob{.time_rej = sick ? Moment(day, QTime(7, 0).addSecs(employee.row.kod))
                                            : salon.now().plus_seconds(employee.row.kod),
                           .pracownik = employee.row.kod,
                           .prac_opis = u"%1  [%2]"_s.arg(surname_first(employee.row)).arg(employee.row.kod),
                           .data_od = day,
                           .data_do = employee.absent_until,
                           .rodzaj = sick ? sick_leave : paid_leave});
}

void clock_at(Salon& salon, const Employee& employee, Moment moment, const QString& direction)
{
    // `employee` is captured by reference and must be an element of the salon's deques, which do
    // not move their elements when they grow. `direction` is copied.
    salon.agenda.at(moment, [&salon, &employee, direction] {
        salon.db.app_bl(ListaOb{.time_rej = salon.now(), .user = employee.user.kod, .dir = direction});
    });
}

} // namespace

void hire_staff(Salon& salon, const QString& password_hash)
{
    // The owner gets her rows but joins neither list, so no shifts are planned for her.
    hire(salon, owner, password_hash);
    // There must be two, as `receptionist` picks the first before 14:00 and the second after.
    for (int i = 0; i < 2; ++i)
        salon.reception.push_back(hire(salon, receptionist, password_hash));
    for (int i = 0; i < salon.size.employees; ++i)
        salon.stations.push_back(hire(salon, *hiring_order[i % std::size(hiring_order)], password_hash));
}

void write_calendar(Salon& salon, QDate last_day)
{
    for (QDate first = Period::month_of(salon.first_day()).from; first <= last_day; first = first.addMonths(1))
        write_month(salon, first);
}

std::optional<Shift> opening_hours(const Salon& salon, QDate day)
{
    // The last day is open for full hours even on a Sunday or a holiday, so that the sample ends
    // in a working day.
    const bool is_last_day = day == salon.size.now.date();
    if (!is_last_day && (is_holiday(day) || day.dayOfWeek() == Qt::Sunday))
        return std::nullopt;
    const bool is_short = !is_last_day && day.dayOfWeek() == Qt::Saturday;
    return Shift{Moment(day, QTime(8, 0)), Moment(day, QTime(is_short ? 16 : 20, 0))};
}

std::optional<Shift> plan_shift(Salon& salon, Employee& employee, Shift opening)
{
    const QDate day = opening.start.date();
    const bool on_board = employee.row.plan == flag::yes;
    // A new absence can begin only when the last one is over, with a chance of 1 in 70 a day. It
    // has to come before the check below to count from this very day. Reception is never absent.
    if (on_board && day > employee.absent_until && salon.dice.between(1, 70) == 1)
        begin_absence(salon, employee, day);
    if (day <= employee.absent_until)
        return std::nullopt;

    // Stations change between early and late each week: code 4 is early in week 10 and late in
    // week 11. At reception the code alone decides, so each keeps the same shift.
    const bool early = (employee.row.kod + (on_board ? day.weekNumber() : 0)) % 2 == 0;
    // The late shift is counted back from closing: 12:00 when the salon closes at 20:00. On a
    // Saturday that closes at 16:00 it starts at 8:00, the same as the early one.
    const Moment start = early ? opening.start : opening.end.plus_seconds(-shift_minutes * 60);
    const Shift shift{start, start.plus_seconds(shift_minutes * 60)};
    salon.db.app_bl(
        Grafik{.data = day, .pracownik = employee.row.kod, .godzina = hh_mm(start.time()), .czas = shift_minutes});
    clock_at(salon, employee, shift.start.plus_seconds(-salon.dice.between(60, 900)), u"I"_s);
    clock_at(salon, employee, shift.end.plus_seconds(salon.dice.between(60, 900)), u"O"_s);
    return shift;
}

} // namespace hrb::sample
