#pragma once

#include "shell/ui/program.h"
#include "speed/reading.h"
#include "support/driver.h"

namespace hrb::speed {

/// Milliseconds on a clock that all processes share.
double wall_time();
/// Milliseconds of work since the process began. Waiting for the disk or for a free core is left out.
double processor_time();

// Gestures. Each finds its control beforehand, so that the search is not timed.
Action click(const Window& window, Window::Name control);
Action right_click(const Window& window, Window::Name control, QPoint point = {});
Action press(const Window& window, Window::Name control, Qt::Key key);
Action type(const Window& window, Window::Name control, QChar character);
Action turn_to(const Window& window, Window::Name tabs, int index);

/// How a round is played.
struct Conditions {
    double (*now)() = wall_time;
    /// Each action comes right after another workstation's commit, after which SQLite reads every page afresh.
    bool after_commit = false;
};

/// Another workstation on the same folders.
class OtherWorkstation {
public:
    explicit OtherWorkstation(const Workstation& ws);
    /// Writes to each container, as the other's every commit may: the program's tables stay as they are.
    void commit();
    [[nodiscard]] int commits() const { return commits_; }

private:
    Connection db_;
    int commits_ = 0;
};

/// One run of the whole program on a sample salon, with a stopwatch.
class Session {
public:
    /// Starts the program up to its menu. Its clock then stands where the sample's story stopped.
    Session(const QString& start_folder, Conditions conditions);

    [[nodiscard]] Workstation& ws() { return program_.ws(); }
    [[nodiscard]] Window salon() const { return driver.window("salon"); }
    /// Brings the salon window forward on that page.
    Window page(SalonPage page);
    /// The twelve months that end today, which both samples have.
    [[nodiscard]] Period last_year();

    /// From `start` until everything is painted at `stop`.
    void start();
    /// As `start`, but never right after another workstation's commit: what the program does at rest.
    void start_rest();
    void stop(const Target& target);
    void time(const Target& target, const Action& gesture, int times = 1);
    /// Until the modal dialog is painted; it is then given to `afterwards`, and closed.
    void time_dialog(const Target& target, const Action& gesture, Window::Name dialog,
                     const Driver::Script& afterwards = {});
    void note(const Target& target, double value) { readings.push_back({target, value}); }

    /// Since the last `start`. Asking whether another workstation has written reads no table and does not count.
    [[nodiscard]] int statements() const { return statements_; }
    /// Since the last `start`, to both containers.
    [[nodiscard]] static int round_trips();
    /// So far, by the other workstation.
    [[nodiscard]] int commits_of_others() const { return other_ ? other_->commits() : 0; }

    Driver driver;
    Readings readings;

private:
    Program program_;
    Conditions conditions_;
    std::optional<OtherWorkstation> other_;
    double started_ = 0;
    int statements_ = 0;
};

} // namespace hrb::speed
