// salon_bench ONE_YEAR TEN_YEARS [--cpu] [AREA...]
//
// Writes to the two data folders. Every round starts a fresh process on each, so that start-up, first openings and
// memory are measured as a salon meets them, and a busy spell of the machine falls on both alike.

#include "platform/files.h"
#include "speed/actions.h"
#include "speed/comparison.h"
#include "speed/padding.h"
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

constexpr int rounds = 3;
constexpr int catalogue_items = 5000;
const QString round_option = u"--round"_s;
const QString cpu_option = u"--cpu"_s;

const std::pair<QString, void (*)(Session&)> areas[] = {
    {u"clients"_s, time_clients},   {u"orders"_s, time_orders},       {u"schedule"_s, time_schedule},
    {u"vouchers"_s, time_vouchers}, {u"catalogue"_s, time_catalogue}, {u"staff"_s, time_staff},
    {u"reports"_s, time_reports},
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
    Application::setQuitOnLastWindowClosed(false);
    const bool by_processor = arguments.removeAll(cpu_option) > 0;
    Session session(arguments[0], by_processor ? processor_time : wall_time);
    session.note({u"Start to the menu"_s, 500},
                 by_processor ? processor_time() : wall_time() - arguments[1].toDouble());
    open_everything(session);
    for (const auto& [name, time_area] : areas)
        if (arguments.size() == 2 || arguments.contains(name))
            time_area(session);

    QJsonArray readings;
    for (const Reading& reading : session.readings)
        readings << reading.to_json();
    replace_file(readings_file(arguments[0]), QJsonDocument(readings).toJson());
}

void run_round(const QString& data_folder, const QStringList& choices, Readings& readings)
{
    const QTemporaryDir start_folder;
    StartFolder(start_folder.path()).set_sys_dir(QDir(data_folder).absolutePath());

    QProcess round;
    round.setProcessChannelMode(QProcess::MergedChannels);
    round.start(QCoreApplication::applicationFilePath(),
                QStringList{round_option, start_folder.path(), QString::number(wall_time(), 'f')} + choices);
    if (!round.waitForFinished(-1) || round.exitStatus() != QProcess::NormalExit || round.exitCode() != EXIT_SUCCESS)
        throw std::runtime_error("A round failed:\n" + round.readAll().toStdString());

    for (const QJsonValue reading : QJsonDocument::fromJson(read_file(readings_file(start_folder.path()))).array())
        readings.push_back(Reading::from_json(reading.toObject()));
}

/// The arguments: the two data folders and the choices.
int compare_salons(const QStringList& arguments)
{
    const auto is_choice = [](const QString& name) {
        return name == cpu_option || std::ranges::count(areas | std::views::keys, name) > 0;
    };
    if (arguments.size() < 2 || !std::ranges::all_of(arguments.mid(2), is_choice))
        throw std::runtime_error("The choices are: --cpu clients orders schedule vouchers catalogue staff reports");
    pad_catalogue(arguments[0], catalogue_items);
    pad_catalogue(arguments[1], catalogue_items);

    Readings one_year;
    Readings ten_years;
    for (int round = 1; round <= rounds; ++round) {
        QTextStream(stderr) << "Round " << round << " of " << rounds << '\n';
        run_round(arguments[0], arguments.mid(2), one_year);
        run_round(arguments[1], arguments.mid(2), ten_years);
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
        if (arguments.value(0) != round_option)
            return compare_salons(arguments);
        play_round(arguments.mid(1));
        // That is where the driver reports a dialog that was unexpected, or never came.
        return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << error.what() << '\n';
        return 2;
    }
}
