#pragma once

#include "data/database.h"
#include "platform/files.h"

#include <QFile>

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

/// What may lie where a container belongs and is none: a text saved under its name, and other programs' SQLite files,
/// one of them kept with a write-ahead log as many programs keep theirs. `scratch` is a folder to make them in.
inline std::vector<std::pair<std::string, QByteArray>> no_containers(const QString& scratch)
{
    const auto other_program_file = [&](const char* journal_mode) {
        const QString other = scratch + u"/notatki.sqlite"_s;
        {
            Connection connection;
            connection.open(other, Connection::Missing::create);
            connection.execute(Sql::trusted(journal_mode));
            connection.execute(Sql::trusted("CREATE TABLE notatki (tekst TEXT DEFAULT '')"));
            connection.execute(Sql::trusted("INSERT INTO notatki VALUES ('Zamówić farby')"));
        }
        QByteArray bytes = read_file(other);
        QFile::remove(other);
        return bytes;
    };
    return {{"a text", QByteArrayLiteral("Klienci do SMS-a:\r\nNowak 600 100 200\r\n")},
            {"another program's SQLite file", other_program_file("PRAGMA journal_mode = DELETE")},
            {"another program's SQLite file with a write-ahead log", other_program_file("PRAGMA journal_mode = WAL")}};
}

} // namespace hrb
