/*
 * Reads a dBASE table record by record into typed cells, and stops with a Failure when the file is
 * damaged. The constructor reads the header into two parallel lists: `columns_` describes the
 * data, `fields_` says where each cell lies in a record. `next` then reads straight on, cuts each
 * record up by `fields_` and converts every piece by its type letter. A converter returns an empty
 * value for a blank cell and nullopt for a damaged one. Memo texts come from a separate .FPT file.
 */
#include "formats/dbase_reader.h"

#include "base/code_pages.h"
#include "base/failure.h"
#include "base/text.h"
#include "formats/dbase_layout.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QtEndian>

namespace hrb {
namespace {

using Type = SheetColumn::Type;

constexpr char null_flags_field = '0'; // the table engine's own, no part of the data
constexpr qint64 memo_file_header_size = 512;

Failure damage(const QFile& file, const QString& what, std::source_location where = std::source_location::current())
{
    const QString path = QDir::toNativeSeparators(file.fileName());
    return {Failure::Kind::damaged, path, u"Plik %1 jest uszkodzony: %2."_s.arg(path, what), where};
}

/// `where` is the routine that asked for the bytes, which a cut file lets down.
QByteArray read_exactly(QFile& file, qint64 size, std::source_location where = std::source_location::current())
{
    // Checked before reading, so that a damaged length cannot ask for gigabytes of memory.
    constexpr qint64 harmless = 1 << 16;
    // A negative size is refused too, such as the -32 that a header size of 0 leads to. A small
    // size may pass here and still come up short in the read below.
    const bool plausible = size >= 0 && (size < harmless || size <= file.size());
    QByteArray bytes = plausible ? file.read(size) : QByteArray();
    if (bytes.size() != size)
        throw damage(file, u"urywa się przed końcem danych"_s, where);
    return bytes;
}

bool holds_only(QByteArrayView bytes, QByteArrayView allowed)
{
    // Zero bytes pass whatever is allowed, so a field filled with them counts as blank.
    return std::ranges::all_of(bytes, [&](char byte) { return byte == '\0' || allowed.contains(byte); });
}

QString text_of(QByteArrayView bytes)
{
    // Zero bytes become spaces first, so that `rtrim` cuts them off as padding.
    return rtrim(decode(bytes, CodePage::windows_1250).replace(QChar::Null, u' '));
}

std::optional<Type> type_of(char letter, qsizetype width)
{
    // Only these two memo widths are accepted, because `memo_of` tells a binary reference from a
    // written one by the width.
    if (letter == 'C' || letter == 'L' || (letter == 'M' && (width == 4 || width == 10)))
        return Type::text;
    if (letter == 'N' || letter == 'F')
        return Type::number;
    if (letter == 'D' && width == 8)
        return Type::date;
    if (letter == 'T' && width == 8)
        return Type::moment;
    return std::nullopt;
}

std::optional<Decimal> number_of(QByteArrayView bytes)
{
    // Stars stand for a number that did not fit; its value was lost when it was written.
    if (holds_only(bytes, " *.,"))
        return Decimal();

    // One that nearly fitted was written with an exponent.
    const QString text = text_of(bytes);
    if (bool valid = false; text.contains(u'E')) {
        const double value = text.toDouble(&valid);
        // "1.2E+05" becomes "120000.0000", which the decimal parser can take.
        return valid ? Decimal::parse(QString::number(value, 'f', 4)) : std::nullopt;
    }
    return Decimal::parse(text);
}

std::optional<QDate> date_of(QByteArrayView bytes)
{
    if (holds_only(bytes, " 0"))
        return QDate();
    // Stored as eight digits: "20240131" is 31 January 2024.
    const QDate date(bytes.first(4).toInt(), bytes.sliced(4, 2).toInt(), bytes.last(2).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<Moment> moment_of(QByteArrayView bytes)
{
    if (holds_only(bytes.first(4), " "))
        return Moment();
    // Two little-endian numbers of four bytes: the Julian day, then the milliseconds since
    // midnight.
    const QDate date = QDate::fromJulianDay(qFromLittleEndian<quint32>(bytes.data()));
    const qint64 milliseconds = qFromLittleEndian<quint32>(bytes.data() + 4);
    if (date.year() < 1 || date.year() > 9999 || milliseconds > 24 * 60 * 60 * 1000)
        return std::nullopt;
    // Whole seconds are often stored a millisecond short.
    return Moment(date).plus_seconds((milliseconds + 500) / 1000);
}

} // namespace

DbaseReader::DbaseReader(const QString& path) : table_(path)
{
    open_for_reading(table_);
    read_header();
}

void DbaseReader::read_header()
{
    const QByteArray header = read_exactly(table_, dbase::block_size);
    record_count_ = qFromLittleEndian<quint32>(header.data() + 4);
    const qint64 header_size = qFromLittleEndian<quint16>(header.data() + 8);
    record_size_ = qFromLittleEndian<quint16>(header.data() + 10);

    // Reading the header to its end leaves the file at the first record, where `next` starts
    // without seeking.
    read_fields(read_exactly(table_, header_size - dbase::block_size));
    // A longer file is accepted, as an end mark may follow the records.
    if (table_.size() < header_size + record_count_ * record_size_)
        throw damage(table_, u"brakuje części rekordów"_s);
}

void DbaseReader::read_fields(QByteArrayView descriptions)
{
    qsizetype offset = 1; // after the deletion mark
    for (QByteArrayView rest = descriptions; rest.size() >= dbase::block_size && rest[0] != dbase::end_of_fields;
         rest = rest.sliced(dbase::block_size)) {
        const QByteArrayView name(rest.data(), qstrnlen(rest.data(), dbase::longest_name));
        const char letter = rest[dbase::type_offset];
        const int width = static_cast<uchar>(rest[dbase::width_offset]);
        const int decimals = static_cast<uchar>(rest[dbase::decimals_offset]);

        if (const auto type = type_of(letter, width)) {
            // A memo's width here is only that of its reference, which says nothing about the
            // text, hence 0.
            columns_.push_back({text_of(name).toLower(), *type, letter == 'M' ? 0 : width,
                                type == Type::number ? std::min(decimals, Decimal::places) : 0});
            fields_.push_back({letter, offset, width});
        } else if (letter != null_flags_field) {
            throw damage(table_, u"nieznany typ pola"_s);
        }
        // The skipped flags field takes up room in the record as well.
        offset += width;
    }
    // Fields of 10 and 8 bytes start at 1 and 11 and need a record size of 19. This equality keeps
    // every slice that `next` takes within the record.
    if (fields_.empty() || offset != record_size_)
        throw damage(table_, u"błędny nagłówek"_s);
}

std::optional<DbaseRecord> DbaseReader::next()
{
    while (recno_ < record_count_) {
        const QByteArray bytes = read_exactly(table_, record_size_);
        // Deleted records are counted too, so the number is the record's place in the file.
        DbaseRecord record{++recno_};
        if (bytes[0] == dbase::deleted_record)
            continue;

        record.cells.reserve(fields_.size());
        for (const Field& field : fields_) {
            auto cell = cell_of(field.type, QByteArrayView(bytes).sliced(field.offset, field.width));
            if (!cell) {
                // The failed cell was not added, so the number of cells is the index of its
                // column.
                const QString& name = columns_[record.cells.size()].name;
                throw damage(table_, u"błędna wartość w rekordzie %1, w polu %2"_s.arg(recno_).arg(name));
            }
            record.cells.push_back(std::move(*cell));
        }
        return record;
    }
    return std::nullopt;
}

std::optional<SheetCell> DbaseReader::cell_of(char type, QByteArrayView bytes)
{
    switch (type) {
    case 'N':
    case 'F':
        return number_of(bytes);
    case 'D':
        return date_of(bytes);
    case 'T':
        return moment_of(bytes);
    case 'M':
        return memo_of(bytes);
    default:
        return text_of(bytes);
    }
}

std::optional<QString> DbaseReader::memo_of(QByteArrayView reference)
{
    // The block's number is binary in a field of four bytes and written in digits in a field of ten.
    const bool binary = reference.size() == 4;
    // Four spaces mean no memo; read as a number they would be block 538976288.
    if (binary ? reference == "    " : holds_only(reference, " "))
        return QString();
    bool valid = true;
    const qint64 block = binary ? qFromLittleEndian<quint32>(reference.data()) : text_of(reference).toUInt(&valid);
    if (!valid)
        return std::nullopt;
    if (block == 0)
        return QString();

    // Opened at the first memo that is not empty, so a table without any can be read without its
    // .FPT file.
    if (!memos_.isOpen())
        open_memos();
    // The file's own header holds no memo: with blocks of 64 bytes, block 8 is the first allowed.
    // A block size of 0 is refused here as well.
    if (block * memo_block_size_ < memo_file_header_size || !memos_.seek(block * memo_block_size_))
        return std::nullopt;
    // The length is in the last four bytes, most significant first; the kind is not looked at.
    const QByteArray kind_and_size = read_exactly(memos_, 8);
    return decode(read_exactly(memos_, qFromBigEndian<quint32>(kind_and_size.data() + 4)), CodePage::windows_1250);
}

void DbaseReader::open_memos()
{
    const QFileInfo table(table_.fileName());
    const QString name = table.completeBaseName() + u".FPT"_s;
    memos_.setFileName(find_in_any_case(table.path(), name).value_or(path_in(table.path(), name)));
    open_for_reading(memos_);
    // Big-endian, unlike the numbers in the table's header.
    memo_block_size_ = qFromBigEndian<quint16>(read_exactly(memos_, 8).constData() + 6);
}

} // namespace hrb
