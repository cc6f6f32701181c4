#pragma once

#include "data/workstation.h"
#include "support/fake_devices.h"
#include "support/printers.h"
#include "support/temporary_home.h"

namespace hrb {

class RecordingNavigator;

/// Makes `folder` a data folder with every table, empty.
void make_data_folder(const QString& folder);

/// Every row of every table, as text: equal dumps mean that nothing was written.
QString dump_of(Database& db);

/// Another desk's commit to that container, which fails at once where a lock of ours stands in its way.
bool commits_without_waiting(const QString& container);

/// While it lives, the `nth` write of `db` from now on fails as on a full disk; the writes before it go through.
class FailingWrite {
public:
    /// As `nth`: each write fails.
    static constexpr int every = 0;

    FailingWrite(Database& db, int nth);
    /// Runs `spoil` just before the `nth` write, which then fails, or not, as SQLite finds the folder: `spoil` may
    /// take the folder away, say.
    FailingWrite(Database& db, int nth, std::function<void()> spoil);
    ~FailingWrite();
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

    /// So far, the failing one included.
    [[nodiscard]] int writes() const { return *writes_; }
    /// Whether the action wrote less than `nth` times, and so ran through.
    [[nodiscard]] bool was_let_through() const { return *writes_ < nth_; }

private:
    Database& db_;
    int nth_;
    std::shared_ptr<int> writes_ = std::make_shared<int>();
};

/// A fresh data folder, and a workstation on it. Its clock stands at 10:00 on Thursday 2024.03.14, the
/// administrator ANNA (employee 1, desk 1) is signed in, and its printer, desktop and navigator are fakes.
class SalonTest : public testing::Test {
protected:
    static inline const QDate today{2024, 3, 14};

    SalonTest();
    ~SalonTest() override;

    /// Stores a row as it is given: `add(Klienci{.kod = 7, .nazwa = u"NOWAK"_s})`.
    template <class Row>
    Row add(Row row)
    {
        return ws.db.app_bl(std::move(row));
    }

    /// The row as it is stored now.
    template <class Row>
    Row reread(const Row& row)
    {
        return ws.db.at<Row>(row.recno).value();
    }

    /// The one row of a table; fails the test when there are more or none.
    template <class Row>
    Row only()
    {
        const std::vector<Row> rows = ws.db.all<Row>();
        EXPECT_EQ(rows.size(), 1U) << "rows in " << Row::table().name;
        return rows.empty() ? Row{} : rows.front();
    }

    /// Gives the signed-in user these access letters.
    void set_letters(const QString& letters);

    /// Gives the salon a second folder, "wspólne" beside the data folder, with every table empty, and attaches it.
    void share_a_second_folder();

    /// A second workstation on the same folder, with the same user and time.
    std::unique_ptr<Workstation> other_workstation();

    /// From now on every write fails as on a full disk; `false` mends the disk.
    void fail_writes(bool failing = true);

    /// Runs `action` again and again, failing its first write, then its second and so on, and expects each failure
    /// to be thrown and to leave every table as it was. The last run is let through.
    void expect_all_or_nothing(const std::function<void()>& action);

    FakeRawPrinter& raw_printer() { return static_cast<FakeRawPrinter&>(*ws.raw_printer); }
    FakeDesktop& desktop() { return static_cast<FakeDesktop&>(*ws.desktop); }
    /// To read it, include support/recording_navigator.h.
    RecordingNavigator& navigator() { return *navigator_; }

    TemporaryHome home;
    Workstation ws;

private:
    std::shared_ptr<RecordingNavigator> navigator_;
};

} // namespace hrb
