/*
 * Copies rows from a table as it is stored into its defined structure. StoredTable asks the
 * database for the columns and reads rows as cells in that order; TableFiller pairs column names
 * with fields once, then converts and inserts one row per call. Record numbers are carried over,
 * and the sequence can be raised so that numbers of deleted rows stay used.
 */
#include "data/table_copy.h"

#include "data/schema.h"

namespace hrb {

namespace {

struct AsText {
    QString operator()(const QString& text) const { return text; }
    // Zero becomes empty text, so a numeric 0 copied into a text field leaves it empty.
    QString operator()(Decimal number) const { return number == 0 ? QString() : number.to_string(); }
    QString operator()(QDate date) const { return iso_text(date); }
    QString operator()(Moment moment) const { return iso_text(moment); }
};

QString text_of(const SheetCell& cell)
{
    return std::visit(AsText{}, cell);
}

QDate date_of(const SheetCell& cell)
{
    // An ISO date is ten characters long, so the time after it is cut off.
    return ctod(text_of(cell).left(10));
}

Moment moment_of(const SheetCell& cell)
{
    const Moment moment = iso_moment(text_of(cell));
    return moment.is_empty() ? Moment(date_of(cell)) : moment;
}

Decimal number_of(const SheetCell& cell)
{
    const auto* number = std::get_if<Decimal>(&cell);
    return number ? *number : val(text_of(cell));
}

SqlValue stored_form(const Table& table, Field field, const SheetCell& cell)
{
    // The value stands alone, as a row of this one field.
    field.offset = 0;
    const auto stored = [&](const auto& value) { return stored_value(table, field, &value); };
    switch (field.kind) {
    case Field::Kind::whole:
    case Field::Kind::decimal:
        // number_of() yields a Decimal even for a whole field, so the kind must agree with what
        // the pointer points to. The field is a copy, so the definition stays as it is; the lambda
        // captures by reference and sees the change.
        field.kind = Field::Kind::decimal;
        return stored(number_of(cell));
    case Field::Kind::date:
        return stored(date_of(cell));
    case Field::Kind::moment:
        return stored(moment_of(cell));
    default:
        return stored(text_of(cell));
    }
}

} // namespace

StoredTable::StoredTable(Connection& connection, const Table& table, std::string schema)
    : connection_(connection), table_(table), schema_(std::move(schema))
{
    // A table that does not exist gives no rows here, which is what exists() relies on. Names and
    // types are brought to one case so that is_as_defined() can compare them exactly.
    const Sql describe =
        Sql::trusted("SELECT name, type FROM pragma_table_info(?, ?)", {name_text(table.name), name_text(schema_)});
    connection_.query(describe, [&](const Record& column) {
        columns_.push_back({column.text(0).toLower(), column.text(1).toUpper()});
    });
}

bool StoredTable::is_as_defined() const
{
    std::vector<Column> defined;
    defined.reserve(table_.fields.size() + 1);
    for (const Field& field : table_.fields)
        defined.push_back({name_text(field.name), name_text(declared_type(field))});
    defined.push_back({u"recno"_s, u"INTEGER"_s});
    return columns_ == defined;
}

QStringList StoredTable::column_names() const
{
    QStringList names;
    for (const Column& column : columns_)
        names.append(column.name);
    return names;
}

Recno StoredTable::record_count() const
{
    // The sequence remembers the highest number even after its row is deleted, which a maximum
    // over the rows would not.
    return connection_.number(
        Sql::trusted("SELECT MAX(seq) FROM " + schema_ + ".sqlite_sequence WHERE name = ?", {name_text(table_.name)}));
}

void StoredTable::read(Recno first, const std::function<void(Recno, const SheetRow&)>& visit) const
{
    const std::string source = schema_ + "." + std::string(table_.name);
    const Sql rows = Sql::trusted("SELECT rowid, * FROM " + source + " WHERE rowid >= ? ORDER BY rowid", {first});
    // One buffer serves all rows, so a visitor that needs the cells after it returns must copy
    // them.
    SheetRow cells;
    connection_.query(rows, [&](const Record& record) {
        cells.clear();
        for (int at = 1; const Column& column : columns_) {
            // Only the declared type tells by how many decimals a stored number is scaled.
            const bool scaled = column.type.startsWith(u"INTEGER");
            cells.push_back(scaled ? SheetCell(record.decimal(at)) : SheetCell(record.text(at)));
            ++at;
        }
        visit(record.number(0), cells);
    });
}

TableFiller::TableFiller(Connection& connection, const Table& table, std::string_view target,
                         const QStringList& columns)
    : connection_(connection), table_(table), target_(name_text(target))
{
    std::string fields = "recno";
    std::string marks = "?";
    for (const Field& field : table.fields) {
        if (const qsizetype column = columns.indexOf(name_text(field.name)); column >= 0) {
            // The order of matches_ is the order of the `?` after the one for recno, and add()
            // binds by it.
            matches_.push_back({&field, static_cast<std::size_t>(column)});
            fields.append(", ").append(field.name);
            marks.append(", ?");
        }
    }
    insert_ = Sql::trusted("INSERT INTO main." + std::string(target) + " (" + fields + ") VALUES (" + marks + ")");
}

void TableFiller::add(Recno recno, const SheetRow& cells)
{
    insert_.values.assign(1, recno);
    for (const Match& match : matches_)
        insert_.values.push_back(stored_form(table_, *match.field, cells[match.column]));
    connection_.execute(insert_);
}

void TableFiller::keep_record_count(Recno count)
{
    const Sql raise =
        Sql::trusted("UPDATE main.sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?", {count, target_});
    // SQLite has no sequence row for a table before its first insert, so the update may find
    // nothing. Its values are already in the order seq, name.
    if (connection_.execute(raise) == 0)
        connection_.execute(Sql::trusted("INSERT INTO main.sqlite_sequence (seq, name) VALUES (?, ?)", raise.values));
}

} // namespace hrb
