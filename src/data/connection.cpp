#include "data/connection.h"

#include "base/failure.h"
#include "data/container_files.h"
#include "data/tables.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <unordered_map>

namespace hrb {

namespace {

constexpr std::size_t most_prepared_statements = 400;

/// `was_open`: the file was open when it failed, rather than being opened. `where` is the routine that met the error.
Failure failure_of(const SQLite::Exception& error, const QString& file, bool was_open = false,
                   std::source_location where = std::source_location::current())
{
    using Kind = Failure::Kind;
    const QString cause = QString::fromUtf8(error.what());
    const Failure vanished{Kind::missing, file, u"Plik bazy danych zniknął: %1"_s.arg(file), where};
    switch (error.getErrorCode() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Kind::busy, file, u"Baza danych jest zajęta przez inne stanowisko."_s, where};
    case SQLITE_READONLY:
        if (error.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED)
            return vanished;
        return {Kind::read_only, file, u"Baza danych jest tylko do odczytu: %1"_s.arg(file), where};
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        // Windows' SQLite does not see an open file go: it fails to open the journal beside it.
        if (!QFileInfo::exists(file) && was_open)
            return vanished;
        if (!QFileInfo::exists(file))
            return {Kind::missing, file, u"Nie ma pliku bazy danych: %1"_s.arg(file), where};
        return {Kind::denied, file, u"Brak dostępu do bazy danych: %1"_s.arg(file), where};
    case SQLITE_FULL:
        return {Kind::disk_full, file, u"Brak miejsca na dysku z bazą danych: %1"_s.arg(file), where};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {Kind::damaged, file, u"Baza danych jest uszkodzona: %1"_s.arg(file), where};
    case SQLITE_IOERR:
        return {Kind::other, file, u"Błąd odczytu lub zapisu bazy danych %1. Sprawdź dysk i sieć."_s.arg(file), where};
    default:
        if (const QString no_table = u"no such table: "_s; cause.startsWith(no_table)) {
            const QString table = cause.mid(no_table.size()).section(u'.', -1);
            return {Kind::missing, table, u"W bazie danych nie ma tabeli %1."_s.arg(table), where};
        }
        return {Kind::other, file, u"Błąd bazy danych: %1"_s.arg(cause), where};
    }
}

/// SQLite does not say which of the attached files refused, so each is asked in turn.
QString file_at_fault(const SQLite::Exception& error, sqlite3* connection, const QString& file,
                      const QString& second_file)
{
    if (second_file.isEmpty())
        return file;
    const auto has_moved = [&](const char* schema, const QString& path) {
        int moved = 0;
        const int asked = sqlite3_file_control(connection, schema, SQLITE_FCNTL_HAS_MOVED, &moved);
        // Windows' SQLite cannot tell; a file that it holds open has gone when nothing is found at its path.
        return asked == SQLITE_NOTFOUND ? !QFileInfo::exists(path) : asked == SQLITE_OK && moved != 0;
    };
    const int code = error.getErrorCode() & 0xFF;
    if (error.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED || code == SQLITE_CANTOPEN)
        return !has_moved("main", file) && has_moved("second", second_file) ? second_file : file;
    if ((error.getErrorCode() & 0xFF) == SQLITE_READONLY && sqlite3_db_readonly(connection, "second") == 1)
        return second_file;
    return file;
}

/// Short, uneven pauses: SQLite's own ever longer ones let a busy workstation starve the others.
void wait_a_moment()
{
    QThread::usleep(QRandomGenerator::global()->bounded(500U, 8000U));
}

/// A workstation that died while writing leaves a journal, which the first of the others to read rolls back. Another
/// one that saw the journal a moment before may find it gone when it opens or deletes it, and fails for no lasting
/// reason.
bool is_recovery_race(const SQLite::Exception& error)
{
    return error.getExtendedErrorCode() == SQLITE_CANTOPEN || error.getExtendedErrorCode() == SQLITE_IOERR_DELETE_NOENT;
}

/// Otherwise the journal, which lies beside it, cannot have been deleted by another workstation.
bool is_in_writable_folder(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() && QFileInfo(info.path()).isWritable();
}

/// Puts "second." before the name of each table that salons share.
std::string route_to_second(const std::string& sql)
{
    std::string routed;
    bool quoted = false;
    for (std::size_t at = 0; at < sql.size();) {
        quoted = quoted != (sql[at] == '\'');
        std::size_t end = at + 1;
        if (!quoted && field_names::is_word_character(sql[at])) {
            while (field_names::is_word_character(sql[end]))
                ++end;
            const Table* table = def_baza(std::string_view(sql).substr(at, end - at));
            const bool qualified = sql[end] == '.' || routed.ends_with('.');
            if (table && table->folder == Table::Folder::second && !qualified)
                routed += "second.";
        }
        routed.append(sql, at, end - at);
        at = end;
    }
    return routed;
}

void contains_function(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto text_of = [](sqlite3_value* value) {
        const auto* utf16 = static_cast<const char16_t*>(sqlite3_value_text16(value));
        return QStringView(utf16, sqlite3_value_bytes16(value) / 2);
    };
    sqlite3_result_int(context, text_of(arguments[0]).contains(text_of(arguments[1]), Qt::CaseInsensitive));
}

int polish_collation(void*, int size_a, const void* a, int size_b, const void* b)
{
    return compare_polish({static_cast<const char16_t*>(a), size_a / 2}, {static_cast<const char16_t*>(b), size_b / 2});
}

/// Only these join the reads of a spell; anything else runs by itself, as outside one.
bool only_reads(const Sql& sql)
{
    return sql.text.starts_with("SELECT") || sql.text.ends_with(".data_version");
}

bool writes(const Sql& sql)
{
    return std::ranges::any_of(std::array{"BEGIN", "INSERT", "UPDATE", "DELETE"},
                               [&](const char* verb) { return sql.text.starts_with(verb); });
}

void bind(SQLite::Statement& statement, const Sql& sql)
{
    if (std::ssize(sql.values) != statement.getBindParameterCount())
        throw std::logic_error("wrong number of values for: " + sql.text);
    int index = 0;
    for (const SqlValue& value : sql.values) {
        if (const auto* number = std::get_if<qint64>(&value.stored))
            statement.bind(++index, static_cast<int64_t>(*number));
        else
            statement.bind(++index, std::get<QString>(value.stored).toStdString());
    }
}

} // namespace

