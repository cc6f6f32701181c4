#pragma once

#include "data/database.h"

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

} // namespace hrb
