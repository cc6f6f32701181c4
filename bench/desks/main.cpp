// desks_bench moves [--writers N] [--readers N] [--rounds N] [--seconds S] [--failing PER_MILLE]
// desks_bench stops [--stops N]
//
// Desks as processes on one data folder and its second folder, the way a salon's workstations meet there.
//
// "moves": writers move amounts between rows of both containers, some within one and some across both, and are killed
// at random; readers sum both in one event, which reads the second folder first, as the finder's list does, or our own
// container first, as an order does, the one and the other in turn. Every write
// below the program's file system fails at random with the given share. The sum must be the same inside every
// reader's event, and after each round, when every desk is gone.
//
// "stops": desks read both containers, each first in turn, while another desk stops again and again in the middle of a
// save whose pages are in the container already. Told: how long after each stop every desk reads whole books.

#include "data/connection.h"
#include "data/database.h"
#include "support/child_process.h"
#include "support/failing_files.h"
#include "support/salon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>

using namespace hrb;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int rows = 2000; ///< in each container
constexpr qint64 first_amount = 1000;
constexpr qint64 whole_sum = 2 * rows * first_amount;

qint64 now_us()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

/// One desk's tale, a letter an outcome, appended as it happens so that a desk killed meanwhile has told all but the
/// action under way.
class Tale {
public:
    static constexpr char commit = 'c', refused = 'b', failed = 'f', event = 'e', wrong = 'w', failed_write = 'x';

    explicit Tale(const QString& file) : file_(std::fopen(QFile::encodeName(file).constData(), "ab")) {}
    /// From now on a write below the program's file system fails at random with this share, per mille, and is told.
    void fail_writes(int per_mille, unsigned seed)
    {
        lay_failing_files_below();
        judge_writes([this, per_mille, dice = std::mt19937(seed)](bool) mutable {
            if (std::uniform_int_distribution<int>(0, 999)(dice) >= per_mille)
                return SQLITE_OK;
            ++failed_writes_;
            return SQLITE_IOERR_WRITE;
        });
    }
    ~Tale() { std::fclose(file_); }
    Tale(const Tale&) = delete;
    Tale& operator=(const Tale&) = delete;

    void tell(char outcome)
    {
        for (; failed_writes_told_ < failed_writes_; ++failed_writes_told_)
            std::fputc(failed_write, file_);
        std::fputc(outcome, file_);
        std::fflush(file_);
    }

    void tell(const Failure& failure) { tell(failure.kind == Failure::Kind::busy ? refused : failed); }

private:
    std::FILE* file_;
    int failed_writes_ = 0;
    int failed_writes_told_ = 0;
};

/// A child's connection: arguments data folder, second folder, tale, seed, failing writes per mille.
struct Desk {
    explicit Desk(const QStringList& arguments) : tale(arguments[2]), dice(arguments[3].toUInt())
    {
        // A reading of the program lets go between two statements once it has held its lock for a quarter of a
        // second, so that a year's report keeps nobody waiting; the sums here must hold inside every event, however
        // long it takes on a busy machine.
        db.longest_reading = std::chrono::hours(1);
        tale.fail_writes(arguments[4].toInt(), arguments[3].toUInt());
        // A failure of the opening itself is told as well, and the desk tries again as a receptionist would.
        for (;;) {
            try {
                db.open(container_file(arguments[0]));
                db.attach_second(container_file(arguments[1]));
                return;
            } catch (const Failure& failure) {
                tale.tell(failure);
                QThread::msleep(10);
            }
        }
    }

    Tale tale; ///< first made and last gone: the connection's writes tell it of their failures
    std::mt19937 dice;
    Connection db;
};

QString key_of(int row)
{
    return u"%1"_s.arg(row, 4, 10, QChar(u'0'));
}

/// The rows of our own container are counters, those of the second folder's stock cards.
void add(Connection& db, bool to_own, int row, qint64 amount)
{
    if (to_own)
        db.execute({"UPDATE NUM_DOK SET numer = numer + ? WHERE nazwa = ?", amount, key_of(row)});
    else
        db.execute({"UPDATE MAGAZYN SET stan = stan + ? WHERE indeks = ?", amount, row});
}