struct Connection::State {
    using Prepared = std::unique_ptr<SQLite::Statement>;

    State(const QString& file, int flags) : sqlite(file.toStdString(), flags, 0, container_file_system()) {}

    /// A statement leaves the cache while it runs, so that its callback can run the same one again.
    Prepared take(const std::string& sql)
    {
        if (const auto found = prepared.find(sql); found != prepared.end() && found->second)
            return std::move(found->second);
        const std::string routed = second_file.isEmpty() ? sql : route_to_second(sql);
        return std::make_unique<SQLite::Statement>(sqlite, expand_upper_pl(routed));
    }

    void put_back(const std::string& sql, Prepared statement)
    {
        statement->tryReset();
        if (prepared.size() >= most_prepared_statements)
            prepared.clear();
        prepared[sql] = std::move(statement);
    }

    void use_second(const QString& file)
    {
        second_file = file;
        prepared.clear();
    }

    SQLite::Database sqlite;
    std::unordered_map<std::string, Prepared> prepared;
    /// For how long the action under way has waited for other workstations. One patience covers an action: a write
    /// transaction from its beginning to its end, or a statement by itself.
    std::chrono::nanoseconds waited{};
    QElapsedTimer since_last_look; ///< at the lock that the action waits for
    bool in_action = false;
    bool waiting = false;   ///< the statement under way has waited for another workstation
    bool reporting = false; ///< inside `on_wait`
    QString second_file;
    int running = 0;
    int transactions = 0;
    int reading_spell = 0; ///< the depth of the spell whose reads share the open transaction; 0 for none
    QDeadlineTimer reading_ends;
    qint64 foreign_commits = 0;
};

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::open(const QString& file, Missing missing)
{
    close();
    file_ = file;
    try {
        const int create = missing == Missing::create ? SQLite::OPEN_CREATE : 0;
        state_ = std::make_unique<State>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX | create);
    } catch (const SQLite::Exception& error) {
        throw failure_of(error, file);
    }
    ++version_;

    const auto wait_for_turn = [](void* connection, int attempt) {
        auto& self = *static_cast<Connection*>(connection);
        State& state = *self.state_;
        // SQLite counts afresh at each statement: what the action waited before counts on.
        if (attempt == 0 || !state.since_last_look.isValid())
            state.since_last_look.start();
        wait_a_moment();
        state.waited += std::chrono::nanoseconds(state.since_last_look.nsecsElapsed());
        state.since_last_look.start();
        self.report_wait(false);
        return state.waited >= self.patience ? 0 : 1;
    };
    const auto count_commit = [](void* connection) {
        ++static_cast<Connection*>(connection)->version_;
        return 0;
    };
    sqlite3* const handle = state_->sqlite.getHandle();
    sqlite3_busy_handler(handle, wait_for_turn, this);
    sqlite3_commit_hook(handle, count_commit, this);
    sqlite3_create_function(handle, "CONTAINS", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, contains_function,
                            nullptr, nullptr);
    sqlite3_create_collation(handle, "POLISH", SQLITE_UTF16_ALIGNED, nullptr, polish_collation);

    auto close_on_failure = qScopeGuard([this] { close(); });
    for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL", "PRAGMA mmap_size = 0",
                               "PRAGMA cache_size = -65536", "PRAGMA temp_store = MEMORY"})
        execute(Sql::trusted(pragma));
    close_on_failure.dismiss();
}

