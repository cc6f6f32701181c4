#include "formats/dbase_reader.h"
#include "platform/files.h"
#include "support/failures.h"
#include "support/printers.h"
#include "support/programs.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace hrb {
namespace {

class DbaseReading : public testing::Test {
protected:
    void SetUp() override
    {
        python(uR"(
import dbf, datetime as d, os
os.chdir(sys.argv[1])
table = dbf.Table('klienci', 'nazwa C(12); saldo N(9,2); data D; time_rej T; uwagi M', dbf_type='vfp', codepage='cp1250')
table.open(dbf.READ_WRITE)
table.append(('Żółć', -1234.5, d.date(1410, 7, 15), d.datetime(2024, 3, 1, 9, 30, 58, 999000), 'Ślad\r\n' * 40))
table.append(('usunięty',))
table.append()
table.append(('usunięty',))
dbf.delete(table[1])
dbf.delete(table[3])
table.close()
os.rename('klienci.dbf', 'KLIENCI.DBF')
)"_s,
               {folder.path()});
    }

    std::vector<DbaseRecord> read_all() const
    {
        std::vector<DbaseRecord> records;
        for (DbaseReader reader(table); auto record = reader.next();)
            records.push_back(*record);
        return records;
    }
    auto failure() const
    {
        return failure_of([&] { read_all(); });
    }
    static void overwrite(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
    QString table = folder.filePath(u"KLIENCI.DBF"_s);
    QString memos = folder.filePath(u"klienci.fpt"_s);
};

TEST_F(DbaseReading, GivesLiveRecordsWithTheirNumbers)
{
    const DbaseReader reader(table);
    EXPECT_EQ(reader.record_count(), 4);
    ASSERT_EQ(reader.columns().size(), 5);
    EXPECT_EQ(reader.columns()[3].name, u"time_rej"_s);

    const auto records = read_all();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].cells, (SheetRow{u"Żółć"_s, -1234.5_d, QDate(1410, 7, 15), Moment({2024, 3, 1}, {9, 30, 59}),
                                          u"Ślad\r\n"_s.repeated(40)}));
    EXPECT_EQ(records[1].recno, 3);
    EXPECT_EQ(records[1].cells, (SheetRow{QString(), 0, QDate(), Moment(), QString()}));
}

TEST_F(DbaseReading, TellsOverflownNumbersFromGarbage)
{
    const QByteArray sound = read_file(table);
    const auto store = [&](const char* saldo) { overwrite(table, QByteArray(sound).replace(" -1234.50", saldo)); };
    for (const auto& [saldo, value] :
         {std::pair{"*********", 0_d}, {"1.234E+10", 12340000000_d}, {"     -.50", -0.5_d}}) {
        store(saldo);
        EXPECT_EQ(read_all().at(0).cells[1], SheetCell(value));
    }
    store(" -12x4.50");
    const std::optional<Failure> garbage = caught_failure([&] { read_all(); });
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->kind, Failure::Kind::damaged);
    EXPECT_THAT(garbage->where.function_name(), testing::HasSubstr("DbaseReader::next("));
}

// A cut file is named as damaged by the routine that read it, which tells what part of it is missing.
TEST_F(DbaseReading, RefusesCutOrMissingFiles)
{
    const auto cut_is_told_by = [&](const char* routine) {
        const std::optional<Failure> cut = caught_failure([&] { read_all(); });
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->kind, Failure::Kind::damaged);
        EXPECT_THAT(cut->where.function_name(), testing::HasSubstr(routine));
    };
    const QByteArray sound_memos = read_file(memos);
    for (const auto& [size, routine] : {std::pair{600, "DbaseReader::memo_of("}, {4, "DbaseReader::open_memos("}}) {
        overwrite(memos, sound_memos.first(size));
        cut_is_told_by(routine);
    }
    QFile::remove(memos);
    EXPECT_EQ(failure(), Failure::Kind::missing);

    const QByteArray sound = read_file(table);
    for (qsizetype size = 0; size < sound.size() - 1; size += 7) {
        overwrite(table, sound.first(size));
        SCOPED_TRACE(size);
        cut_is_told_by("DbaseReader::read_header(");
    }
}

TEST_F(DbaseReading, RandomDamageEndsInRecordsOrAFailure)
{
    QRandomGenerator random(1);
    for (const QString& path : {table, memos}) {
        const QByteArray sound = read_file(path);
        for (int round = 0; round < 1500; ++round) {
            QByteArray bytes = sound;
            for (int hits = 1 << (round % 10); hits > 0; --hits)
                bytes[random.bounded(bytes.size())] = static_cast<char>(random.generate());
            overwrite(path, bytes);
            ASSERT_EQ(failure().value_or(Failure::Kind::damaged), Failure::Kind::damaged);
        }
        overwrite(path, sound);
    }
}

} // namespace
} // namespace hrb
