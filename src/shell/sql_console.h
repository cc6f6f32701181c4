#pragma once

#include "data/connection.h"

namespace hrb {

struct ConsoleResult {
    QStringList columns;
    std::vector<QStringList> rows; ///< as stored: numbers scaled; only the first `SqlConsole::most_rows`
    qint64 rows_found = 0;
    qint64 rows_changed = 0;
};

/// Runs a service person's SQL against the data folder's container, on a connection of its own.
class SqlConsole {
public:
    static constexpr std::size_t most_rows = 1000;

    explicit SqlConsole(QString data_folder) : data_folder_(std::move(data_folder)) {}

    /// Runs the statements of one line; the rows are those of the last that gave any. A mistake is thrown as a Failure.
    ///
    /// A transaction must end in the line that begins it, or it is undone: it would stall every workstation.
    ConsoleResult run(const QString& line);

private:
    void run_statement(const std::string& statement, ConsoleResult& result);

    QString data_folder_;
    Connection connection_;
};

} // namespace hrb
