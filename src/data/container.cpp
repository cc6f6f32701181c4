#include "data/container.h"

#include "data/counters.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "data/schema.h"
#include "data/table_copy.h"
#include "data/workstation.h"
#include "formats/dbase_reader.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <map>

namespace hrb {

namespace {

constexpr QStringView reindex_marker = u"inde.hrb";

/// How every SQLite file begins.
constexpr QByteArrayView sqlite_header{"SQLite format 3\0", 16};
constexpr qint64 sqlite_header_size = 100;

/// The files that SQLite keeps beside a database of that name while it writes: the journal, and the write-ahead log
/// with its index. They belong to that database alone, and go wherever it goes.
QStringList companions_of(const QString& file)
{
    return {file + u"-journal"_s, file + u"-wal"_s, file + u"-shm"_s};
}

QString names_of(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names.append(QFileInfo(file).fileName());
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(u", "_s) + u" i "_s + last;
}

/// Which of a workstation's folders a container is looked for in. What the salon can do about a file there that is no
/// container of the program's differs: the data folder gets a new container at the next start once the file is out of
/// the way, while a second folder is kept by the program whose data folder it is and never gets one from here.
enum class Place { data_folder, second_folder };

/// The other way out for a second folder. The setting that names it lies on a page of the cash desk, which opens only
/// with the second folder's container.
const QString another_second_folder =
    u"Program nie utworzy tam nowej bazy danych: prowadzi ją program, którego folderem danych jest ten folder. Inny "
    "folder wspólny wpisz przy zamkniętym programie w ustawieniu std_pth_ktr pliku STD.MEM w folderze danych: bez "
    "bazy danych folderu wspólnego nie otworzy się kasa, a z nią jej strona „Parametry”."_s;

const QString what_a_second_folder_is = u"To folder wspólny, z którego salon bierze klientów, usługi i towary."_s;

Failure not_a_container(Place place, const QString& file, const QString& lead,
                        std::source_location where = std::source_location::current())
{
    const QStringList remedies =
        place == Place::data_folder
            ? QStringList{u"Jeśli to nieudana kopia, przywróć bazę danych z kopii zapasowej folderu danych. Naprawa "
                          "bazy tu nie pomoże: to nie jest baza danych programu."_s,
                          u"Gdy kopii nie ma, przenieś ten plik w inne miejsce, a z nim pliki %1, o ile leżą obok "
                          "niego. Przy następnym uruchomieniu program utworzy nową, pustą bazę danych."_s.arg(
                              names_of(companions_of(file)))}
            : QStringList{what_a_second_folder_is +
                              u" Przenieś ten plik w inne miejsce, a z nim pliki %1, o ile leżą obok niego, i przywróć "
                              "tu bazę danych folderu z jego kopii zapasowej. Naprawa bazy nie pomoże: to nie jest "
                              "baza danych programu."_s.arg(names_of(companions_of(file))),
                          another_second_folder};
    return {Failure::Kind::foreign, file,
            (QStringList{lead + u" Niczego w nim nie zmieniono."_s} + remedies).join(u"\n\n"), where};
}

Failure of_another_program(Place place, const QString& file,
                           std::source_location where = std::source_location::current())
{
    return not_a_container(place, file, u"Plik %1 jest bazą danych SQLite innego programu."_s.arg(file), where);
}

/// Where the container is missing or empty, what lies beside its place can only be another database's: creating a
/// container there would delete a journal and play a write-ahead log back into the new file.
void refuse_companions_without_container(Place place, const QString& file)
{
    // One of no bytes holds nothing to lose, and a copy that failed may leave it.
    QStringList found = companions_of(file);
    found.removeIf([](const QString& companion) { return QFileInfo(companion).size() == 0; });
    if (found.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).path());
    const QString name = QFileInfo(file).fileName();
    const QString lead = QFileInfo::exists(file) ? u"Plik %1 w folderze %2 jest pusty, a leżą obok niego pliki %3"_s
                                                 : u"W folderze %2 nie ma pliku %1, a leżą w nim pliki %3"_s;
    const QStringList remedies =
        place == Place::data_folder
            ? QStringList{u"Zostały po bazie danych przeniesionej bez nich albo należą do innego programu. Przenieś je "
                          "w inne miejsce, razem z bazą danych, do której należą; przy następnym uruchomieniu program "
                          "utworzy nową, pustą bazę danych."_s,
                          u"Jeśli zginęła baza danych salonu, przywróć ją z kopii zapasowej folderu danych."_s}
            : QStringList{what_a_second_folder_is +
                              u" Przenieś te pliki w inne miejsce, razem z bazą danych, do której należą, i przywróć "
                              "tu bazę danych folderu z jego kopii zapasowej."_s,
                          another_second_folder};
    throw Failure(Failure::Kind::foreign, file,
                  (QStringList{lead.arg(name, folder, names_of(found)) +
                               u", które należą do innej bazy danych SQLite. Niczego w nich nie zmieniono."_s} +
                   remedies)
                      .join(u"\n\n"));
}

/// Each table of a database with the names of its columns, as SQLite lists them.
using TableColumns = std::map<std::string, std::vector<std::string>>;

constexpr const char* table_columns_sql =
    "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
    "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";

TableColumns table_columns(Connection& database)
{
    TableColumns tables;
    database.query(Sql::trusted(table_columns_sql),
                   [&](const Record& row) { tables[row.text(0).toStdString()].push_back(row.text(1).toStdString()); });
    return tables;
}

/// One of the program's tables as an earlier version may have left it: `recno` and its own fields, though fields that
/// came later may be missing. A column that an administrator added beside them through the console does not make it
/// another program's table; one without `recno` or without any field of its own is.
bool is_as_the_programs(const Table& table, const std::vector<std::string>& columns)
{
    const auto is_its_own = [&](const std::string& column) {
        return table.find_field(QString::fromStdString(column).toLower().toStdString()) != nullptr;
    };
    return std::ranges::find(columns, "recno") != columns.end() && std::ranges::any_of(columns, is_its_own);
}

/// A container that was made before containers were marked: most of the program's tables, each as the program's,
/// and more of them than of any others. The tables of a later version may be missing, and tables, columns, indexes
/// and views that somebody added through the console do not make it another program's. A table of one of the
/// program's names that is not the program's does.
bool is_unmarked_container(const TableColumns& tables)
{
    std::ptrdiff_t ours = 0;
    std::ptrdiff_t others = 0;
    for (const auto& [name, columns] : tables) {
        const Table* const table = def_baza(QString::fromStdString(name).toUpper().toStdString());
        if (table && !is_as_the_programs(*table, columns))
            return false;
        ++(table ? ours : others);
    }
    return ours > others && 2 * ours >= std::ssize(container_tables());
}

/// The mark in a sound header of SQLite. SQLite itself reads a header whose fixed bytes (the payload fractions 64, 32
/// and 32) are garbled as damage, and so does the program: such a file is left to the opening, which offers the
/// repair.
std::optional<qint32> mark_in(QByteArrayView header)
{
    constexpr QByteArrayView fractions{"\x40\x20\x20", 3};
    constexpr qsizetype mark_at = 68; // `PRAGMA application_id`, big-endian
    if (header.size() < sqlite_header_size || header.sliced(21, 3) != fractions)
        return std::nullopt;
    return qFromBigEndian<qint32>(header.data() + mark_at);
}

/// The beginning of a file, as much of it as the header of SQLite holds; nothing when it cannot be read.
std::optional<QByteArray> header_of(const QString& file)
{
    QFile plain(file);
    if (!plain.open(QFile::ReadOnly))
        return std::nullopt;
    return plain.read(sqlite_header_size);
}

/// "file:///C:/dane/HRB.sqlite?...", "file:////serwer/dane/HRB.sqlite?...", "file:///home/anna/dane/HRB.sqlite?...".
std::string sqlite_uri(const QString& file, const char* parameters)
{
    const QString path = QDir::fromNativeSeparators(QFileInfo(file).absoluteFilePath());
    const QByteArray authority = path.startsWith(u'/') ? "//" : "///";
    return ("file:" + authority + QUrl::toPercentEncoding(path, "/:") + '?' + parameters).toStdString();
}

/// Reads the tables as those of a file that nobody changes: without a lock, a journal or a log, and so without
/// writing anything. What SQLite cannot read is left to the opening, which tells damage from the rest.
std::optional<TableColumns> table_columns_looked_at(const QString& file)
{
    try {
        const SQLite::Database look(sqlite_uri(file, "immutable=1"), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Statement columns(look, table_columns_sql);
        TableColumns tables;
        while (columns.executeStep())
            tables[columns.getColumn(0).getString()].push_back(columns.getColumn(1).getString());
        return tables;
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

/// Refuses a file that is there and not empty, but is no container: only the header is read of a marked one, the
/// tables too of one from before the mark.
void refuse_foreign(Place place, const QString& file, QByteArrayView header)
{
    if (!header.startsWith(sqlite_header))
        throw not_a_container(place, file, u"Plik %1 nie jest bazą danych programu."_s.arg(file));
    const std::optional<qint32> mark = mark_in(header);
    if (!mark || *mark == container_mark)
        return;
    if (*mark != 0)
        throw of_another_program(place, file);
    if (const auto tables = table_columns_looked_at(file); tables && !is_unmarked_container(*tables))
        throw of_another_program(place, file);
}

/// As `refuse_foreign_container`, for either kind of folder.
void refuse_foreign_in(Place place, const QString& folder)
{
    const QString file = container_file(folder);
    const std::optional<QByteArray> header = header_of(file);
    if (header && !header->isEmpty())
        refuse_foreign(place, file, *header);
    else if (header || !QFileInfo::exists(file))
        refuse_companions_without_container(place, file);
}

void take_in(Connection& container, const Table& table, const QString& file)
{
    DbaseReader reader(file);
    QStringList columns;
    for (const SheetColumn& column : reader.columns())
        columns.append(column.name);

    TableFiller filler(container, table, table.name, columns);
    while (const auto record = reader.next()) {
        try {
            filler.add(record->recno, record->cells);
        } catch (const Failure& failure) {
            throw Failure(failure.kind, file,
                          u"Plik %1, rekord %2: %3"_s.arg(file, QString::number(record->recno), failure.detail()),
                          failure.where);
        }
    }
    filler.keep_record_count(reader.record_count());
}

/// Lets a missing counter go on from the documents that `rows` ("FROM ... WHERE ...") selects. A salon may start its
/// numbers afresh each year, so only the year of the last document written counts.
void continue_counter(Connection& container, const Counter& counter, const Sql& number, const Sql& rows)
{
    if (container.number({"SELECT COUNT(*) FROM NUM_DOK WHERE nazwa = ?", counter.name}) > 0)
        return;
    const Sql last_year = Sql{"(SELECT SUBSTR(data, 1, 4)"} + rows + Sql{"ORDER BY recno DESC LIMIT 1)"};
    const qint64 last =
        container.number(Sql{"SELECT MAX("} + number + Sql{")"} + rows + Sql{"AND SUBSTR(data, 1, 4) ="} + last_year);
    if (last > 0)
        container.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES (?, ?)", counter.name, last});
}

/// dBASE files hold no counters and a repair may lose them, yet no document's number may be given again.
void continue_counters(Connection& container)
{
    for (const auto& [counter, rodzaj] : {std::pair{num_fr, u"FR"_s}, std::pair{num_fv, u"FV"_s}})
        continue_counter(container, counter, column(&Faktury::faktura),
                         {"FROM FAKTURY WHERE rodzaj = ? AND faktura > 0 AND stb <> 'X'", rodzaj});

    std::vector<int> desks;
    container.query({"SELECT DISTINCT kasa FROM OPER_KAS"},
                    [&](const Record& row) { desks.push_back(row.integer(0)); });
    for (const int kasa : desks)
        for (const auto& [counter, strona] :
             {std::pair{num_kp(kasa), cash_side::in}, std::pair{num_kw(kasa), cash_side::out}})
            continue_counter(container, counter, column(&OperKas::numer),
                             {"FROM OPER_KAS WHERE kasa = ? AND strona = ? AND numer > 0", kasa, strona});
}

void put_in_place(const QString& draft, const QString& file)
{
    // A journal left by the previous container would be played back into the new one.
    QFile::remove(file + u"-journal"_s);
    std::error_code error;
    std::filesystem::rename(QFileInfo(draft).filesystemFilePath(), QFileInfo(file).filesystemFilePath(), error);
    if (error)
        throw Failure(Failure::Kind::denied, file,
                      u"Nie można zastąpić pliku %1. Zamknij program na pozostałych stanowiskach."_s.arg(file));
}

void reindex_on_request(Workstation& ws, const Progress& progress)
{
    const std::optional<QString> marker = find_in_any_case(ws.sys_dir, reindex_marker.toString());
    if (!marker)
        return;
    if (const ExclusiveUse alone(ws, ExclusiveUse::Of::data_folder); alone) {
        Connection container;
        open_container(container, ws.sys_dir);
        reindex(container, progress);
        QFile::remove(*marker);
    }
}

} // namespace

bool has_container(const QString& folder)
{
    const QFileInfo file(container_file(folder));
    return file.exists() && file.size() > 0;
}

void refuse_foreign_container(const QString& folder)
{
    refuse_foreign_in(Place::data_folder, folder);
}

void require_second_container(const QString& folder)
{
    refuse_foreign_in(Place::second_folder, folder);
    if (has_container(folder))
        return;
    const QString file = container_file(folder);
    throw Failure(Failure::Kind::missing, file,
                  QStringList{u"Nie ma bazy danych folderu wspólnego: %1"_s.arg(file),
                              what_a_second_folder_is +
                                  u" Sprawdź połączenie z nim; jeśli jego baza danych zginęła, przywróć ją z kopii "
                                  "zapasowej tego folderu."_s,
                              another_second_folder}
                      .join(u"\n\n"));
}

void open_container(Connection& connection, const QString& folder)
{
    const QString file = container_file(folder);
    // Looked at as a plain file first: SQLite takes a file of 0 bytes for an empty database, and any other file for
    // one until its first read.
    const std::optional<QByteArray> header = header_of(file);
    if (!header && !QFileInfo::exists(file))
        refuse_companions_without_container(Place::data_folder, file);
    if (header && header->isEmpty()) {
        refuse_companions_without_container(Place::data_folder, file);
        throw Failure(Failure::Kind::foreign, file,
                      u"Plik %1 jest pusty. Uruchom program ponownie, a utworzy w nim bazę danych jak przy "
                      "pierwszym uruchomieniu.\n\nJeśli to nieudana kopia, przywróć bazę danych z kopii "
                      "zapasowej folderu danych."_s.arg(file));
    }
    if (header)
        refuse_foreign(Place::data_folder, file, *header);
    connection.open(file);
    // One from before the mark is looked at once more as SQLite reads it, with its journal played back, so that damage
    // is reported as such.
    if (header && mark_in(*header) == 0) {
        auto close_on_failure = qScopeGuard([&] { connection.close(); });
        if (!is_unmarked_container(table_columns(connection)))
            throw of_another_program(Place::data_folder, file);
        close_on_failure.dismiss();
    }
}

QString second_folder(const Workstation& ws)
{
    const QString folder = ws.desk.std_pth_ktr.trimmed();
    const bool is_our_own =
        QFileInfo(native_path(folder)).canonicalFilePath() == QFileInfo(native_path(ws.sys_dir)).canonicalFilePath();
    return is_our_own ? QString() : folder;
}

void open_dbc(Workstation& ws)
{
    open_container(ws.db, ws.sys_dir);
}

void reopen_dbc(Workstation& ws)
{
    const bool had_second = ws.db.has_second();
    auto close_on_failure = qScopeGuard([&] { ws.db.close(); });
    open_dbc(ws);
    if (had_second)
        ws.attach_second_folder();
    close_on_failure.dismiss();
}

void prepare_container(Workstation& ws, const Progress& progress)
{
    if (has_container(ws.sys_dir))
        reindex_on_request(ws, progress);
    else
        create_container(ws, progress);
    open_dbc(ws);
    // A container from before the mark gets it at the first start that takes it, and is known by it from then on.
    if (ws.db.number(Sql::trusted("PRAGMA main.application_id")) != container_mark) {
        Transaction transaction(ws.db);
        mark_as_container(ws.db);
        transaction.commit();
    }
    add_missing_indexes(ws.db, progress);
}

void create_container(Workstation& ws, const Progress& progress)
{
    while (!has_container(ws.sys_dir)) {
        const ExclusiveUse alone(ws, ExclusiveUse::Of::data_folder);
        if (has_container(ws.sys_dir))
            return;
        if (alone) {
            refuse_companions_without_container(Place::data_folder, container_file(ws.sys_dir));
            // The version comes first, so that no workstation finds a container without one.
            record_version(ws);
            build_container(
                ws.sys_dir, [&](Connection& draft) { dod_bazy(draft, ws.sys_dir, progress); }, progress);
        } else if (alone.is_taken_by_another()) {
            progress(u"Inne stanowisko tworzy bazę danych - czekaj..."_s);
        } else {
            throw Failure(Failure::Kind::missing, container_file(ws.sys_dir),
                          u"Baza danych zniknęła, a inne stanowisko wciąż z niej korzysta."_s);
        }
    }
}

void dod_bazy(Connection& container, const QString& folder, const Progress& progress)
{
    for (const Table* table : def_bazy()) {
        if (const auto file = find_in_any_case(folder, name_text(table->name) + u".DBF"_s)) {
            progress(*file + u"   Konwersja danych"_s);
            take_in(container, *table, *file);
        }
    }
}

void build_container(const QString& folder, const std::function<void(Connection&)>& fill, const Progress& progress)
{
    const QString file = container_file(folder);
    const QString draft_file = file + u".new"_s;
    const auto discard_draft = [&] {
        QFile::remove(draft_file);
        QFile::remove(draft_file + u"-journal"_s);
    };
    discard_draft();
    const auto tidy_up = qScopeGuard(discard_draft);
    {
        Connection draft;
        draft.open(draft_file, Connection::Missing::create);
        Transaction transaction(draft);
        mark_as_container(draft);
        for (const Table* table : container_tables())
            draft.execute(create_table_sql(*table, table->name));
        fill(draft);
        continue_counters(draft);
        inde_dbf(draft, TagWork::create, progress);
        transaction.commit();
    }
    put_in_place(draft_file, file);
}

void request_reindex(const Workstation& ws)
{
    replace_file(ws.path(reindex_marker), "ala ma kota");
}

void record_version(const Workstation& ws)
{
    write_settings(ws.path(VersionSettings::file), VersionSettings{}.variables());
}

} // namespace hrb
