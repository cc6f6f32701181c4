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
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

namespace hrb {

namespace {

constexpr QStringView reindex_marker = u"inde.hrb";

/// How every SQLite file begins.
constexpr QByteArrayView sqlite_header{"SQLite format 3\0", 16};
constexpr qint64 sqlite_header_size = 100;

Failure not_a_container(const QString& file, const QString& lead)
{
    return {Failure::Kind::foreign, file,
            QStringList{
                lead + u" Niczego w nim nie zmieniono."_s,
                u"Jeśli to nieudana kopia, przywróć bazę danych z kopii zapasowej folderu danych. Naprawa bazy tu nie "
                "pomoże: w tym pliku nie ma tabel programu."_s,
                u"Gdy kopii nie ma, przenieś ten plik w inne miejsce, a przy następnym uruchomieniu program utworzy "
                "nową, pustą bazę danych."_s,
            }
                .join(u"\n\n")};
}

Failure without_tables_of_ours(const QString& file)
{
    return not_a_container(file, u"Plik %1 jest bazą danych SQLite, ale bez tabel programu."_s.arg(file));
}

/// The table list of a container names at least one of the program's tables.
bool has_tables_of_ours(Connection& container)
{
    bool found = false;
    container.query(Sql::trusted("SELECT name FROM sqlite_master WHERE type = 'table'"),
                    [&](const Record& row) { found = found || def_baza(row.text(0).toStdString()) != nullptr; });
    return found;
}

/// The beginning of a file, as much of it as the header of SQLite holds; nothing when it cannot be read.
std::optional<QByteArray> header_of(const QString& file)
{
    QFile plain(file);
    if (!plain.open(QFile::ReadOnly))
        return std::nullopt;
    return plain.read(sqlite_header_size);
}

/// SQLite reads a file that keeps a write-ahead log (bytes 18 and 19 of its header are 2) only by making the log's
/// files beside it, and our opening would take it out of that mode, which rewrites it.
bool keeps_write_ahead_log(QByteArrayView header)
{
    constexpr char wal = 2;
    return header.size() > 19 && (header[18] == wal || header[19] == wal);
}

/// "file:///C:/dane/HRB.sqlite?...", "file:////serwer/dane/HRB.sqlite?...", "file:///home/anna/dane/HRB.sqlite?...".
std::string sqlite_uri(const QString& file, const char* parameters)
{
    const QString path = QDir::fromNativeSeparators(QFileInfo(file).absoluteFilePath());
    const QByteArray authority = path.startsWith(u'/') ? "//" : "///";
    return ("file:" + authority + QUrl::toPercentEncoding(path, "/:") + '?' + parameters).toStdString();
}

enum class TableList { with_ours, without_ours, unreadable };

/// Reads the table list as that of a file that nobody changes: without a lock, a journal or a log, and so without
/// writing anything. What SQLite cannot read is left to the opening, which tells damage from the rest.
TableList table_list(const QString& file)
{
    try {
        const SQLite::Database look(sqlite_uri(file, "immutable=1"), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Statement names(look, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (names.executeStep())
            if (def_baza(names.getColumn(0).getString()) != nullptr)
                return TableList::with_ours;
        return TableList::without_ours;
    } catch (const SQLite::Exception&) {
        return TableList::unreadable;
    }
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
                          u"Plik %1, rekord %2: %3"_s.arg(file, QString::number(record->recno), failure.detail()));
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
    const QString file = container_file(folder);
    const std::optional<QByteArray> header = header_of(file);
    if (!header || header->isEmpty())
        return;
    if (!header->startsWith(sqlite_header))
        throw not_a_container(file, u"Plik %1 nie jest bazą danych programu."_s.arg(file));
    if (table_list(file) == TableList::without_ours)
        throw without_tables_of_ours(file);
}

void open_container(Connection& connection, const QString& folder)
{
    const QString file = container_file(folder);
    // Looked at as a plain file first: SQLite takes a file of 0 bytes for an empty database, and any other file for
    // one until its first read.
    if (const std::optional<QByteArray> header = header_of(file)) {
        if (header->isEmpty())
            throw Failure(Failure::Kind::foreign, file,
                          u"Plik %1 jest pusty. Uruchom program ponownie, a utworzy w nim bazę danych jak przy "
                          "pierwszym uruchomieniu.\n\nJeśli to nieudana kopia, przywróć bazę danych z kopii "
                          "zapasowej folderu danych."_s.arg(file));
        // Our containers never keep a write-ahead log, and for them the look would only read the table list twice.
        if (!header->startsWith(sqlite_header) || keeps_write_ahead_log(*header))
            refuse_foreign_container(folder);
    }
    connection.open(file);
    auto close_on_failure = qScopeGuard([&] { connection.close(); });
    if (!has_tables_of_ours(connection))
        throw without_tables_of_ours(file);
    close_on_failure.dismiss();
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
    add_missing_indexes(ws.db, progress);
}

void create_container(Workstation& ws, const Progress& progress)
{
    while (!has_container(ws.sys_dir)) {
        const ExclusiveUse alone(ws, ExclusiveUse::Of::data_folder);
        if (has_container(ws.sys_dir))
            return;
        if (alone) {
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
