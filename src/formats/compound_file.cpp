#include "formats/compound_file.h"

#include "formats/bytes.h"

namespace hrb {
namespace {

constexpr qsizetype sector_size = 512;
constexpr qsizetype links_per_sector = sector_size / 4;
constexpr qsizetype links_in_header = 109;
constexpr qsizetype entry_size = 128;
// A shorter stream would have to go into a second file system within the file.
constexpr qsizetype shortest_stream = 4096;

constexpr qint64 none = -1;
constexpr qint64 end_of_chain = -2;
constexpr qint64 fat_sector = -3;
constexpr qint64 fat_list_sector = -4;

enum EntryType { unused_entry = 0, stream_entry = 2, root_entry = 5 };

qsizetype sectors_for(qsizetype items, qsizetype per_sector)
{
    return (items + per_sector - 1) / per_sector;
}

// The sectors lie in this order: the stream, the directory, the allocation table (FAT), the list of the FAT's sectors.
struct Sectors {
    explicit Sectors(qsizetype stream_size) : stream(sectors_for(stream_size, sector_size))
    {
        // The FAT also describes itself and its list.
        while (fat * links_per_sector < first_list() + list) {
            ++fat;
            list = sectors_for(std::max(fat - links_in_header, qsizetype{0}), links_per_sector - 1);
        }
    }

    [[nodiscard]] qsizetype directory() const { return stream; }
    [[nodiscard]] qsizetype first_fat() const { return directory() + 1; }
    [[nodiscard]] qsizetype first_list() const { return first_fat() + fat; }
    [[nodiscard]] qint64 nth_fat(qsizetype n) const { return n < fat ? first_fat() + n : none; }
    [[nodiscard]] qint64 nth_list(qsizetype n) const { return n < list ? first_list() + n : end_of_chain; }

    qsizetype stream;
    qsizetype fat = 0;
    qsizetype list = 0;
};

QByteArray header(const Sectors& sectors)
{
    Bytes out;
    out.raw("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1").pad_to(24);
    out.u16(0x3E).u16(3).u16(0xFFFE); // version 3.62, little-endian
    out.u16(9).u16(6).pad_to(44);     // the sizes of sectors and of small sectors, as powers of two
    out.u32(sectors.fat).u32(sectors.directory()).u32(0).u32(shortest_stream);
    out.u32(end_of_chain).u32(0); // no small sectors
    out.u32(sectors.nth_list(0)).u32(sectors.list);
    for (qsizetype n = 0; n < links_in_header; ++n)
        out.u32(sectors.nth_fat(n));
    return out.data();
}

QByteArray directory_entry(EntryType type, QStringView name = {}, qsizetype size = 0)
{
    constexpr int black = 1;
    const bool root = type == root_entry;

    Bytes out;
    for (const QChar character : name)
        out.u16(character.unicode());
    out.pad_to(64).u16(name.isEmpty() ? 0 : (name.size() + 1) * 2).u8(type).u8(type == unused_entry ? 0 : black);
    out.u32(none).u32(none).u32(root ? 1 : none); // left sibling, right sibling, child
    return out.pad_to(116).u32(root ? end_of_chain : 0).u32(size).pad_to(entry_size).data();
}

QByteArray allocation_table(const Sectors& sectors)
{
    Bytes out;
    for (qsizetype next = 1; next < sectors.stream; ++next)
        out.u32(next);
    out.u32(end_of_chain).u32(end_of_chain); // of the stream and of the directory
    for (qsizetype n = 0; n < sectors.fat + sectors.list; ++n)
        out.u32(n < sectors.fat ? fat_sector : fat_list_sector);
    return out.pad_to(sectors.fat * sector_size, '\xFF').data();
}

QByteArray fat_list(const Sectors& sectors)
{
    Bytes out;
    qsizetype listed = links_in_header;
    for (qsizetype n = 0; n < sectors.list; ++n) {
        for (qsizetype link = 1; link < links_per_sector; ++link)
            out.u32(sectors.nth_fat(listed++));
        out.u32(sectors.nth_list(n + 1));
    }
    return out.data();
}

} // namespace

QByteArray compound_file(QStringView stream_name, const QByteArray& stream)
{
    const qsizetype size = std::max(stream.size(), shortest_stream);
    const Sectors sectors(size);

    Bytes out;
    out.raw(header(sectors)).raw(stream).pad_to((1 + sectors.stream) * sector_size);
    out.raw(directory_entry(root_entry, u"Root Entry")).raw(directory_entry(stream_entry, stream_name, size));
    out.raw(directory_entry(unused_entry).repeated(2));
    return out.raw(allocation_table(sectors)).raw(fat_list(sectors)).data();
}

} // namespace hrb
