// salon_bench ONE_YEAR TEN_YEARS [--cpu] [--share MICROSECONDS] [--after-commit] [--second] [AREA...]
//
// Writes to the two data folders, and with --second beside them. Every round starts a fresh process on each, so that
// start-up, first openings and memory are measured as a salon meets them, and a busy spell of the machine falls on both
// alike.

#include "data/settings.h"
#include "data/settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/start_folder.h"
#include "speed/actions.h"
#include "speed/comparison.h"
#include "speed/padding.h"
#include "speed/share.h"
#include "widgets/application.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <ranges>

using namespace hrb;
using namespace hrb::speed;

namespace {

// Every round appends to the same two lists, so a target that is timed once in a round reaches the
// comparison with three values for each folder.
constexpr int rounds = 3;
constexpr int catalogue_items = 5000;
// Recognised only as the very first argument; anywhere else Choices::from refuses it as an unknown
// word.
const QString round_option = u"--round"_s;
const QString usage = u"The choices are: --cpu --share MICROSECONDS --after-commit --second "
                      u"clients orders schedule vouchers catalogue staff reports"_s;

// The names are also the words of the command line. A round walks this table, so the areas run in
// this order however the user listed them.
const std::pair<QString, void (*)(Session&)> areas[] = {
    {u"clients"_s, time_clients},   {u"orders"_s, time_orders},       {u"schedule"_s, time_schedule},
    {u"vouchers"_s, time_vouchers}, {u"catalogue"_s, time_catalogue}, {u"staff"_s, time_staff},
    {u"reports"_s, time_reports},
};

/// What the command line asks for.
struct Choices {
    bool by_processor = false;
    // Zero adds no delay; the round trips are counted all the same.
    std::chrono::microseconds round_trip{};
    bool after_commit = false;
    bool second_folder = false;
    QStringList chosen_areas;

    // Takes words off the front until none are left. A `--share` with nothing behind it matches no
    // branch and is refused like an unknown word.
    static Choices from(QStringList arguments)
    {
        Choices choices;
        while (!arguments.isEmpty()) {
            const QString choice = arguments.takeFirst();
            bool is_number = true;
            if (choice == u"--cpu")
                choices.by_processor = true;
            else if (choice == u"--share" && !arguments.isEmpty())
                choices.round_trip = std::chrono::microseconds(arguments.takeFirst().toInt(&is_number));
            else if (choice == u"--after-commit")
                choices.after_commit = true;
            else if (choice == u"--second")
                choices.second_folder = true;
            else if (std::ranges::count(areas | std::views::keys, choice) > 0)
                choices.chosen_areas << choice;
            else
                is_number = false;
            // The flag is needed because toInt gives 0 for text that is no number: `--share fast`
            // is refused by the flag, `--share -5` by the sign.
            if (!is_number || choices.round_trip.count() < 0)
                throw std::runtime_error(usage.toStdString());
        }
        return choices;
    }

    /// For a round, which takes the folders as they are.
    [[nodiscard]] QStringList arguments() const
    {
        // These words must read back through from() as the same choices. `--second` is left out
        // because the folder's settings already name the second folder by the time a round starts.
        QStringList arguments = chosen_areas;
        if (by_processor)
            arguments << u"--cpu"_s;
        if (round_trip.count() > 0)
            arguments << u"--share"_s << QString::number(round_trip.count());
        if (after_commit)
            arguments << u"--after-commit"_s;
        return arguments;
    }

