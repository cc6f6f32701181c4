#pragma once

#include "data/database.h"
#include "data/schema.h"
#include "data/tables.h"
#include "platform/files.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>

namespace hrb {

/// Overwrites with noise one leaf page, counted from 0, of a table or an index, and has `db` forget what it has read.
inline void ruin_page(Database& db, const QString& table_or_index, int leaf)
{
    const qint64 page_size = db.number(Sql::trusted("PRAGMA page_size"));
    const qint64 page = db.number(
        Sql::trusted("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path LIMIT 1 OFFSET ?",
                     {table_or_index, leaf}));
    QFile file(db.file());
    if (page == 0 || !file.open(QFile::ReadWrite) || !file.seek((page - 1) * page_size))
        throw std::logic_error("no such page");
    file.write(QByteArray(page_size, '\x7f'));
    file.close();
    db.open(file.fileName());
}

/// Each folder and file below `folder`, a file with a digest of its bytes: what must stay as it was in a folder that is
/// not the salon's.
inline QStringList folder_contents(const QString& folder)
{
    QStringList entries;
    constexpr auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
    for (QDirIterator found(folder, everything, QDirIterator::Subdirectories); found.hasNext();) {
        const QFileInfo entry = found.nextFileInfo();
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            entries.append(name + u'/');
            continue;
        }
        const QByteArray digest = QCryptographicHash::hash(read_file(entry.filePath()), QCryptographicHash::Sha256);
        entries.append(name + u"  "_s + QString::fromLatin1(digest.toHex()));
    }
    entries.sort();
    return entries;
}

/// What may lie where a container belongs and is none, each file by its name in the data folder.
struct ForeignFiles {
    std::string what;
    std::vector<std::pair<QString, QByteArray>> files;

    /// Lays the files in `folder`, in place of whatever lay there under the container's names.
    void lay_in(const QString& folder) const
    {
        for (const QString& name : container_names())
            QFile::remove(folder + u'/' + name);
        for (const auto& [name, bytes] : files)
            replace_file(folder + u'/' + name, bytes);
    }

    /// The container and the files that SQLite keeps beside it.
    static QStringList container_names()
    {
        return {u"HRB.sqlite"_s, u"HRB.sqlite-journal"_s, u"HRB.sqlite-wal"_s, u"HRB.sqlite-shm"_s};
    }
};

/// What may lie where a container belongs and is none: a text saved under its name; other programs' SQLite files, one
/// of them kept with a write-ahead log as many programs keep theirs, three with tables of the program's names (one
/// with all of them, under its own program's mark); and what SQLite leaves beside another program's database while it
/// writes, without that database. `scratch` is a folder to make them in.
inline std::vector<ForeignFiles> no_containers(const QString& scratch)
{
    const QString other = scratch + u"/inny.sqlite"_s;
    // Another program's database as it lies while that program writes, with the files that SQLite keeps beside it.
    const auto other_program = [&](const char* journal_mode, const std::vector<const char*>& statements,
                                   const std::vector<const char*>& while_writing = {}) {
        QFile::remove(other);
        std::vector<std::pair<QString, QByteArray>> files;
        {
            SQLite::Database database(other.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            database.exec(journal_mode);
            database.exec("PRAGMA wal_autocheckpoint = 0");
            for (const char* statement : statements)
                database.exec(statement);
            if (!while_writing.empty()) {
                database.exec("BEGIN");
                for (const char* statement : while_writing)
                    database.exec(statement);
            }
            files.emplace_back(u"HRB.sqlite"_s, read_file(other));
            for (const QString& name : ForeignFiles::container_names().sliced(1))
                if (const QString beside = other + name.sliced(10); QFileInfo::exists(beside))
                    files.emplace_back(name, read_file(beside));
        }
        QFile::remove(other);
        return files;
    };
    const auto without = [](std::vector<std::pair<QString, QByteArray>> files, const QString& name) {
        std::erase_if(files, [&](const auto& file) { return file.first == name; });
        return files;
    };
    const auto with_empty_container = [](std::vector<std::pair<QString, QByteArray>> files) {
        files.emplace_back(u"HRB.sqlite"_s, QByteArray());
        return files;
    };

    const std::vector<const char*> notes = {"CREATE TABLE notatki (tekst TEXT DEFAULT '')",
                                            "INSERT INTO notatki VALUES ('Zamówić farby')"};
    const auto logged = other_program("PRAGMA journal_mode = WAL", {"CREATE TABLE kunden (name TEXT)"},
                                      {"INSERT INTO kunden VALUES ('Anna Nowak')", "COMMIT"});
    const auto journalled =
        other_program("PRAGMA journal_mode = DELETE", notes, {"UPDATE notatki SET tekst = 'Zamówić lakiery'"});
    const std::string klienci = create_table_sql(Klienci::table(), "KLIENCI").text;
    // Every table of the program's, as a converter makes them, but under the mark of the program that made the file.
    std::vector<std::string> all_tables;
    for (const Table* table : container_tables())
        all_tables.push_back(create_table_sql(*table, table->name).text);
    all_tables.push_back("PRAGMA application_id = 1196444487"); // "GPKG"
    std::vector<const char*> marked;
    for (const std::string& statement : all_tables)
        marked.push_back(statement.c_str());
    return {
        {"a text", {{u"HRB.sqlite"_s, QByteArrayLiteral("Klienci do SMS-a:\r\nNowak 600 100 200\r\n")}}},
        {"another program's SQLite file", other_program("PRAGMA journal_mode = DELETE", notes)},
        {"another program's SQLite file with a write-ahead log", other_program("PRAGMA journal_mode = WAL", notes)},
        {"another program's SQLite file whose tables bear the program's names",
         other_program("PRAGMA journal_mode = DELETE",
                       {"CREATE TABLE KLIENCI (ID INTEGER PRIMARY KEY, NAZWA TEXT, NIP TEXT)",
                        "CREATE TABLE SPRZEDAZ (ID INTEGER PRIMARY KEY, KLIENT INTEGER, KWOTA REAL)",
                        "INSERT INTO KLIENCI VALUES (1, 'Hurtownia Fryz-Pol', '5861234567')"})},
        {"another program's SQLite file with one of the program's tables among its own",
         other_program("PRAGMA journal_mode = DELETE",
                       {klienci.c_str(), "CREATE TABLE zamowienia (numer INTEGER, klient INTEGER)",
                        "CREATE TABLE dostawy (numer INTEGER, data TEXT)",
                        "INSERT INTO KLIENCI (kod, nazwa) VALUES (7, 'NOWAK')"})},
        {"another program's SQLite file under its own mark, with every table of the program's",
         other_program("PRAGMA journal_mode = DELETE", marked)},
        {"another program's write-ahead log without its database", without(logged, u"HRB.sqlite"_s)},
        {"another program's journal without its database", without(journalled, u"HRB.sqlite"_s)},
        {"another program's write-ahead log beside a file of no bytes",
         with_empty_container(without(logged, u"HRB.sqlite"_s))},
    };
}

} // namespace hrb
