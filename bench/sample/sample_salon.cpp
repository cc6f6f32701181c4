/*
 * Builds the sample's data folder by playing the salon's days through an agenda and storing what
 * happens. `make_sample_salon` writes the container under a temporary name, then the settings, and
 * renames the container last. Within it `play` sets up staff, catalogue, clients and stock, then
 * lets each day plan the one `days_booked_ahead` later. The run stops at `size.now`, so whatever
 * is due after that moment stays undone.
 */
#include "sample/sample_salon.h"

#include "base/failure.h"
#include "data/schema.h"
#include "data/secrets.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sample/salon.h"

#include <QFile>

namespace hrb {

namespace {

using namespace sample;

// Runs 35 days before `day`, so events are only queued here. They capture by reference and may
// therefore use `salon`, but not locals such as `opening` or `shift`, which are gone when they
// run.
void plan_day(Salon& salon, QDate day)
{
    Agenda& agenda = salon.agenda;
    // Queued before the check for a closed day, so closed days get an opening balance too.
    agenda.at(Moment(day, QTime(7, 0)), [&] { write_opening_balance(salon); });
    const std::optional<Shift> opening = opening_hours(salon, day);
    if (!opening)
        return;

    for (Employee& employee : salon.reception)
        plan_shift(salon, employee, *opening);
    for (Employee& employee : salon.stations) {
        if (const std::optional<Shift> shift = plan_shift(salon, employee, *opening))
            fill_shift(salon, employee, *shift);
        // The chance is taken once for each station, absent or not: 20 stations make about 3
        // vouchers a day. Seven hours from opening still falls within a short Saturday.
        if (salon.dice.percent(15))
            agenda.at(opening->start.plus_seconds(salon.dice.between(0, 7 * 3600)), [&] { sell_voucher(salon); });
    }
    if (day.dayOfWeek() == Qt::Tuesday)
        agenda.at(opening->start, [&] { take_deliveries(salon); });
    if (day.day() == 15)
        agenda.at(opening->end, [&] { write_off_breakage(salon); });
    // Late clock-outs come up to 15 minutes after closing, and the takings follow at 20.
    agenda.at(opening->end.plus_seconds(20 * 60), [&] { bank_the_takings(salon); });
}

/// However small the salon and whatever the hour, there are orders to close and orders to pay.
void leave_work_in_hand(Salon& salon)
{
    constexpr int walk_ins = 5;
    constexpr int handed_over = 3;
    for (int i = 0; i < walk_ins; ++i) {
        // The five visits start 6, 5, 4, 3 and 2 minutes before the end, so all of them still run.
        const Moment start = salon.size.now.plus_seconds((i - walk_ins - 1) * 60);
        salon.agenda.at(start, [&salon, start, i] {
            const auto visit = plan_visit(salon, salon.dice.one_of(salon.stations), start);
            visit->client = find_client(salon, visit->employee->trade);
            // `open_order` is called instead of `serve`, because `serve` would also queue the
            // closing. The first three are handed over without a payment event and wait at the
            // cash desk; the other two stay open.
            open_order(salon, *visit);
            if (i < handed_over)
                hand_over(salon, *visit);
        });
    }
}

// The clock has to be set first, as the rows written during setup take their dates from it.
// Planning starts 35 days before the first working day, so that day is booked as far ahead as the
// later ones.
void play(Salon& salon, const QString& password_hash)
{
    const QDate first_planning_day = salon.first_day().addDays(-days_booked_ahead);
    const QDate last_day = salon.size.now.date();
    salon.agenda.start_at(Moment(first_planning_day, QTime(6, 0)));
    hire_staff(salon, password_hash);
    write_calendar(salon, last_day.addDays(days_booked_ahead));
    write_catalogue(salon);
    register_first_clients(salon);
    take_deliveries(salon);

    for (QDate day = first_planning_day; day <= last_day; day = day.addDays(1))
        salon.agenda.at(Moment(day, QTime(6, 0)), [&salon, day] { plan_day(salon, day.addDays(days_booked_ahead)); });
    leave_work_in_hand(salon);
    salon.agenda.run_until(salon.size.now);
    save_stock_cards(salon);
}

// Everything is written in one transaction. The database is a local object, so it is gone before
// the caller renames the file.
void write_container(const QString& file, const SampleSize& size, const QString& password_hash)
{
    Database db;
    db.open(file, Connection::Missing::create);
    Transaction transaction(db);
    mark_as_container(db);
    for (const Table* table : container_tables())
        db.execute(create_table_sql(*table, table->name));

    Salon salon(db, size);
    play(salon, password_hash);

    // Building an index at once is several times quicker than keeping it up row by row.
    for (const Table* table : container_tables())
        for (const Tag& tag : indexes_of(*table))
            db.execute(create_index_sql(*table, tag));
    transaction.commit();
}

void write_settings_files(const QString& folder)
{
    // Takes each settings group by its own type, which supplies the file name and the variables.
    // Fields not named below keep their defaults.
    const auto write = [&](auto group) { write_settings(path_in(folder, group.file.toString()), group.variables()); };
    write(VersionSettings{});
    write(InstallationSettings{.line_adr1 = u"Salon Urody Bursztyn"_s,
                               .line_adr2 = u"ul. Świętojańska 48"_s,
                               .line_adr3 = u"81-391 Gdynia"_s,
                               .line_haslo = hash_password(sample_administrator_password),
                               .console_code = hash_code(sample_password),
                               .stock_rebuild_phrase = hash_code(sample_password)});
    write(DeskSettings{.std_nip = u"586-000-11-22"_s});
    WarehouseSettings warehouses;
    // The warehouse code serves as an index: "01" becomes 1.
    warehouses.stm[main_warehouse.toInt()] = u"Salon"_s;
    write(warehouses);
}

} // namespace

void make_sample_salon(const QString& folder, const SampleSize& size)
{
    const QString container = container_file(folder);
    // Checked before anything is written, so a folder with data is left as it was.
    if (QFile::exists(container))
        throw Failure(Failure::Kind::denied, container, u"Ten folder zawiera już dane salonu."_s);
    make_folder(path_in(folder, u"dokument"_s));

    // An interrupted run must not leave something that passes for a container.
    const QString unfinished = container + u".new"_s;
    // Removes what an interrupted run may have left, so that the new file starts empty.
    QFile::remove(unfinished);
    // Hashed once and shared by everyone whom `hire_staff` takes on.
    const QString password_hash = hash_password(sample_password);
    write_container(unfinished, size, password_hash);
    write_settings_files(folder);
    // The container gets its real name only when the settings are in place. `QFile::rename` does
    // not overwrite an existing file but returns false.
    if (!QFile::rename(unfinished, container))
        throw Failure(Failure::Kind::other, container, u"Nie udało się zapisać pliku."_s);
}

} // namespace hrb
