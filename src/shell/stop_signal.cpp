/*
 * Turns the minutes in a file shared by all copies into a verdict for the caller. poll is meant to
 * be called repeatedly: it sets deadline_ from the first usable number, then counts by its own
 * clock and writes the remaining minutes back. When the file is gone, deadline_ is cleared and the
 * countdown is off.
 */
#include "shell/stop_signal.h"

#include "platform/paths.h"

#include <QFile>

namespace hrb {

namespace {

constexpr int usual_minutes = 20;
constexpr int no_effect = 99;
constexpr int stop = -1;
constexpr qint64 longest_file = 126;

bool is_countdown(int minutes)
{
    return minutes > 0 && minutes < no_effect;
}

int read_minutes(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return no_effect;
    // A file that is too long reads as 0, and so does one that begins with letters, since atoi
    // then yields 0.
    return file.size() > longest_file ? 0 : std::atoi(file.read(2).constData());
}

// In place, because the rest of the file is the administrator's, and deleting it is how a countdown is called off.
void write_minutes(const QString& path, int minutes)
{
    QFile file(path);
    // ExistingOnly keeps a file that was deleted in the meantime from being created again.
    if (file.open(QFile::ReadWrite | QFile::ExistingOnly | QFile::Unbuffered))
        file.write(str(minutes, 2).toLatin1());
}

QString root_of_drive(const QString& folder)
{
    const bool has_drive = folder.indexOf(u':') == 1;
    // D:\dane gives D:\, and a folder without a drive letter falls back to c:\.
    return (has_drive ? folder.first(2) : u"c:"_s) + u'\\';
}

} // namespace

bool StopSignal::forbids_start() const
{
    const std::optional<QString> file = find_file();
    const int minutes = file ? read_minutes(*file) : no_effect;
    // With 0, or with 2 and more, a new copy may start and joins the countdown through poll.
    return minutes < 0 || minutes == 1;
}

StopSignal::Verdict StopSignal::poll()
{
    const std::optional<QString> file = find_file();
    if (!file) {
        deadline_ = {};
        return Verdict::carry_on;
    }

    const int minutes = read_minutes(*file);
    if (minutes < 0)
        return Verdict::stop_now;

    if (minutes == 0) {
        write_minutes(*file, usual_minutes);
    } else if (deadline_.is_empty()) {
        if (is_countdown(minutes))
            deadline_ = ws_.clock.now().plus_seconds(minutes * 60);
    } else if (seconds_left() <= 0) {
        write_minutes(*file, stop);
        return Verdict::time_is_up;
    } else if (is_countdown(minutes_left()) && minutes_left() != minutes) {
        // The minutes are rounded, so 90 seconds count as 2 and 89 as 1. Below 30 seconds they
        // come to 0, which must not be written: it would ask for the usual twenty again.
        write_minutes(*file, minutes_left());
    }
    return deadline_.is_empty() ? Verdict::carry_on : Verdict::count_down;
}

QString StopSignal::notice() const
{
    return u"Krótka przerwa techniczna, wyjdź z programu...  (pozostało minut: %1)   %2"_s.arg(minutes_left())
        .arg(seconds_left(), 8);
}

std::optional<QString> StopSignal::find_file() const
{
    const QString name = u"STOP."_s + glob_sys;
    const std::optional<QString> file = find_in_any_case(ws_.sys_dir, name);
    return file ? file : find_in_any_case(root_of_drive(ws_.sys_dir), name);
}

} // namespace hrb
