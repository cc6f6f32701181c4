#pragma once

#include <QStringList>

namespace hrb {

struct ProgramResult {
    int exit_code = 0; ///< -1 when the program crashed
    QString output;    ///< what it printed, errors included

    [[nodiscard]] bool succeeded() const { return exit_code == 0; }
};

/// The way to other programs; no shell is ever involved. Paths are native. Tests put another in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Runs a program in `working_folder` (empty: the current one) and waits for its end. Throws a Failure when it
    /// cannot be started.
    ///
    /// Meanwhile windows repaint and timers fire, while clicks and keys wait: hold no transaction across the call.
    virtual ProgramResult run(const QString& program, const QStringList& arguments, const QString& working_folder);

    /// Hands a file to the application for its type and returns at once. Throws a Failure.
    virtual void open_document(const QString& path);
};

} // namespace hrb
