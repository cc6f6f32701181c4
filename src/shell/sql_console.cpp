/*
 * Runs typed SQL against the data folder's container and returns the rows found and the number of
 * rows changed. run opens the connection when necessary, splits the line into statements and
 * executes them in order, all writing into one ConsoleResult. The connection stays open between
 * calls, unless a transaction is left unfinished.
 */
#include "shell/sql_console.h"

#include "base/failure.h"
#include "data/container.h"
#include "data/database.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <sqlite3.h>

namespace hrb {

namespace {

bool says_nothing(const QString& statement)
{
    // The possessive quantifiers keep the match from trying earlier splits of a long line again. A
    // lone semicolon counts as nothing too.
    static const QRegularExpression blanks_and_comments(uR"(^(\s|;|--.*+|/\*.*?\*/)*+$)"_s);
    return blanks_and_comments.match(statement).hasMatch();
}

std::vector<std::string> statements_of(const QString& line)
{
    std::vector<std::string> statements;
    QString statement;
    for (qsizetype at = 0; at < line.size(); ++at) {
        // In SELECT ';'; the first semicolon is inside a text, so sqlite3_complete16 returns 0 and
        // the statement runs on to the second. The end of the line closes the last statement even
        // without a semicolon.
        statement += line[at];
        // A semicolon can also stand within a text or a comment.
        const bool ends = at + 1 == line.size() || (line[at] == u';' && sqlite3_complete16(statement.utf16()) != 0);
        if (!ends)
            continue;
        if (!says_nothing(statement))
            statements.push_back(statement.toStdString());
        statement.clear();
    }
    return statements;
}

} // namespace

ConsoleResult SqlConsole::run(const QString& line)
{
    // Another program's file in the container's place is no more the console's to change than anybody else's.
    if (!connection_.is_open())
        open_container(connection_, data_folder_);
    // Set up before the statements run, so that it also works when one of them throws. Closing the
    // connection makes SQLite roll the transaction back.
    const auto undo_open_transaction = qScopeGuard([this] {
        if (connection_.in_transaction())
            connection_.close();
    });

    const Sql changes_so_far{"SELECT TOTAL_CHANGES()"};
    // SQLite counts changes from the opening of the connection, so only the difference belongs to
    // this line: 12 before and 15 after give 3.
    const qint64 changes_before = connection_.number(changes_so_far);
    ConsoleResult result;
    for (const std::string& statement : statements_of(line))
        run_statement(statement, result);
    if (connection_.in_transaction())
        throw Failure(Failure::Kind::other, connection_.file(),
                      u"Transakcję wycofano: musi się zakończyć (COMMIT) w tym samym wierszu."_s);
    // Assigned last, because run_statement may replace the whole result.
    result.rows_changed = connection_.number(changes_so_far) - changes_before;
    return result;
}

void SqlConsole::run_statement(const std::string& statement, ConsoleResult& result)
{
    bool first = true;
    const auto take = [&](const Record& record) {
        // The earlier result is dropped only when a row arrives, so an UPDATE after a SELECT
        // leaves the rows of the SELECT in place.
        if (std::exchange(first, false)) {
            result = {};
            for (int column = 0; column < record.column_count(); ++column)
                result.columns.append(record.column_name(column));
        }
        ++result.rows_found;
        // Rows beyond the limit are still counted: of 1500 rows, 1000 are kept and rows_found says
        // 1500.
        if (result.rows.size() == most_rows)
            return;
        QStringList& cells = result.rows.emplace_back();
        for (int column = 0; column < record.column_count(); ++column)
            cells.append(record.is_null(column) ? u"NULL"_s : record.text(column));
    };
    try {
        // The one place where typed text is SQL: that is the console's purpose, and its access code guards it.
        connection_.query(Sql::trusted(statement), take);
    } catch (const std::logic_error&) {
        throw Failure(Failure::Kind::other, connection_.file(), u"Polecenie nie może zawierać parametrów (?)."_s);
    }
}

} // namespace hrb
