/*
 * Builds an Excel 5.0 workbook as a stream of typed, length-prefixed records and wraps it in a
 * compound file. Each slice of rows becomes a complete worksheet first; the globals, which go in
 * front, then list where each worksheet starts. Cells carry no formatting but point by index into
 * the cell formats of the globals, so the order in which put_formats writes must agree with
 * name_format and first_column_format.
 */
#include "formats/workbook.h"

#include "base/text.h"
#include "formats/bytes.h"
#include "formats/compound_file.h"

#include <span>

namespace hrb {
namespace {

using Type = SheetColumn::Type;

constexpr size_t rows_per_sheet = 16'384 - 1; // under the row of names
constexpr qsizetype longest_text = 255;

enum class Record {
    end = 0x000A,
    font = 0x0031,
    workbook_window = 0x003D,
    code_page = 0x0042,
    column = 0x007D,
    sheet_entry = 0x0085,
    cell_format = 0x00E0,
    dimensions = 0x0200,
    number = 0x0203,
    label = 0x0204,
    sheet_window = 0x023E,
    style = 0x0293,
    number_format = 0x041E,
    begin = 0x0809,
};

enum Substream { globals_stream = 0x0005, sheet_stream = 0x0010 };
enum Font { plain_font, bold_font };

// Excel expects fifteen styles and the default cell format first. Ours follow: the names', then one for each column.
constexpr int style_formats = 15;
constexpr int name_format = style_formats + 1;
// Format indexes count the records in order: styles 0 to 14, the default cell 15, the names 16,
// and column x at 17 + x.
constexpr int first_column_format = name_format + 1;
constexpr int general_picture = 0;
// Lower numbers belong to Excel's built-in pictures.
constexpr int first_own_picture = 164;

// The body's size goes before the body, so callers build the body in a Bytes of its own.
void put(Bytes& out, Record record, const Bytes& body = {})
{
    out.u16(static_cast<int>(record)).u16(body.size()).raw(body.data());
}

void put_begin(Bytes& out, Substream kind)
{
    put(out, Record::begin, Bytes().u16(0x0500).u16(kind).u16(0x096C).u16(1993)); // version, kind, build, year
}

// The length takes a single byte, so a text here must stay within 255 bytes.
QByteArray counted(const QByteArray& text)
{
    return Bytes().u8(text.size()).raw(text).data();
}

// Two decimals give "0.00". The backslashes keep the dots and the blank literal, and "@" is what
// keeps a text of digits a text.
QByteArray picture_of(const SheetColumn& column)
{
    switch (column.type) {
    case Type::number:
        return column.decimals > 0 ? "0." + QByteArray(column.decimals, '0') : QByteArray("0");
    case Type::date:
        return R"(yyyy\.mm\.dd)";
    case Type::moment:
        return R"(yyyy\.mm\.dd\ hh:mm:ss)";
    default:
        return "@";
    }
}

// In characters, with 2 to spare: an unsized text column with a short name gets 12, and no column
// gets more than 52.
int shown_width(const SheetColumn& column)
{
    const int usual = column.type == Type::moment ? 19 : 10;
    return std::min(std::max({column.width, static_cast<int>(column.name.size()), usual}), 50) + 2;
}

// Cells name a font by its position here, so the first two must follow the order of Font.
void put_fonts(Bytes& out, CodePage page)
{
    constexpr int twips = 200;
    constexpr int automatic_colour = 0x7FFF;
    const int charset = page == CodePage::latin_852 ? 255 : 238;
    for (const Font font : {plain_font, bold_font, plain_font, plain_font}) { // Excel wants at least four
        Bytes body;
        body.u16(twips).u16(0).u16(automatic_colour).u16(font == bold_font ? 700 : 400).pad_to(12);
        put(out, Record::font, body.u8(charset).u8(0).raw(counted("Arial")));
    }
}

// Columns with the same picture share one number format, but each gets its own cell format.
// Pictures "0.00", "@", "0.00" are written as 164 and 165, and the third column points to 164
// again.
void put_formats(Bytes& out, const std::vector<SheetColumn>& columns)
{
    constexpr int is_style = 0xFFF5;
    constexpr int is_cell = 0x0001;
    const auto put_format = [&](int kind, Font font, qint64 picture) {
        // At the cell's bottom, with its own font and picture, without a fill or borders.
        put(out, Record::cell_format,
            Bytes().u16(font).u16(picture).u16(kind).u8(0x20).u8(kind == is_cell ? 0x0C : 0).u32(0x20C0).u32(0));
    };

    QByteArrayList pictures;
    for (const SheetColumn& column : columns) {
        const QByteArray picture = picture_of(column);
        if (pictures.contains(picture))
            continue;
        put(out, Record::number_format, Bytes().u16(first_own_picture + pictures.size()).raw(counted(picture)));
        pictures += picture;
    }

    for (int n = 0; n < style_formats; ++n)
        put_format(is_style, plain_font, general_picture);
    put_format(is_cell, plain_font, general_picture);
    put_format(is_cell, bold_font, general_picture);
    for (const SheetColumn& column : columns)
        put_format(is_cell, plain_font, first_own_picture + pictures.indexOf(picture_of(column)));
    put(out, Record::style, Bytes().u16(0x8000).u8(0).u8(0xFF)); // the built-in "Normal"
}

// Visits a cell's variant and writes the record that fits its type. The value is appended to
// `place`, so a writer serves one cell.
struct CellWriter {
    void operator()(const QString& text)
    {
        // The cut comes after encoding, so it counts bytes of the code page.
        const QByteArray bytes = encode(rtrim(text), page).left(longest_text);
        // An empty text writes no record, which leaves the cell empty.
        if (!bytes.isEmpty())
            put(out, Record::label, place.u16(bytes.size()).raw(bytes));
    }
    // Rounded first, so that the stored value is the one the picture shows.
    void operator()(Decimal number) { put(out, Record::number, place.f64(number.rounded(decimals).to_double())); }
    void operator()(QDate date) { put_time(Moment(date), dtoc(date)); }
    void operator()(Moment moment) { put_time(moment, ttoc(moment)); }