/// One unit from every seventh row, which changes more pages than a writer's cache holds; how many it took.
int take_from_every_seventh(Connection& db, bool from_own, int remainder)
{
    if (from_own)
        return db.execute({"UPDATE NUM_DOK SET numer = numer - 1 WHERE CAST(nazwa AS INTEGER) % 7 = ?", remainder});
    return db.execute({"UPDATE MAGAZYN SET stan = stan - 1 WHERE indeks % 7 = ?", remainder});
}

/// Moves a few units from one row to another, within a container or across both, and now and then one unit from
/// every seventh row of a container to one row.
const ChildProgram writer("writer", [](const QStringList& arguments) {
    Desk desk(arguments);
    desk.db.execute(Sql::trusted("PRAGMA cache_size = 10"));
    desk.db.execute(Sql::trusted("PRAGMA second.cache_size = 10"));
    std::uniform_int_distribution<int> any_row(1, rows);
    std::bernoulli_distribution coin;
    for (;;) {
        const bool from_own = coin(desk.dice);
        const bool to_own = coin(desk.dice);
        try {
            Transaction transaction(desk.db);
            if (std::uniform_int_distribution<int>(0, 9)(desk.dice) == 0) {
                const int taken =
                    take_from_every_seventh(desk.db, from_own, std::uniform_int_distribution<int>(0, 6)(desk.dice));
                add(desk.db, to_own, any_row(desk.dice), taken);
            } else {
                const qint64 amount = std::uniform_int_distribution<int>(1, 20)(desk.dice);
                add(desk.db, from_own, any_row(desk.dice), -amount);
                add(desk.db, to_own, any_row(desk.dice), amount);
            }
            transaction.commit();
            desk.tale.tell(Tale::commit);
        } catch (const Failure& failure) {
            desk.tale.tell(failure);
        }
    }
});

struct Sums {
    qint64 second = 0;
    qint64 own = 0;
};

/// Which container an event reads first: the second folder's, as the finder's list does, or our own, as an order does.
enum class First { second_folder, own };

/// One event that reads both containers.
Sums read_both(Connection& db, First first = First::second_folder)
{
    const ReadSpell event(&db);
    Sums sums;
    const auto read_second = [&] { sums.second = db.number({"SELECT SUM(stan) FROM MAGAZYN"}); };
    const auto read_own = [&] { sums.own = db.number({"SELECT SUM(numer) FROM NUM_DOK WHERE nazwa <> 'INNE'"}); };
    if (first == First::second_folder) {
        read_second();
        read_own();
    } else {
        read_own();
        read_second();
    }
    return sums;
}

/// Each event reads the other container first than the one before.
First after(First first)
{
    return first == First::second_folder ? First::own : First::second_folder;
}

const ChildProgram reader("reader", [](const QStringList& arguments) {
    Desk desk(arguments);
    for (First first = First::second_folder;; first = after(first)) {
        try {
            const Sums sums = read_both(desk.db, first);
            desk.tale.tell(sums.second + sums.own == whole_sum ? Tale::event : Tale::wrong);
        } catch (const Failure& failure) {
            desk.tale.tell(failure);
        }
    }
});

void make_salon(const QString& data, const QString& second)
{
    make_data_folder(data);
    make_data_folder(second);
    Connection db;
    db.open(container_file(data));
    db.attach_second(container_file(second));
    Transaction transaction(db);
    for (int row = 1; row <= rows; ++row) {
        db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES (?, ?)", key_of(row), first_amount});
        db.execute({"INSERT INTO MAGAZYN (magazyn, indeks, stan) VALUES ('01', ?, ?)", row, first_amount});
    }
    transaction.commit();
}

/// Whatever the killed desks left is undone at this first reading, with no fault below.
struct Books {
    qint64 sum = 0;
    bool sound = false;
};

