// Files that anybody can write, damaged at random: each reader must come back, with a result or a failure.

#include "cashdesk/redating.h"
#include "clients/documents.h"
#include "platform/files.h"
#include "shell/stop_signal.h"
#include "support/salon.h"

#include <QRandomGenerator>

namespace hrb {
namespace {

/// A few hundred damaged copies of a sound file: bytes overwritten, cut short, doubled or thrown in.
std::vector<QByteArray> damaged_copies(const QByteArray& sound, quint32 seed)
{
    // The same seed yields the same copies, so a failure can be repeated for the same path and
    // contents.
    QRandomGenerator dice(seed);
    // Three fixed extremes come before the random copies: an empty file, a single zero byte and a
    // very long run of digits without a line end.
    std::vector<QByteArray> copies{{}, QByteArray(1, '\0'), QByteArray(70'000, '9')};
    for (int i = 0; i < 300; ++i) {
        QByteArray copy = sound;
        // The upper bound is exclusive, so a copy gets one to five changes. It stops early once a
        // cut has emptied the copy, because there is no position left to draw.
        for (int change = dice.bounded(1, 6); change > 0 && !copy.isEmpty(); --change) {
            const qsizetype at = dice.bounded(copy.size());
            switch (dice.bounded(4)) {
            case 0:
                copy[at] = static_cast<char>(dice.generate());
                break;
            case 1:
                copy.truncate(at);
                break;
            case 2:
                // Doubles a stretch of up to 39 bytes in place; near the end mid simply returns
                // fewer.
                copy.insert(at, copy.mid(at, dice.bounded(1, 40)));
                break;
            default:
                copy.insert(at, static_cast<char>(dice.bounded(256)));
                break;
            }
        }
        copies.push_back(copy);
    }
    return copies;
}

/// Runs `read` on each damaged copy; a `Failure` is as good an answer as any result.
void expect_every_copy_read(const QString& path, const QByteArray& sound, const std::function<void()>& read)
{
    for (const QByteArray& copy : damaged_copies(sound, qHash(path))) {
        replace_file(path, copy);
        // Any other exception escapes and fails the test.
        try {
            read();
        } catch (const Failure&) {
        }
    }
}

class DamagedInput : public SalonTest {};

TEST_F(DamagedInput, SettingsFiles)
{
    const QString path = ws.path(u"STD.MEM");
    // The result is thrown away: whatever the values turn out to be, the reader just has to come
    // back.
    expect_every_copy_read(path, R"({"std_nip": "586-000-11-22", "std_ikp": 2, "std_pth_ktr": ""})",
                           [&] { (void)ws.load_settings(); });
}

TEST_F(DamagedInput, DocumentRegister)
{
    const QString scan = home.filePath(u"zgoda.pdf"_s);
    replace_file(scan, "%PDF-1.4\n");
    const DocumentArchive archive(ws, {}, 7, DocumentArchive::Lines::with_rekord);
    // A false result means that the document was accepted. The two entries differ in their flag,
    // so the register has both kinds of line to damage.
    ASSERT_FALSE(archive.add({scan, u"Zgoda na przetwarzanie danych"_s}));
    ASSERT_FALSE(archive.add({scan, u"Karta zabiegu - Łucja Żółtowska"_s, false}));
    const QString path = archive.folder() + u"/O_000007.LST"_s;
    // Without this check a changed file name would go unnoticed: the copies would be written where
    // nothing reads them.
    ASSERT_TRUE(QFileInfo::exists(path));

    expect_every_copy_read(path, read_file(path), [&] {
        // However an entry is damaged, its file must lie in the archive's folder, unless the entry
        // has a pic_plk.
        for (const DocumentEntry& entry : archive.entries())
            EXPECT_TRUE(archive.file_of(entry).startsWith(archive.folder()) || !entry.pic_plk.isEmpty());
    });
}

TEST_F(DamagedInput, OrderDatesToImport)
{
    // Gives the first line of the file an order to find; there is none numbered 42 for the second.
    // The database is not reset between copies, so later ones meet what earlier ones left.
    Zlecenia order{.zlecenie = 41};
    order.data = today;
    order.status = order_status::paid;
    add(order);
    // The folder has to exist before the first copy is written into it.
    make_folder(QFileInfo(redating_file()).path());
    expect_every_copy_read(redating_file(), "1;15;41;2024.03.12;2\r\n2;16;42;2024.03.13;3\r\n",
                           [&] { (void)redate_orders(ws); });
}

TEST_F(DamagedInput, StopSignal)
{
    // One object reads all the copies, so what it remembers from one meets the next. If an earlier
    // call fails, the later ones are skipped for that copy.
    StopSignal signal(ws);
    expect_every_copy_read(ws.path(u"STOP.HRB"), "05\r\nKoniec pracy o 20:00\r\n", [&] {
        (void)signal.forbids_start();
        (void)signal.poll();
        (void)signal.notice();
    });
}

} // namespace
} // namespace hrb