void Connection::close()
{
    state_.reset();
}

void Connection::attach_second(const QString& file)
{
    // Whatever can fail comes before the detaching: open windows must not fall back on our own tables unawares.
    if (!file.isEmpty() && !QFileInfo::exists(file))
        throw Failure(Failure::Kind::missing, file, u"Nie ma pliku bazy danych: %1"_s.arg(file));
    if (file == (state_ ? state_->second_file : QString()))
        return;
    if (!file.isEmpty()) {
        Connection trial;
        trial.patience = patience;
        trial.open(file);
    }

    ++version_;
    if (has_second()) {
        execute(Sql::trusted("DETACH DATABASE second"));
        state_->use_second({});
    }
    if (!file.isEmpty()) {
        execute(Sql::trusted("ATTACH DATABASE ? AS second", {file}));
        take_own_lock_first(state_->sqlite.getHandle(), "second");
        state_->use_second(file);
        execute(Sql::trusted("PRAGMA second.synchronous = FULL"));
        execute(Sql::trusted("PRAGMA second.cache_size = -65536"));
    }
}

bool Connection::has_second() const
{
    return state_ && !state_->second_file.isEmpty();
}

void Connection::run(const Sql& sql, const std::function<void(const Record&)>& each)
{
    if (!state_)
        throw Failure(Failure::Kind::missing, file_, u"Baza danych nie jest otwarta: %1"_s.arg(file_));
    Q_ASSERT_X(!state_->reporting, "Connection::run", "a statement while SQLite waits for another workstation");
    // After some errors SQLite rolls back by itself; what follows must not be written piece by piece.
    if (state_->transactions > 0 && !in_transaction())
        throw Failure(Failure::Kind::other, file_, u"Operacja została przerwana i nic nie zapisano."_s);
    const bool joins_reads = only_reads(sql);
    if ((!joins_reads || state_->reading_ends.hasExpired()) && state_->running == 0)
        end_reading();
    write_undone_ = writes(sql); // until it has succeeded
    if (on_statement)
        on_statement(sql);

    const bool was_in_transaction = in_transaction() || is_reading();
    const QDeadlineTimer deadline(patience);
    const bool is_action = !state_->in_action; // else a step of a transaction, or of the statement that runs it
    if (is_action)
        begin_action();
    const auto action_over = qScopeGuard([this, is_action] {
        if (is_action)
            end_action();
    });
    const auto wait_over = qScopeGuard([this] {
        if (state_ && std::exchange(state_->waiting, false))
            report_wait(true);
    });
    for (bool has_rows = false;;) {
        try {
            if (joins_reads && spells_ > 0 && !in_transaction() && !is_reading())
                begin_reading();
            State::Prepared statement = state_->take(sql.text);
            ++state_->running;
            const auto finish = qScopeGuard([&] {
                --state_->running;
                state_->put_back(sql.text, std::move(statement));
            });
            bind(*statement, sql);
            while (statement->executeStep()) {
                has_rows = true;
                if (each)
                    each(Record(*statement));
            }
            write_undone_ = false;
            return;
        } catch (const SQLite::Exception& error) {
            // The failure may have left the reads' transaction half undone: the next read begins afresh.
            if (state_->running == 0)
                end_reading();
            // Outside a transaction, a statement that writes nothing by itself and showed no row can simply run again.
            const bool changes_nothing = !writes(sql) || sql.text.starts_with("BEGIN");
            if (is_recovery_race(error) && changes_nothing && !was_in_transaction && !in_transaction() && !has_rows &&
                is_in_writable_folder(file_) && !deadline.hasExpired()) {
                wait_a_moment();
                continue;
            }
            throw failure_of(error, file_at_fault(error, state_->sqlite.getHandle(), file_, state_->second_file), true);
        }
    }
}

int Connection::execute(const Sql& sql)
{
    run(sql, nullptr);
    return sqlite3_changes(state_->sqlite.getHandle());
}

void Connection::query(const Sql& sql, const std::function<void(const Record&)>& each)
{
    run(sql, each);
}

