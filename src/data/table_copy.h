#pragma once

// Moving a table's rows into its defined structure: from a dBASE file, an older structure or a damaged container.

#include "data/connection.h"
#include "formats/sheet.h"

namespace hrb {

/// A table as a container really holds it, which need not be as it is defined.
class StoredTable {
public:
    StoredTable(Connection& connection, const Table& table, std::string schema = "main");

    [[nodiscard]] bool exists() const { return !columns_.empty(); }
    /// The same fields, of the same types and in the same order.
    [[nodiscard]] bool is_as_defined() const;
    /// In lower case.
    [[nodiscard]] QStringList column_names() const;

    /// The highest record number that it ever gave.
    [[nodiscard]] Recno record_count() const;
    /// Visits the rows from record `first` on, in the order of their numbers; a row has a cell for each column.
    void read(Recno first, const std::function<void(Recno, const SheetRow&)>& visit) const;

private:
    struct Column {
        QString name;
        QString type;
        friend bool operator==(const Column&, const Column&) = default;
    };

    Connection& connection_;
    const Table& table_;
    std::string schema_;
    std::vector<Column> columns_;
};

/// Fills an empty table of the defined structure. Columns are matched to fields by name and converted to their
/// types; a field without a column stays empty.
class TableFiller {
public:
    /// `target` is the name under which the table stands in the connection's own container.
    TableFiller(Connection& connection, const Table& table, std::string_view target, const QStringList& columns);

    /// A number that does not fit its field throws.
    void add(Recno recno, const SheetRow& cells);
    /// Makes sure that no record number up to `count` is given again.
    void keep_record_count(Recno count);

private:
    struct Match {
        const Field* field;
        std::size_t column;
    };

    Connection& connection_;
    const Table& table_;
    QString target_;
    std::vector<Match> matches_;
    Sql insert_;
};

} // namespace hrb
