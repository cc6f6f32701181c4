#pragma once

#include "formats/sheet.h"

#include <QFile>

#include <optional>

namespace hrb {

struct DbaseRecord {
    qint64 recno = 0; ///< counted from 1, deleted records included
    SheetRow cells;   ///< one for each column; fixed-width text is without its trailing blanks
};

/// Reads a dBASE table in Windows-1250 record by record, and never writes to it.
///
/// Memos come from the FPT file beside the table, and are text columns. Whatever cannot be read throws a Failure that
/// names the file.
class DbaseReader {
public:
    explicit DbaseReader(const QString& path);

    /// The names are in lower case.
    [[nodiscard]] const std::vector<SheetColumn>& columns() const { return columns_; }
    /// Deleted records included.
    [[nodiscard]] qint64 record_count() const { return record_count_; }

    /// The next record that is not deleted; nothing after the last.
    std::optional<DbaseRecord> next();

private:
    struct Field {
        char type;
        qsizetype offset;
        qsizetype width;
    };

    void read_header();
    void read_fields(QByteArrayView descriptions);
    std::optional<SheetCell> cell_of(char type, QByteArrayView bytes);
    std::optional<QString> memo_of(QByteArrayView reference);
    void open_memos();

    QFile table_;
    QFile memos_;
    std::vector<SheetColumn> columns_;
    std::vector<Field> fields_;
    qint64 record_count_ = 0;
    qint64 record_size_ = 0;
    qint64 memo_block_size_ = 0;
    qint64 recno_ = 0;
};

} // namespace hrb
