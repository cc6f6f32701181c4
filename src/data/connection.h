#pragma once

#include "data/record.h"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace hrb {

/// What a connection tells while a statement waits for another workstation to let go of the file.
struct WaitReport {
    std::chrono::milliseconds waited{};   ///< so far by the action, which may have waited for other locks before
    std::chrono::milliseconds patience{}; ///< before the action fails as busy
    bool over = false;                    ///< the statement went on, or gave up
};

/// A connection to one SQLite file, safe on a network share. Whatever goes wrong is thrown as a `Failure`.
///
/// No statement outlives the call that runs it, so outside a transaction and a `ReadSpell` nothing stays locked.
class Connection {
public:
    enum class Missing { fail, create };

    Connection();
    ~Connection();

    void open(const QString& file, Missing missing = Missing::fail);
    void close();
    [[nodiscard]] bool is_open() const { return state_ != nullptr; }
    [[nodiscard]] const QString& file() const { return file_; }

    /// From now on the tables that salons share are those of `file`; an empty name brings back our own.
    void attach_second(const QString& file);
    [[nodiscard]] bool has_second() const;

    /// Runs a statement; the result is the number of rows that it changed.
    int execute(const Sql& sql);
    /// Calls `each` for every row of the result. It may run other statements, but must not wait for a person.
    void query(const Sql& sql, const std::function<void(const Record&)>& each);
    /// The first column of the first row; 0 when there is none.
    qint64 number(const Sql& sql);

    /// Grows whenever this or any other workstation commits. Reads no table.
    qint64 version();

    /// A write transaction, that is: the reads of a `ReadSpell` do not count.
    [[nodiscard]] bool in_transaction() const;
    /// True when no transaction or statement is under way and nothing is locked, as must be the case while a
    /// person thinks.
    [[nodiscard]] bool is_idle() const;

    /// Lets go of the lock that the reads of a `ReadSpell` share, before a wait for a person or for a slow device;
    /// the spell's next read takes it afresh.
    void let_go() noexcept;
    /// Lets go before the program waits for a person, a printer, a file or another program. Debug builds assert that
    /// no transaction or statement is under way, which would keep the other workstations waiting as long.
    void let_go_for_a_wait() noexcept;

    /// Whether the failure just thrown undid a write, as opposed to striking a read or coming after the commit.
    /// Answers true once.
    bool take_write_undone() { return std::exchange(write_undone_, false); }

    /// How long an action waits for other workstations in all before it fails as busy: a write transaction from its
    /// beginning to its end, or a statement by itself, however many locks it waits for.
    std::chrono::milliseconds patience{5000};
    /// How long the reads of a `ReadSpell` hold their lock. Beyond it they let go between two statements, so that
    /// another workstation's commit waits no longer for a long action, such as a year's report, than for one of its
    /// statements.
    std::chrono::milliseconds longest_reading{250};
    /// Told of each statement before it runs: the benchmark counts them, and tests make one fail.
    std::function<void(const Sql&)> on_statement;
    /// Told between the pauses of a wait for another workstation, and once more when it is over: windows show by it
    /// that the program waits. SQLite is in the middle of the statement: it must neither use the connection nor throw.
    std::function<void(const WaitReport&)> on_wait;

private:
    friend class Transaction;
    friend class ReadSpell;
    struct State;

    void run(const Sql& sql, const std::function<void(const Record&)>& each);
    void abandon(const char* rollback) noexcept;
    void report_wait(bool over);
    void begin_action();
    void end_action() noexcept;
    [[nodiscard]] bool is_reading() const;
    void begin_reading();
    void end_reading() noexcept;

    QString file_;
    std::unique_ptr<State> state_;
    qint64 version_ = 0;
    int spells_ = 0;
    bool write_undone_ = false;
};

/// One user action, or one tick of the timers, that reads. While a spell lasts, its reads share one transaction,
/// and so one lock of each container and one look at whether another workstation has written since: on a network
/// share each of those is a round trip. The transaction begins with the first read and ends with the spell, before
/// a write transaction or a statement that writes, and at `Connection::let_go`.
///
/// Spells nest, as a dialog's events do within the action that opened it; reads begun in an inner one end with it.
class ReadSpell {
public:
    /// Nothing is read or locked yet, so a closed connection, or none, will do.
    explicit ReadSpell(Connection* connection);
    ~ReadSpell();
    ReadSpell(const ReadSpell&) = delete;
    ReadSpell& operator=(const ReadSpell&) = delete;

private:
    Connection* connection_;
};

/// One user action. It holds off every other writer, and is rolled back unless committed.
///
/// A transaction inside another commits with the outer one, so a rule can be a step of a larger rule.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool nested_;
    bool committed_ = false;
};

/// Lets a timer ask whether anything was written since it last asked.
class ChangeWatch {
public:
    explicit ChangeWatch(Connection& connection) : connection_(connection) {}

    /// True at the first call too.
    bool changed();

private:
    Connection& connection_;
    qint64 seen_ = -1;
};

} // namespace hrb
