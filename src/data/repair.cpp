#include "data/repair.h"

#include "data/container.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "data/table_copy.h"
#include "data/workstation.h"

#include <QFileInfo>

namespace hrb {

namespace {

constexpr const char* damaged_schema = "damaged";
/// How far to look for readable rows when the record count itself is lost.
constexpr Recno highest_likely_recno = 100'000'000;

/// Saves the readable rows of one table.
class Salvage {
public:
    Salvage(const StoredTable& source, Connection& draft, const Table& table)
        : source_(source), filler_(draft, table, table.name, source.column_names())
    {
        meets_no_damage([&] { record_count_ = source_.record_count(); });
    }

    /// False when some rows were lost.
    bool run()
    {
        const Recno last = record_count_ > 0 ? record_count_ : highest_likely_recno;
        for (qint64 misses = 0; !meets_no_damage([&] { read_on(); });) {
            whole_ = false;
            // Record by record past a bad page; in growing strides through a large ruin.
            misses = std::exchange(saved_at_last_miss_, saved_) == saved_ ? misses + 1 : 0;
            next_ += misses == 0 ? 0 : 1 + misses / 256;
            if (next_ > last)
                break;
        }
        filler_.keep_record_count(record_count_);
        return whole_;
    }

    [[nodiscard]] qint64 rows_saved() const { return saved_; }

private:
    void read_on()
    {
        source_.read(next_, [&](Recno recno, const SheetRow& cells) {
            const bool in_sequence = recno >= next_ && recno <= std::max(record_count_, highest_likely_recno);
            if (!in_sequence || !store(recno, cells))
                whole_ = false;
        });
    }

    bool store(Recno recno, const SheetRow& cells)
    {
        try {
            filler_.add(recno, cells);
        } catch (const Failure& failure) {
            if (failure.kind != Failure::Kind::too_large)
                throw;
            return false;
        }
        next_ = recno + 1;
        ++saved_;
        return true;
    }

    const StoredTable& source_;
    TableFiller filler_;
    Recno record_count_ = 0;
    Recno next_ = 1;
    qint64 saved_ = 0;
    qint64 saved_at_last_miss_ = 0;
    bool whole_ = true;
};

std::vector<TableLoss> copy_what_is_readable(const QString& file, Connection& draft, const Progress& progress)
{
    // Attached like this, a file is read even when it is cut short or a part of its table list is garbled.
    Connection reader;
    reader.open(u":memory:"_s);
    reader.execute(Sql::trusted("PRAGMA writable_schema = ON"));
    const Sql attach = Sql::trusted(std::string("ATTACH ? AS ") + damaged_schema, {file});
    const bool attached = meets_no_damage([&] { reader.execute(attach); });

    std::vector<TableLoss> losses;
    bool found_a_table = false;
    for (const Table* table : container_tables()) {
        progress(u"C Z E K A J . . . trwa synchronizacja danych - "_s + name_text(table->name));
        std::optional<StoredTable> source;
        if (!attached || !meets_no_damage([&] { source.emplace(reader, *table, damaged_schema); }) ||
            !source->exists()) {
            losses.push_back({name_text(table->name)});
            continue;
        }
        found_a_table = true;
        if (Salvage salvage(*source, draft, *table); !salvage.run())
            losses.push_back({name_text(table->name), salvage.rows_saved()});
    }
    if (!found_a_table)
        throw Failure(Failure::Kind::other, file,
                      u"Z pliku %1 nie da się odczytać żadnej tabeli. Przywróć go z kopii zapasowej."_s.arg(file));
    return losses;
}

/// "HRB_7234.sqlite" at 10:20:34, from the seconds since midnight; the next number when that one is taken.
QString free_backup_name(const Workstation& ws)
{
    for (int number = ws.clock.now().time().msecsSinceStartOfDay() / 1000 % 10'000;; ++number)
        if (QString name = ws.path(u"%1_%2.sqlite"_s.arg(glob_sys, strzero(number, 4))); !QFileInfo::exists(name))
            return name;
}

} // namespace

Repair repair_container(Workstation& ws, const Progress& progress)
{
    const QString file = container_file(ws.sys_dir);
    // Another program's file with tables of our names would pass for a damaged container, and be replaced.
    refuse_foreign_container(ws.sys_dir);
    const ExclusiveUse alone(ws, ExclusiveUse::Of::data_folder);
    if (!alone)
        throw Failure(Failure::Kind::busy, file, u"Zamknij najpierw program na pozostałych stanowiskach."_s);

    Repair repair{free_backup_name(ws)};
    const auto fill = [&](Connection& draft) {
        repair.losses = copy_what_is_readable(file, draft, progress);
        // Copied, not moved: a start that found no container would create an empty one.
        if (!QFile::copy(file, repair.backup))
            throw Failure(Failure::Kind::other, repair.backup,
                          u"Nie można zapisać kopii %1. Sprawdź miejsce na dysku."_s.arg(repair.backup));
    };

    // Windows does not replace a file that is open.
    ws.db.close();
    build_container(ws.sys_dir, fill, progress);
    return repair;
}

} // namespace hrb
