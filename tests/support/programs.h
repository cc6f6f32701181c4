#pragma once

#include <QStringList>

#include <memory>

namespace hrb {

/// What an outside program prints. The test fails when the program does.
QString output_of(const QString& program, const QStringList& arguments);

/// What a Python script prints, trimmed; the arguments are its `sys.argv[1:]`, and `sys` is imported.
QString python(const QString& script, const QStringList& arguments = {});

/// An outside program that runs beside the test, such as a server. Its input stays open while this lives and closes
/// when this goes or the test process ends, whichever comes first. What it writes to its errors stays out of the
/// test's output.
class ProgramBeside {
public:
    ProgramBeside(const QString& program, const QStringList& arguments);
    ~ProgramBeside();

    /// Waits for the program's first line. The test fails when none comes.
    QString first_line();

private:
    class Running;
    std::unique_ptr<Running> running_;
};

} // namespace hrb
