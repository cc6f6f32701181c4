/*
 * Fills in missing month rows of the calendar. A month is looked up by type and owner; if it is
 * missing it is copied from the company's month, which in turn is built day by day from usual_plan
 * when it is not stored either.
 */
#include "library/calendar_rows.h"

#include "staff/calendar.h"

namespace hrb::library {
namespace {

const QString company_calendar = u"F"_s;

/// Unlike in the staff's calendar, Saturday is the day off here and Sunday a holiday.
SalonDay usual_plan(QDate day)
{
    // Tested before Saturday, so a fixed holiday that falls on a Saturday is a holiday and not a
    // day off.
    if (day.dayOfWeek() == Qt::Sunday || is_fixed_holiday(day))
        return {day_type::holiday, {u"00:00"_s, u"00:00"_s}};
    if (day.dayOfWeek() == Qt::Saturday)
        return {day_type::off, {u"10:00"_s, u"14:00"_s}};
    return {day_type::working, {u"08:00"_s, u"16:00"_s}};
}

// Should several rows match, the order by recno picks the earliest.
std::optional<FreeDay> find_month(Database& db, int rok, int miesiac, const QString& typ_graf, int kod)
{
    return db.first<FreeDay>(
        {"WHERE rok = ? AND miesiac = ? AND typ_graf = ? AND kod = ? ORDER BY recno", rok, miesiac, typ_graf, kod});
}

FreeDay company_month(Database& db, int rok, int miesiac)
{
    if (const std::optional<FreeDay> stored = find_month(db, rok, miesiac, company_calendar, 0))
        return *stored;

    FreeDay month{.rok = rok, .miesiac = miesiac, .typ_graf = company_calendar};
    for (int day = 1; day <= dni_mies(rok, miesiac); ++day)
        write_day(month, day, usual_plan(QDate(rok, miesiac, day)));
    return db.app_bl(month);
}

} // namespace

bool dod_kal_m(Database& db, int rok, int miesiac, const QString& typ_graf, int kod)
{
    if (!db.is_open() || !QDate::isValid(rok, miesiac, 1))
        return false;

    // One transaction spans both rows that may be added, the company's and its copy.
    Transaction transaction(db);
    // For the company's own type `kod` is ignored.
    if (typ_graf == company_calendar) {
        company_month(db, rok, miesiac);
    } else if (!find_month(db, rok, miesiac, typ_graf, kod)) {
        FreeDay month = company_month(db, rok, miesiac);
        month.typ_graf = typ_graf;
        month.kod = kod;
        db.app_bl(month);
    }
    transaction.commit();
    return true;
}

} // namespace hrb::library