Books books_of(const QString& data, const QString& second)
{
    Connection db;
    db.patience = 1min;
    db.open(container_file(data));
    db.attach_second(container_file(second));
    const Sums sums = read_both(db);
    const bool sound =
        db.number(Sql::trusted("SELECT COUNT(*) FROM main.pragma_integrity_check WHERE integrity_check <> 'ok'")) ==
            0 &&
        db.number(Sql::trusted("SELECT COUNT(*) FROM second.pragma_integrity_check WHERE integrity_check <> 'ok'")) ==
            0;
    return {.sum = sums.second + sums.own, .sound = sound};
}

std::map<char, int> tally(const QString& folder)
{
    std::map<char, int> counts;
    for (const QFileInfo& file : QDir(folder).entryInfoList({u"*.tale"_s}, QDir::Files)) {
        QFile opened(file.filePath());
        if (opened.open(QFile::ReadOnly))
            for (const char outcome : opened.readAll())
                ++counts[outcome];
    }
    return counts;
}

struct MovesChoices {
    int writers = 6;
    int readers = 2;
    int rounds = 8;
    int seconds = 5;
    int failing = 50;
};

int measure_moves(const MovesChoices& choices)
{
    const QTemporaryDir work;
    const QString data = work.filePath(u"dane"_s);
    const QString second = work.filePath(u"wspólne"_s);
    const QString tales = work.filePath(u"tales"_s);
    make_salon(data, second);
    QDir().mkpath(tales + u"/writers"_s);
    QDir().mkpath(tales + u"/readers"_s);

    std::mt19937 dice(20261230);
    int started = 0;
    const auto start = [&](const ChildProgram& program, const char* kind) {
        ++started;
        const QString tale = u"%1/%2/%3.tale"_s.arg(tales, QLatin1StringView(kind)).arg(started);
        return std::make_unique<ChildProcess>(
            program, QStringList{data, second, tale, QString::number(dice()), QString::number(choices.failing)});
    };
    int kills = 0;
    int unsound_rounds = 0;
    for (int round = 1; round <= choices.rounds; ++round) {
        std::vector<std::unique_ptr<ChildProcess>> writers;
        std::vector<std::unique_ptr<ChildProcess>> readers;
        writers.reserve(choices.writers);
        readers.reserve(choices.readers);
        for (int i = 0; i < choices.writers; ++i)
            writers.push_back(start(writer, "writers"));
        for (int i = 0; i < choices.readers; ++i)
            readers.push_back(start(reader, "readers"));
        for (const Clock::time_point end = Clock::now() + std::chrono::seconds(choices.seconds); Clock::now() < end;) {
            QThread::msleep(std::uniform_int_distribution<int>(100, 400)(dice));
            auto& victim = writers[std::uniform_int_distribution<std::size_t>(0, writers.size() - 1)(dice)];
            victim->kill();
            victim = start(writer, "writers");
            ++kills;
        }
        for (auto& desk : writers)
            desk->kill();
        for (auto& desk : readers)
            desk->kill();
        const Books books = books_of(data, second);
        if (books.sum != whole_sum || !books.sound) {
            ++unsound_rounds;
            std::cout << "Round " << round << ": the books sum to " << books.sum << " in place of " << whole_sum
                      << (books.sound ? "" : ", and a container is damaged") << '\n';
        }
        kills += choices.writers + choices.readers;
    }

    const std::map<char, int> written = tally(tales + u"/writers"_s);
    const std::map<char, int> read = tally(tales + u"/readers"_s);
    const auto of = [](const std::map<char, int>& counts, char outcome) {
        const auto found = counts.find(outcome);
        return found == counts.end() ? 0 : found->second;
    };
    std::cout
        << choices.writers << " writers and " << choices.readers << " readers, " << choices.rounds << " rounds of "
        << choices.seconds << " s, writes failing at " << choices.failing / 10.0 << " %\n\n"
        << "| Rounds | Kills | Failed writes | Commits | Writes refused as busy | Writes failed | Reader events | "
           "Reads refused as busy | Reads failed | Wrong sums in an event | Rounds after which the books were "
           "wrong |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n"
        << "| " << choices.rounds << " | " << kills << " | "
        << of(written, Tale::failed_write) + of(read, Tale::failed_write) << " | " << of(written, Tale::commit) << " | "
        << of(written, Tale::refused) << " | " << of(written, Tale::failed) << " | "
        << of(read, Tale::event) + of(read, Tale::wrong) << " | " << of(read, Tale::refused) << " | "
        << of(read, Tale::failed) << " | " << of(read, Tale::wrong) << " | " << unsound_rounds << " |\n";
    return of(read, Tale::wrong) + unsound_rounds == 0 ? 0 : 1;
}

