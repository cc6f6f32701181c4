/*
 * Supplies the programs that stand in for the transfer program and puts them in its place. Each
 * runs in a process of its own and shares no variables with the test: install_child passes the
 * fixed arguments, which arrive ahead of those given by the caller. Results come back through the
 * container, a file or the way the process ends.
 */
#include "reports/transfer_fixture.h"

#include "support/child_process.h"

#include <QDir>
#include <QRegularExpression>
#include <sqlite3.h>

namespace hrb {
namespace {

// The first two arguments come from install_program; the rest are the caller's, so $1 stands for
// arguments[2].
const ChildProgram transfer_stand_in("transfer_stand_in", [](const QStringList& arguments) {
    const QString& statement = arguments.value(0);
    const QString& ending = arguments.value(1);
    const QStringList given = arguments.mid(2);
    if (!statement.isEmpty()) {
        QString sql;
        qsizetype copied = 0;
        // One digit is read, so $1 to $9 can be used and $10 would mean $1 followed by a 0. Values
        // go in as they are, without quoting, and a missing argument becomes empty text.
        for (const QRegularExpressionMatch& mark : QRegularExpression(uR"(\$(\d))"_s).globalMatch(statement)) {
            sql += statement.mid(copied, mark.capturedStart() - copied) + given.value(mark.captured(1).toInt() - 1);
            copied = mark.capturedEnd();
        }
        sql += statement.mid(copied);
        sqlite3* container = nullptr;
        const QByteArray file = QDir(given.value(5)).filePath(u"HRB.sqlite"_s).toUtf8();
        // Opening without SQLITE_OPEN_CREATE makes a missing container an error instead of a new
        // empty file.
        const bool ran = sqlite3_open_v2(file.constData(), &container, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                         sqlite3_exec(container, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        // The text belongs to the connection, so it is copied before the connection is closed.
        const std::string error = sqlite3_errmsg(container);
        sqlite3_close(container);
        if (!ran)
            throw std::runtime_error(error);
    }
    if (ending == u"killed")
        die_at_once();
    std::exit(ending.toInt());
});

const ChildProgram noting_stand_in("noting_stand_in", [](const QStringList& arguments) {
    QString noted;
    for (const QString& argument : arguments)
        noted += argument + u'|';
    // The relative place makes the file show which working folder the program was started in.
    replace_file(QDir::current().filePath(u"arguments"_s), noted.toUtf8());
});

} // namespace

void TransferTest::install_program(const QString& statement, const QString& ending)
{
    make_folder(native_path(ws.transfer.trans_pth));
    install_child(transfer_program(ws), transfer_stand_in, {statement, ending});
}

void TransferTest::install_noting_program()
{
    make_folder(native_path(ws.transfer.trans_pth));
    install_child(transfer_program(ws), noting_stand_in, {});
}

void TransferTest::spoil_program()
{
    // The removal just returns false if nothing is installed, so this works with or without an
    // earlier install_program.
    QFile::remove(transfer_program(ws));
    replace_file(transfer_program(ws), "no program");
}

} // namespace hrb