    void put_time(Moment moment, const QString& as_text)
    {
        // Excel counts days from this one, but only past the 29 February 1900 that it believes in.
        static const Moment day_zero(QDate(1899, 12, 30));
        // From 30 December 1899 this is day 61, as it is in Excel; noon of that day is stored as
        // 61.5. For earlier days the two counts differ by one.
        static const Moment earliest(QDate(1900, 3, 1));
        if (moment < earliest)
            (*this)(as_text);
        else
            put(out, Record::number, place.f64(static_cast<double>(day_zero.seconds_to(moment)) / (24 * 60 * 60)));
    }

    Bytes& out;
    Bytes place; // row, column, format
    CodePage page = CodePage::windows_1250;
    int decimals = 0;
};

QByteArray worksheet(const std::vector<SheetColumn>& columns, std::span<const SheetRow> rows, CodePage page, bool shown)
{
    const auto width = std::ssize(columns);
    Bytes out;
    put_begin(out, sheet_stream);
    // The column record measures width in 1/256 of a character, hence the factor.
    for (int x = 0; x < width; ++x)
        put(out, Record::column,
            Bytes().u16(x).u16(x).u16(shown_width(columns[x]) * 256).u16(first_column_format + x).u32(0));
    // Each range is given as its first index and the one past its last. With 100 rows of data the
    // rows run from 0 to 101, the names included.
    put(out, Record::dimensions, Bytes().u16(0).u16(std::ssize(rows) + 1).u16(0).u16(width).u16(0));

    for (int x = 0; x < width; ++x)
        CellWriter{out, Bytes().u16(0).u16(x).u16(name_format), page}(columns[x].name);
    // Data row y lies in sheet row y + 1, below the names.
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < width; ++x)
            std::visit(
                CellWriter{out, Bytes().u16(y + 1).u16(x).u16(first_column_format + x), page, columns[x].decimals},
                rows[y].at(x));
    }

    constexpr int usual_view = 0x00B6; // grid, headings and zeros
    constexpr int selected = 0x0600;
    put(out, Record::sheet_window, Bytes().u16(usual_view | (shown ? selected : 0)).pad_to(10));
    put(out, Record::end);
    return out.data();
}

// `start` is where the first worksheet will lie, which is the size of the result.
QByteArray globals(const Sheet& sheet, CodePage page, const QByteArrayList& worksheets, qsizetype start)
{
    Bytes out;
    put_begin(out, globals_stream);
    put(out, Record::code_page, Bytes().u16(page == CodePage::latin_852 ? 852 : 1250));
    // Place and size, scroll bars and tabs, the first sheet selected, the tab bar's share of the width.
    put(out, Record::workbook_window, Bytes().u32(0).u16(16'000).u16(9'000).u16(0x38).u32(0).u16(1).u16(600));
    put_fonts(out, page);
    put_formats(out, sheet.columns);
    for (int number = 1; const QByteArray& bytes : worksheets) {
        // The places add up the sizes: if the first worksheet starts at 1,000 and has 500 bytes,
        // the second is entered at 1,500.
        put(out, Record::sheet_entry, Bytes().u32(start).u16(0).raw(counted("Arkusz" + QByteArray::number(number++))));
        start += bytes.size();
    }
    put(out, Record::end);
    return out.data();
}

} // namespace

QByteArray excel_workbook(const Sheet& sheet, CodePage page)
{
    QByteArrayList worksheets;
    std::span<const SheetRow> rest = sheet.rows;
    // The body runs once even without rows, so an empty list still gives a sheet with its names.
    // 20,000 rows give sheets of 16,383 and 3,617.
    do {
        const size_t count = std::min(rest.size(), rows_per_sheet);
        worksheets += worksheet(sheet.columns, rest.first(count), page, worksheets.isEmpty());
        rest = rest.subspan(count);
    } while (!rest.empty());

    // A trial run with 0 measures the globals. Places have a fixed width of four bytes, so the
    // second run with the real start has the same size.
    const qsizetype start = globals(sheet, page, worksheets, 0).size();
    return compound_file(u"Book", globals(sheet, page, worksheets, start) + worksheets.join());
}

} // namespace hrb