constexpr int counters = 20000;

/// A desk that saves once, so that the others read our own container afresh, and then stops in the middle of a save
/// whose changed pages overflow its cache: some are in the container, and the journal that undoes them is synced.
const ChildProgram stop_in_a_save("stop_in_a_save", [](const QStringList& arguments) {
    Connection db;
    db.open(container_file(arguments[0]));
    db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('INNE', 1)"});
    db.execute(Sql::trusted("PRAGMA cache_size = 10"));
    Transaction transaction(db);
    db.execute({"UPDATE NUM_DOK SET numer = numer + 1 WHERE nazwa = 'KASA'"});
    tell_parent(QString::number(now_us()));
    die_at_once();
});

enum class Outcome : char { whole = 'w', wrong = 'x', refused = 'b', failed = 'f' };

struct Event {
    qint64 began = 0;
    qint64 ended = 0;
    Outcome outcome = Outcome::whole;
};

/// Arguments: data folder, second folder, file of its events, the moment to end at.
const ChildProgram reading_desk("reading_desk", [](const QStringList& arguments) {
    Connection db;
    db.longest_reading = std::chrono::hours(1); // as for the readers of "moves"
    db.open(container_file(arguments[0]));
    db.attach_second(container_file(arguments[1]));
    const qint64 end = arguments[3].toLongLong();
    std::vector<Event> events;
    wait_for_parent();
    for (First first = First::second_folder; now_us() < end; first = after(first)) {
        Event event{.began = now_us()};
        try {
            event.outcome = read_both(db, first).own == counters ? Outcome::whole : Outcome::wrong;
        } catch (const Failure& failure) {
            event.outcome = failure.kind == Failure::Kind::busy ? Outcome::refused : Outcome::failed;
        }
        event.ended = now_us();
        events.push_back(event);
        QThread::usleep(500);
    }
    QFile file(arguments[2]);
    if (!file.open(QFile::WriteOnly))
        throw std::runtime_error("the events cannot be written");
    for (const Event& event : events)
        file.write(u"%1 %2 %3\n"_s.arg(event.began)
                       .arg(event.ended)
                       .arg(QLatin1Char(static_cast<char>(event.outcome)))
                       .toUtf8());
});

std::vector<Event> events_in(const QString& file)
{
    std::vector<Event> events;
    QFile opened(file);
    if (!opened.open(QFile::ReadOnly))
        return events;
    while (!opened.atEnd()) {
        const QList<QByteArray> fields = opened.readLine().trimmed().split(' ');
        if (fields.size() == 3)
            events.push_back({fields[0].toLongLong(), fields[1].toLongLong(), Outcome(fields[2].at(0))});
    }
    return events;
}

