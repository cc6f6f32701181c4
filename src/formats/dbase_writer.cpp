/*
 * Renders a sheet as the bytes of a dBASE III table, in two passes over the cells. The first
 * measures the text of each cell to settle the fields' widths, and the second writes those same
 * texts padded to the widths. Both passes go through text_of with the same decimals, so a value
 * fits its field unless longest_text capped the width.
 */
#include "formats/dbase_writer.h"

#include "base/text.h"
#include "formats/bytes.h"
#include "formats/dbase_layout.h"

namespace hrb {
namespace {

using Type = SheetColumn::Type;

constexpr qsizetype longest_text = 254;

struct Field {
    QByteArray name;
    char type;
    qsizetype width;
    int decimals;
};

QString text_of(const SheetCell& cell, int decimals)
{
    if (const auto* number = std::get_if<Decimal>(&cell))
        return number->to_string(decimals);
    if (const auto* date = std::get_if<QDate>(&cell))
        return date->toString(u"yyyyMMdd");
    if (const auto* moment = std::get_if<Moment>(&cell))
        return ttoc(*moment);
    return rtrim(std::get<QString>(cell));
}

// The first ten characters of the upper-case name, or on a clash a shorter start with a number
// from 2 up. After "Description1" has become DESCRIPTIO, "Description2" becomes DESCRIPTI2,
// because the suffix takes its room from the end.
QByteArray unused_name(const QString& wanted, const std::vector<Field>& fields)
{
    const QByteArray whole = encode(wanted.toUpper(), CodePage::plain);
    QByteArray name = whole.left(dbase::longest_name);
    for (int number = 2; std::ranges::count(fields, name, &Field::name) > 0; ++number) {
        const QByteArray suffix = QByteArray::number(number);
        name = whole.left(dbase::longest_name - suffix.size()) + suffix;
    }
    return name;
}

std::vector<Field> fields_of(const Sheet& sheet)
{
    std::vector<Field> fields;
    for (const SheetColumn& column : sheet.columns) {
        // A moment has no case of its own and so falls to 'C', which matches the text that text_of
        // makes of it.
        const char type = column.type == Type::number ? 'N' : column.type == Type::date ? 'D' : 'C';
        qsizetype width = type == 'D' ? 8 : std::max(column.width, 1);
        // The field is pushed only after this loop, so fields.size() is still the index of the
        // current column.
        for (const SheetRow& row : sheet.rows)
            width = std::max(width, text_of(row.at(fields.size()), column.decimals).size());
        fields.push_back({unused_name(column.name, fields), type, std::min(width, longest_text), column.decimals});
    }
    return fields;
}

QByteArray header(const std::vector<Field>& fields, qsizetype records, CodePage page, QDate written_on)
{
    constexpr int dbase_iii = 3;
    constexpr int code_page_offset = 29;
    const int code_page_mark = page == CodePage::latin_852 ? 0x64 : 0xC8;

    // The 1 is for the live_record byte that dbase_table puts before each row's fields.
    qsizetype record_size = 1;
    for (const Field& field : fields)
        record_size += field.width;

    Bytes out;
    out.u8(dbase_iii).u8(written_on.year() - 1900).u8(written_on.month()).u8(written_on.day());
    // The header's length is one block for the table, one for each field, and the end_of_fields
    // byte: four blocks and a byte for three fields.
    out.u32(records).u16((std::ssize(fields) + 1) * dbase::block_size + 1).u16(record_size);
    out.pad_to(code_page_offset).u8(code_page_mark).pad_to(dbase::block_size);
    for (const Field& field : fields) {
        Bytes description;
        description.raw(field.name).pad_to(dbase::type_offset).u8(field.type).pad_to(dbase::width_offset);
        out.raw(description.u8(field.width).u8(field.decimals).pad_to(dbase::block_size).data());
    }
    return out.u8(dbase::end_of_fields).data();
}

} // namespace

QByteArray dbase_table(const Sheet& sheet, CodePage page, QDate written_on)
{
    const std::vector<Field> fields = fields_of(sheet);
    QByteArray out = header(fields, std::ssize(sheet.rows), page, written_on);
    for (const SheetRow& row : sheet.rows) {
        out += dbase::live_record;
        for (size_t x = 0; const Field& field : fields) {
            const QString text = text_of(row[x++], field.decimals);
            out += encode(field.type == 'N' ? padl(text, field.width) : padr(text, field.width), page);
        }
    }
    return out + dbase::end_of_file;
}

} // namespace hrb
