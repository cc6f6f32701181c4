#include "reports/clean_up.h"

#include "data/exclusive_use.h"
#include "support/salon.h"

namespace hrb {
namespace {

class CleanUpTest : public SalonTest {
protected:
    template <class... Rows>
    void add_dated(QDate day)
    {
        (add(Rows{.data = day}), ...);
    }

    template <class... Rows>
    void add_registered(Moment moment)
    {
        (add(Rows{.time_rej = moment}), ...);
    }

    template <class... Rows>
    std::vector<qint64> counts()
    {
        return {ws.db.count<Rows>()...};
    }
};

TEST_F(CleanUpTest, ScheduleKeepsTwoWeeksAndEveryCancellation)
{
    add(Schedul{.data = today.addDays(-15)});
    add(Schedul{.data = today.addDays(-15), .time_sks = glob_del});
    const Schedul recent = add(Schedul{.data = today.addDays(-14)});
    const Schedul cancelled = add(Schedul{.data = today.addYears(-1), .time_sks = ws.clock.now()});

    ASSERT_TRUE(clean_schedule(ws, today));

    EXPECT_THAT(ws.db.all<Schedul>(), testing::ElementsAre(testing::Field(&Schedul::recno, recent.recno),
                                                           testing::Field(&Schedul::recno, cancelled.recno)));
}

TEST_F(CleanUpTest, SystemRemovesEarlierYearsOnlyUpToTheConfirmedDay)
{
    for (const QDate day : {QDate(2023, 6, 30), QDate(2023, 12, 31), QDate(2024, 1, 1)})
        add_dated<Rejestr, Obroty, Faktury, Schedul, Zlecenia, OperKas>(day);
    const auto left = [&] { return counts<Rejestr, Obroty, Faktury, Schedul, Zlecenia, OperKas>(); };

    ASSERT_TRUE(clean_system(ws, QDate(2023, 6, 30)));
    EXPECT_THAT(left(), testing::ElementsAre(2, 2, 2, 3, 3, 3));
    ASSERT_TRUE(clean_system(ws, today));
    EXPECT_THAT(left(), testing::ElementsAre(1, 1, 1, 0, 3, 3));
}

TEST_F(CleanUpTest, PurgeJudgesByTheMomentOrElseByTheDate)
{
    for (const Moment moment : {Moment(today).plus_seconds(-1), Moment(today)}) {
        add_registered<Zlecenia, ZlcOper, ZlcPart, OperKas, Obroty, Faktury, Zaliczki, ZalTran>(moment);
        add_dated<Rejestr, Schedul>(moment.date());
    }

    ASSERT_TRUE(purge_before(ws, today));

    EXPECT_THAT((counts<Zlecenia, ZlcOper, ZlcPart, OperKas, Obroty, Faktury, Zaliczki, ZalTran, Rejestr, Schedul>()),
                testing::Each(1));
    EXPECT_EQ(only<Rejestr>().data, today);
    EXPECT_EQ(only<Zlecenia>().time_rej, Moment(today));
}

TEST_F(CleanUpTest, RemovesNothingWhileOthersWorkOrAWriteFails)
{
    add_dated<Schedul, Rejestr, Faktury>(today.addYears(-2));
    const QString before = dump_of(ws.db);
    for (const auto removal : {clean_system, purge_before}) {
        ws.db.on_statement = [](const Sql& sql) {
            if (sql.text.starts_with("DELETE FROM FAKTURY"))
                throw Failure(Failure::Kind::disk_full, {}, {});
        };
        EXPECT_THROW((void)removal(ws, today), Failure);
        ws.db.on_statement = {};

        const auto other = other_workstation();
        const Presence at_work(*other);
        EXPECT_FALSE(removal(ws, today));
    }
    EXPECT_EQ(dump_of(ws.db), before);
}

} // namespace
} // namespace hrb