qint64 Connection::number(const Sql& sql)
{
    std::optional<qint64> first;
    run(sql, [&](const Record& record) { first = first.value_or(record.number(0)); });
    return first.value_or(0);
}

qint64 Connection::version()
{
    qint64 foreign_commits = number(Sql::trusted("PRAGMA main.data_version"));
    if (has_second())
        foreign_commits += number(Sql::trusted("PRAGMA second.data_version"));
    if (std::exchange(state_->foreign_commits, foreign_commits) != foreign_commits)
        ++version_;
    return version_;
}

bool Connection::in_transaction() const
{
    return state_ && state_->reading_spell == 0 && sqlite3_get_autocommit(state_->sqlite.getHandle()) == 0;
}

bool Connection::is_idle() const
{
    return !state_ || (state_->running == 0 && sqlite3_get_autocommit(state_->sqlite.getHandle()) != 0);
}

void Connection::let_go() noexcept
{
    if (state_ && state_->running == 0)
        end_reading();
}

void Connection::let_go_for_a_wait() noexcept
{
    let_go();
    Q_ASSERT_X(is_idle(), "a wait", "a transaction or a statement is still open");
}

bool Connection::is_reading() const
{
    return state_ && state_->reading_spell > 0 && sqlite3_get_autocommit(state_->sqlite.getHandle()) == 0;
}

void Connection::begin_reading()
{
    // A deferred BEGIN locks nothing: the first read takes the shared lock, and waits for it as any read does.
    state_->sqlite.exec("BEGIN");
    state_->reading_spell = spells_;
    state_->reading_ends.setRemainingTime(longest_reading);
}

void Connection::end_reading() noexcept
{
    if (!state_ || std::exchange(state_->reading_spell, 0) == 0)
        return;
    // A transaction that only read commits nothing; SQLite may have ended it already after a failure.
    if (sqlite3_get_autocommit(state_->sqlite.getHandle()) == 0 && state_->sqlite.tryExec("COMMIT") != SQLITE_OK)
        state_->sqlite.tryExec("ROLLBACK");
}

void Connection::begin_action()
{
    state_->in_action = true;
    state_->waited = {};
}

void Connection::end_action() noexcept
{
    if (state_)
        state_->in_action = false;
}

void Connection::abandon(const char* rollback) noexcept
{
    if (in_transaction())
        state_->sqlite.tryExec(rollback);
}

void Connection::report_wait(bool over)
{
    state_->waiting = !over;
    if (!on_wait)
        return;
    const auto waited = state_->waited;
    state_->reporting = true;
    const auto reported = qScopeGuard([this] { state_->reporting = false; });
    on_wait({std::chrono::duration_cast<std::chrono::milliseconds>(waited), patience, over});
}

Transaction::Transaction(Connection& connection) : connection_(connection), nested_(connection.in_transaction())
{
    // What a write depends on is read afresh, under the write's own lock: SQLite could not wait for it while the
    // lock of the reads is held.
    connection_.let_go();
    Q_ASSERT(nested_ || !connection_.is_reading());
    if (nested_) {
        connection_.execute(Sql::trusted("SAVEPOINT step"));
    } else {
        // The waits from the BEGIN to the COMMIT share one patience.
        connection_.begin_action();
        auto refused = qScopeGuard([this] { connection_.end_action(); });
        connection_.execute(Sql::trusted("BEGIN IMMEDIATE"));
        refused.dismiss();
    }
    ++connection_.state_->transactions;
}

Transaction::~Transaction()
{
    if (committed_ || !connection_.is_open())
        return;
    connection_.abandon(nested_ ? "ROLLBACK TO step; RELEASE step" : "ROLLBACK");
    connection_.write_undone_ = std::uncaught_exceptions() > 0;
    --connection_.state_->transactions;
    if (!nested_)
        connection_.end_action();
}

void Transaction::commit()
{
    connection_.execute(Sql::trusted(nested_ ? "RELEASE step" : "COMMIT"));
    committed_ = true;
    --connection_.state_->transactions;
    if (!nested_)
        connection_.end_action();
}

ReadSpell::ReadSpell(Connection* connection) : connection_(connection)
{
    if (connection_)
        ++connection_->spells_;
}

ReadSpell::~ReadSpell()
{
    if (!connection_)
        return;
    --connection_->spells_;
    if (connection_->state_ && connection_->state_->reading_spell > connection_->spells_)
        connection_->let_go();
}

bool ChangeWatch::changed()
{
    const qint64 version = connection_.version();
    return std::exchange(seen_, version) != version;
}

} // namespace hrb