int measure_stops(int desks, int stops)
{
    const QTemporaryDir work;
    const QString data = work.filePath(u"dane"_s);
    const QString second = work.filePath(u"wspólne"_s);
    make_data_folder(data);
    make_data_folder(second);
    {
        Connection db;
        db.open(container_file(data));
        Transaction transaction(db);
        for (int numer = 1; numer <= counters; ++numer)
            db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('KASA', 1)"});
        transaction.commit();
    }

    constexpr qint64 between_stops_us = 1'500'000;
    const qint64 end = now_us() + 2'000'000 + stops * between_stops_us;
    std::vector<std::unique_ptr<ChildProcess>> reading;
    reading.reserve(desks);
    for (int i = 0; i < desks; ++i)
        reading.push_back(std::make_unique<ChildProcess>(
            reading_desk, QStringList{data, second, work.filePath(u"desk%1.events"_s.arg(i)), QString::number(end)}));
    for (auto& desk : reading)
        desk->await_ready();
    for (auto& desk : reading)
        desk->proceed();

    std::vector<qint64> stopped_at;
    for (int stop = 0; stop < stops; ++stop) {
        QThread::usleep(between_stops_us / 2);
        ChildProcess stopping(stop_in_a_save, {data});
        stopped_at.push_back(stopping.next_line().toLongLong());
        stopping.was_killed();
        QThread::usleep(between_stops_us / 2);
    }
    std::vector<std::vector<Event>> events;
    for (int i = 0; i < desks; ++i) {
        reading[i]->finish();
        events.push_back(events_in(work.filePath(u"desk%1.events"_s.arg(i))));
    }

    std::vector<double> whole_again_ms;
    std::map<Outcome, int> after_stops;
    int all_events = 0;
    for (std::size_t stop = 0; stop < stopped_at.size(); ++stop) {
        const qint64 from = stopped_at[stop];
        const qint64 until = stop + 1 < stopped_at.size() ? stopped_at[stop + 1] : end;
        qint64 latest = from;
        for (const std::vector<Event>& desk_events : events) {
            const auto whole = std::ranges::find_if(desk_events, [&](const Event& event) {
                return event.began >= from && event.outcome == Outcome::whole;
            });
            latest = std::max(latest, whole == desk_events.end() ? until : whole->ended);
            for (const Event& event : desk_events)
                if (event.began >= from && event.began < until && event.outcome != Outcome::whole)
                    ++after_stops[event.outcome];
        }
        whole_again_ms.push_back(static_cast<double>(latest - from) / 1000);
    }
    for (const std::vector<Event>& desk_events : events)
        all_events += static_cast<int>(desk_events.size());
    std::ranges::sort(whole_again_ms);
    const auto at = [&](double share) {
        return whole_again_ms.empty() ? 0.0
                                      : whole_again_ms[static_cast<std::size_t>(share * (whole_again_ms.size() - 1))];
    };
    std::cout << "| " << desks << " | " << stopped_at.size() << " | " << at(0.5) << " ms | " << at(1.0) << " ms | "
              << all_events << " | " << after_stops[Outcome::wrong] << " | " << after_stops[Outcome::refused] << " | "
              << after_stops[Outcome::failed] << " |\n";
    return after_stops[Outcome::wrong] == 0 ? 0 : 1;
}

int option(QStringList& arguments, const QString& name, int otherwise)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0 || at + 1 >= arguments.size())
        return otherwise;
    const int value = arguments[at + 1].toInt();
    arguments.remove(at, 2);
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> exit_code = run_as_child(argc, argv))
        return *exit_code;
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString measure = arguments.value(0);
    if (measure == u"moves") {
        MovesChoices choices;
        choices.writers = option(arguments, u"--writers"_s, choices.writers);
        choices.readers = option(arguments, u"--readers"_s, choices.readers);
        choices.rounds = option(arguments, u"--rounds"_s, choices.rounds);
        choices.seconds = option(arguments, u"--seconds"_s, choices.seconds);
        choices.failing = option(arguments, u"--failing"_s, choices.failing);
        return measure_moves(choices);
    }
    if (measure == u"stops") {
        const int stops = option(arguments, u"--stops"_s, 10);
        std::cout << "| Desks | Stops | Every desk whole again, median | At the most | Events | Wrong sums after a "
                     "stop | Refused as busy | Failed |\n|---:|---:|---:|---:|---:|---:|---:|---:|\n";
        int missed = 0;
        for (const int desks : {4, 8})
            missed += measure_stops(desks, stops);
        return missed == 0 ? 0 : 1;
    }
    std::cerr << "Usage: desks_bench moves [--writers N] [--readers N] [--rounds N] [--seconds S] [--failing "
                 "PER_MILLE]\n       desks_bench stops [--stops N]\n";
    return 2;
}
