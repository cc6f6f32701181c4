/*
 * Compares a container with the table definitions, repairs its structure and indexes, and packs
 * it. Structure comes first: `test_dbf` gives each table its own transaction, then `inde_dbf`
 * builds the tags, which need the defined fields to be there. Damage travels as a `Failure` of
 * kind `damaged`, which `meets_no_damage` turns into false for the checks, while other kinds go on
 * to the caller. `verify_structures` runs the whole sequence, and `pack_dat` only the part that
 * leaves definitions alone.
 */
#include "data/maintenance.h"

#include "data/schema.h"
#include "data/table_copy.h"
#include "data/tables.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QSet>

namespace hrb {

namespace {

QString folder_of(const Connection& container)
{
    return QFileInfo(container.file()).path();
}

// Naming `main` keeps the command off a table of the same name in another attached database. The
// text goes in unescaped, so both parts must come from the program and not from input.
Sql about(std::string_view command, std::string_view table)
{
    return Sql::trusted(std::string(command) + " main." + std::string(table));
}

// Copies the rows into a table under a temporary name, then puts it in the old one's place. The
// old table has to be read to the end before it is dropped, and dropped before the rename, which
// needs its name free. SQLite drops its indexes along with it, so the tags must be created
// afterwards. It opens no transaction itself and relies on the one in `test_dbf2`.
void convert(Connection& container, const Table& table, const StoredTable& old)
{
    const std::string converted = "AKUKU";
    container.execute(create_table_sql(table, converted));
    TableFiller filler(container, table, converted, old.column_names());
    old.read(1, [&](Recno recno, const SheetRow& cells) { filler.add(recno, cells); });
    filler.keep_record_count(old.record_count());

    container.execute(about("DROP TABLE", table.name));
    container.execute(about("ALTER TABLE", converted) + Sql{"RENAME TO"} + Sql::trusted(table.name));
}

/// Creates or erases one tag.
void kontrola(Connection& container, const Table& table, const Tag& tag, TagWork work, const Progress& progress)
{
    const QString zbior = name_text(table.name).toLower();
    const QString kolej = name_text(tag.name);
    const QString doing = work == TagWork::create ? u"  Testowanie systemu... S O R TO W A N I E... ("_s
                                                  : u"  Testowanie systemu... C Z Y S Z C Z E N I E... ("_s;
    progress(zbior + u' ' + kolej + doing + folder_of(container) + u')');
    try {
        container.execute(work == TagWork::create ? create_index_sql(table, tag)
                                                  : about("DROP INDEX IF EXISTS", index_name(tag)));
    } catch (const Failure& failure) {
        if (failure.kind == Failure::Kind::damaged)
            throw; // trying again would not help
        const QString not_built =
            u"HRB - Plik: (%1 - %2) nie został przeindeksowany - spróbuj ponownie"_s.arg(zbior, kolej);
        // Kind, subject and place stay those of the first failure, so callers can still decide by
        // kind; only the text gains the table and tag.
        throw Failure(failure.kind, failure.subject, failure.detail() + u'\n' + not_built, failure.where);
    }
}

} // namespace

void test_dbf2(Connection& container, const Table& table, const Progress& progress)
{
    // Opened before the table is looked at, so that the finding and the change based on it belong
    // to one transaction.
    Transaction transaction(container);
    const StoredTable stored(container, table);
    if (!stored.exists()) {
        container.execute(create_table_sql(table, table.name));
    } else if (!stored.is_as_defined()) {
        progress(name_text(table.name) + u"   Konwersja danych"_s);
        convert(container, table, stored);
    }
    transaction.commit();
}

std::vector<Failure> test_dbf(Connection& container, const Progress& progress)
{
    std::vector<Failure> failures;
    for (const Table* table : container_tables()) {
        const QString name = name_text(table->name);
        progress(name);
        try {
            test_dbf2(container, *table, progress);
        } catch (const Failure& failure) {
            // Any other failure is the whole container's, and would only come back with each table.
            if (failure.kind != Failure::Kind::too_large)
                throw;
            // The table stays as it was and the loop goes on; tables already converted are
            // committed. The subject becomes the table's name, so the caller can tell which one it
            // was.
            failures.emplace_back(failure.kind, name, failure.detail(), failure.where);
        }
    }
    return failures;
}

void inde_dbf(Connection& container, TagWork work, const Progress& progress)
{
    progress(u"TESTOWANIE SYSTEMU"_s);
    Transaction transaction(container);
    for (const Table* table : container_tables()) {
        // A table that `test_dbf` could not convert may lack the fields its tags name. It is
        // skipped when erasing too, so it keeps the indexes it has.
        if (!StoredTable(container, *table).is_as_defined())
            continue;
        for (const Tag& tag : indexes_of(*table))
            kontrola(container, *table, tag, work, progress);
    }
    transaction.commit();
}

void add_missing_indexes(Connection& container, const Progress& progress)
{
    QSet<QString> present;
    container.query(Sql::trusted("SELECT name FROM main.sqlite_master WHERE type = 'index'"),
                    [&](const Record& index) { present.insert(index.text(0)); });
    // The name is looked up first, so a table's structure is examined only when one of its indexes
    // is missing.
    for (const Table* table : container_tables())
        for (const Tag& tag : indexes_of(*table))
            if (!present.contains(name_text(index_name(tag))) && StoredTable(container, *table).is_as_defined())
                kontrola(container, *table, tag, TagWork::create, progress);
}

bool reindex(Connection& container, const Progress& progress)
{
    bool complete = true;
    for (int number = 0; const Table* table : container_tables()) {
        progress(str(++number, 5) + u".  "_s + name_text(table->name) + u" - reindeksacja pliku"_s);
        // Existing is enough here, unlike in `inde_dbf`: REINDEX rebuilds the indexes from their
        // stored definitions, whatever the table's fields are. A missing table does not stop the
        // others.
        if (StoredTable(container, *table).exists())
            container.execute(about("REINDEX", table->name));
        else
            complete = false;
    }
    return complete;
}

bool meets_no_damage(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Failure& failure) {
        if (failure.kind != Failure::Kind::damaged)
            throw;
        return false;
    }
}