    [[nodiscard]] bool wants(const QString& area) const
    {
        return chosen_areas.isEmpty() || chosen_areas.contains(area);
    }
};

QString readings_file(const QString& start_folder)
{
    return start_folder + u"/readings.json"_s;
}

/// The arguments: the start folder, when the process was asked for, and the choices.
void play_round(QStringList arguments)
{
    // The offscreen platform warns of every window that it cannot raise.
    QLoggingCategory::setFilterRules(u"default.warning=false"_s);
    // Qt would otherwise quit once the last visible window closes, and a round closes windows
    // between its timings.
    Application::setQuitOnLastWindowClosed(false);
    // The order taken here must match the list that run_round passes after the round option.
    const QString start_folder = arguments.takeFirst();
    const double asked_at = arguments.takeFirst().toDouble();
    const Choices choices = Choices::from(arguments);
    // Must come before the session, whose connections would otherwise open without the share and
    // go uncounted.
    Share::install(choices.round_trip, StartFolder(start_folder).sys_dir());

    Session session(start_folder,
                    {.now = choices.by_processor ? processor_time : wall_time, .after_commit = choices.after_commit});
    // The subtraction belongs to the wall clock alone: asked at 10000 and at the menu by 10420
    // gives 420 ms. Processor time already counts from the start of this process.
    session.note({u"Start to the menu"_s, 500}, choices.by_processor ? processor_time() : wall_time() - asked_at);
    open_everything(session);
    for (const auto& [name, time_area] : areas)
        if (choices.wants(name))
            time_area(session);

    QJsonArray readings;
    for (const Reading& reading : session.readings)
        readings << reading.to_json();
    // Written only when every area is through, so a round that throws leaves no readings behind,
    // only its message and exit code.
    replace_file(readings_file(start_folder), QJsonDocument(readings).toJson());
}

void run_round(const QString& data_folder, const QStringList& choices, Readings& readings)
{
    // Deleted with everything in it when this function returns, so the readings have to be fetched
    // before that.
    const QTemporaryDir start_folder;
    StartFolder(start_folder.path()).set_sys_dir(QDir(data_folder).absolutePath());

    QProcess round;
    round.setProcessChannelMode(QProcess::MergedChannels);
    // Format 'f' keeps the time whole. The default keeps six significant digits and would turn
    // 123456789.5 into 1.23457e+08, which is off by seconds.
    round.start(QCoreApplication::applicationFilePath(),
                QStringList{round_option, start_folder.path(), QString::number(wall_time(), 'f')} + choices);
    // Waits without a limit. As the channels are merged, the exception carries whatever the round
    // wrote to either stream.
    if (!round.waitForFinished(-1) || round.exitStatus() != QProcess::NormalExit || round.exitCode() != EXIT_SUCCESS)
        throw std::runtime_error("A round failed:\n" + round.readAll().toStdString());

    for (const QJsonValue reading : QJsonDocument::fromJson(read_file(readings_file(start_folder.path()))).array())
        readings.push_back(Reading::from_json(reading.toObject()));
}

/// Gives the salon a second folder beside its own, with a copy of its container, whose shared tables it then uses.
void add_second_folder(const QString& data_folder)
{
    const QString second = data_folder + u"-second"_s;
    // QFile::copy does not overwrite, so a container already present in the second folder ends the
    // run here.
    if (!QDir().mkpath(second) || !QFile::copy(container_file(data_folder), container_file(second)))
        throw std::runtime_error("Could not make the second folder " + second.toStdString());
    DeskSettings desk;
    const QString settings = path_in(data_folder, DeskSettings::file.toString());
    // Read first, so that the values written back are the desk's own except for the one path.
    read_settings(settings, desk.variables());
    desk.std_pth_ktr = QFileInfo(second).absoluteFilePath();
    write_settings(settings, desk.variables());
}

/// The arguments: the two data folders and the choices.
int compare_salons(const QStringList& arguments)
{
    if (arguments.size() < 2)
        throw std::runtime_error(usage.toStdString());
    // Parsed before either folder is touched, so a mistyped choice changes nothing on disk.
    const Choices choices = Choices::from(arguments.mid(2));
    for (const QString& data_folder : arguments.mid(0, 2)) {
        // Padding goes before the second folder is made, so that the copied container holds the
        // padded catalogue too.
        pad_catalogue(data_folder, catalogue_items);
        if (choices.second_folder)
            add_second_folder(data_folder);
    }

    Readings one_year;
    Readings ten_years;
    for (int round = 1; round <= rounds; ++round) {
        // Progress goes to the error stream and leaves standard output to the table.
        QTextStream(stderr) << "Round " << round << " of " << rounds << '\n';
        run_round(arguments[0], choices.arguments(), one_year);
        run_round(arguments[1], choices.arguments(), ten_years);
    }

    const std::vector<Comparison> comparisons = compare(one_year, ten_years);
    QStringList missed;
    for (const Comparison& comparison : comparisons)
        if (!comparison.misses().isEmpty())
            missed << comparison.ten_years.target.name;
    QTextStream(stdout) << table_of(comparisons) << '\n'
                        << (missed.isEmpty() ? u"Every target is met."_s : u"Missed: %1."_s.arg(missed.join(u"; ")))
                        << '\n';
    return missed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const Application application(argc, argv);
    const QStringList arguments = Application::arguments().mid(1);
    try {
        // Without arguments value(0) gives a default QString, so the call goes to compare_salons,
        // which answers with the usage.
        if (arguments.value(0) != round_option)
            return compare_salons(arguments);
        play_round(arguments.mid(1));
        // That is where the driver reports a dialog that was unexpected, or never came.
        return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << error.what() << '\n';
        // Tells a run that broke off from one that finished and missed a target, which returns 1.
        return 2;
    }
}
