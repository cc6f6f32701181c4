/*
 * Tests the removal of old rows: each test adds rows on both sides of a limit, runs a removal and
 * looks at what is left. A removal returns true when it has run and false when another workstation
 * is at work, and a failed write comes out as an exception. In both of the latter cases the
 * database has to stay as it was.
 */
#include "reports/clean_up.h"

#include "data/exclusive_use.h"
#include "support/salon.h"

namespace hrb {
namespace {

class CleanUpTest : public SalonTest {
protected:
    // Sets the date alone, one row for each table named; the registration moment keeps its
    // default.
    template <class... Rows>
    void add_dated(QDate day)
    {
        (add(Rows{.data = day}), ...);
    }

    // The counterpart for tables judged by their registration moment; the date keeps its default.
    template <class... Rows>
    void add_registered(Moment moment)
    {
        (add(Rows{.time_rej = moment}), ...);
    }

    // The counts come in the order in which the tables are named, and expected lists must follow
    // it.
    template <class... Rows>
    std::vector<qint64> counts()
    {
        return {ws.db.count<Rows>()...};
    }
};

// The fourteenth day back is still kept and the fifteenth is not. A moment in time_sks keeps a row
// however old, but glob_del there does not.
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
    // The confirmed day itself is removed, 31 December is not yet. The schedule loses nothing, as
    // 30 June is not two weeks before the confirmed day.
    EXPECT_THAT(left(), testing::ElementsAre(2, 2, 2, 3, 3, 3));
    ASSERT_TRUE(clean_system(ws, today));
    // The row of 1 January stays in the first three tables because it belongs to the current year,
    // while the schedule goes by its two weeks and loses all three. Orders and cash operations are
    // never touched here.
    EXPECT_THAT(left(), testing::ElementsAre(1, 1, 1, 0, 3, 3));
}

TEST_F(CleanUpTest, PurgeJudgesByTheMomentOrElseByTheDate)
{
    // The last second of yesterday and the midnight that starts today: the limit itself is kept.
    for (const Moment moment : {Moment(today).plus_seconds(-1), Moment(today)}) {
        add_registered<Zlecenia, ZlcOper, ZlcPart, OperKas, Obroty, Faktury, Zaliczki, ZalTran>(moment);
        add_dated<Rejestr, Schedul>(moment.date());
    }

    ASSERT_TRUE(purge_before(ws, today));

    EXPECT_THAT((counts<Zlecenia, ZlcOper, ZlcPart, OperKas, Obroty, Faktury, Zaliczki, ZalTran, Rejestr, Schedul>()),
                testing::Each(1));
    // The counts alone do not tell which of the two rows went.
    EXPECT_EQ(only<Rejestr>().data, today);
    EXPECT_EQ(only<Zlecenia>().time_rej, Moment(today));
}

TEST_F(CleanUpTest, PurgeGivesBackOnlyWhatItsOpenOrdersHadReserved)
{
    add(Magazyn{.magazyn = u"01"_s, .indeks = 7, .stan = 10, .stan_dp = 6});
    const auto add_order = [&](int zlecenie, const QString& status, QDate day) {
        add(Zlecenia{.time_rej = Moment(day), .status = status, .zlecenie = zlecenie});
        ZlcPart line{.time_rej = Moment(day), .zlecenie = zlecenie};
        line.indeks = 7;
        line.magazyn = u"01"_s;
        line.ilosc1 = 2;
        add(line);
    };
    add_order(1, order_status::at_cash_desk, today.addDays(-1));
    add_order(2, order_status::open, today.addDays(-1));
    add_order(3, order_status::open, today);

    ASSERT_TRUE(purge_before(ws, today));

    // Of the three orders for 2 pieces, the one at the cash desk gives nothing back, today's
    // stays, and the open one of yesterday returns its 2: 6 + 2 = 8.
    EXPECT_EQ(only<Magazyn>().stan_dp, 8);
    EXPECT_EQ(only<Zlecenia>().zlecenie, 3);
}

TEST_F(CleanUpTest, RemovesNothingWhileOthersWorkOrAWriteFails)
{
    add_dated<Schedul, Rejestr, Faktury>(today.addYears(-2));
    const QString before = dump_of(ws.db);
    // Called through a pointer, a function has no default arguments, so no_tally is passed by
    // hand.
    for (const auto removal : {clean_system, purge_before}) {
        // Fails in the middle of the removal, so that whatever was deleted before has to be rolled
        // back.
        ws.db.on_statement = [](const Sql& sql) {
            if (sql.text.starts_with("DELETE FROM FAKTURY"))
                throw Failure(Failure::Kind::disk_full, {}, {});
        };
        EXPECT_THROW((void)removal(ws, today, no_tally), Failure);
        // Cleared so that the refusal below comes from the other workstation's presence alone,
        // which ends with this round of the loop.
        ws.db.on_statement = {};

        const auto other = other_workstation();
        const Presence at_work(*other);
        EXPECT_FALSE(removal(ws, today, no_tally));
    }
    EXPECT_EQ(dump_of(ws.db), before);
}

} // namespace
} // namespace hrb