QStringList find_damage(Connection& container)
{
    QStringList findings;
    const Sql check = Sql::trusted("PRAGMA main.integrity_check");
    // Rows reported before the damage stopped the check stay in the list, and this line is added
    // after them.
    if (!meets_no_damage([&] { container.query(check, [&](const Record& row) { findings.append(row.text(0)); }); }))
        findings.append(u"Uszkodzenie nie pozwala dokończyć kontroli."_s);
    // SQLite answers with the single row "ok" when it finds nothing, so a sound container leaves
    // the list empty.
    findings.removeAll(u"ok"_s);
    return findings;
}

bool is_sound(const QString& file)
{
    Connection container;
    // The check runs only if opening met no damage. A file that cannot be reached throws instead
    // of counting as unsound.
    return meets_no_damage([&] { container.open(file); }) && find_damage(container).isEmpty();
}

bool validate(Connection& container)
{
    const QStringList findings = find_damage(container);
    const QString verdict = findings.isEmpty() ? u"Nie znaleziono błędów."_s : findings.join(u'\n');
    // Written for a sound container too, so an earlier report does not outlive the damage. Both
    // arguments go in at once, so a "%2" in the file's path is not taken for a placeholder.
    replace_file(path_in(folder_of(container), u"err.txt"_s),
                 u"Kontrola bazy danych %1\n%2\n"_s.arg(container.file(), verdict).toUtf8());
    return findings.isEmpty();
}

// SQLite deletes a connection's temporary tables when `temp_store` changes, so the caller must not
// keep any across this call.
void pack(Connection& container)
{
    // The working copy is as large as the container, so it goes to the disk rather than to memory.
    container.execute(Sql::trusted("PRAGMA temp_store = FILE"));
    container.execute(Sql::trusted("VACUUM main"));
    container.execute(Sql::trusted("PRAGMA temp_store = MEMORY"));
}

void pack_dat(Connection& container, const Progress& progress)
{
    const QString notice = u"Poczekaj chwilę, bo jeśli nikt inny nie korzysta z programu to zrobię trochę porządku"_s;
    progress(notice);
    // Comes before any change, so err.txt describes the container as it was found. Findings do not
    // stop the tidying.
    validate(container);
    reindex(container, progress);
    progress(notice);
    pack(container);
}

std::vector<Failure> verify_structures(Connection& container, const Progress& progress)
{
    const QString checking = u"Kontrola bazy danych - czekaj..."_s;
    progress(checking);
    const bool was_sound = validate(container);

    std::vector<Failure> failures = test_dbf(container, progress);
    // Together, so that an interruption cannot leave the tables without their tags.
    Transaction transaction(container);
    // Creating passes over indexes that are already there, so all are erased first to have each
    // built anew from its definition.
    inde_dbf(container, TagWork::erase, progress);
    inde_dbf(container, TagWork::create, progress);
    // Must come before `pack`, as VACUUM refuses to run inside a transaction.
    transaction.commit();

    progress(checking);
    pack(container);
    // Rebuilding may have cured the damage, for example when only an index was affected, so a
    // container that was unsound at the start is checked again and err.txt rewritten. One that was
    // sound is spared the second check.
    if (!was_sound && !validate(container))
        throw Failure(Failure::Kind::damaged, container.file(),
                      u"Baza danych jest uszkodzona: %1"_s.arg(container.file()));
    return failures;
}

} // namespace hrb
