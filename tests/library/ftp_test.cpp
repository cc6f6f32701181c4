/*
 * Sends the FTP calls of the library to a Python server that serves a folder inside the temporary
 * home. SetUp starts the server and puts its port into the account, which the tests then pass to
 * single calls, to a folder object or to an open session. Results are checked past the FTP client,
 * by looking at the served folder on disk, and a Driver collects what the user would have been
 * told.
 */
#include "library/ui/ftp_transfers.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/programs.h"
#include "support/temporary_home.h"

#include <optional>

namespace hrb::library {
namespace {

/// A real server on a free port of this computer. It ends when its input is closed.
class LibraryFtp : public testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free one, which is printed once the socket is listening.
        // The main thread never leaves serve_forever, so a second thread waits for the end of the
        // input and stops the whole process. The short timeout keeps a refused login from delaying
        // the test.
        const QString script = uR"(
import os, sys, threading
from pyftpdlib import authorizers, handlers, servers
handlers.FTPHandler.authorizer = authorizers.DummyAuthorizer()
handlers.FTPHandler.authorizer.add_user("salon", "p@ss:/", sys.argv[1], perm="elradfmw")
handlers.FTPHandler.auth_failed_timeout = 0.001
server = servers.FTPServer(("127.0.0.1", 0), handlers.FTPHandler)
print(server.address[1], flush=True)
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0))).start()
server.serve_forever())"_s;
        // The served folder has to exist before the server starts, because add_user refuses a home
        // folder that is not there.
        make_folder(remote(u"in/old"_s));
        server.emplace(u"/usr/bin/python3"_s, QStringList{u"-Xutf8"_s, u"-c"_s, script, remote({})});
        // If Python or its FTP module cannot start, no number arrives, toInt gives 0 and the
        // assertion stops the test.
        account.port = server->first_line().toInt();
        ASSERT_NE(account.port, 0);
    }
    QString remote(const QString& name) const { return home.filePath(u"server/"_s + name); }

    // Members are destroyed in reverse order, so the server goes before the folder that it serves.
    TemporaryHome home;
    std::optional<ProgramBeside> server;
    FtpAccount account{u" 127.0.0.1 "_s, u"salon"_s, u"p@ss:/"_s};
    Driver driver;
};

TEST_F(LibraryFtp, AFileGoesThereAndBackAndIsDeleted)
{
    // The length is given because the zero byte would otherwise end the literal. That byte and the
    // mixed line ends show whether a transfer changes anything.
    const QByteArray content("a\r\n\0b\n", 6);
    // The blank, # and ? have to be escaped if the name becomes part of a URL, and ż is not ASCII.
    const QString name = u"żel #1?.bin"_s;
    replace_file(home.filePath(u"sent"_s), content);

    EXPECT_TRUE(FtpCreateDir(nullptr, account, u"out"_s));
    EXPECT_TRUE(FtpPut(nullptr, account, home.filePath(u"sent"_s), u"out/"_s + name, TransferType::binary));
    EXPECT_TRUE(FtpGet(nullptr, account, u"/out/"_s + name, home.filePath(u"back"_s), TransferType::binary));
    EXPECT_EQ(read_file(home.filePath(u"back"_s)), content);
    EXPECT_TRUE(del_ftp(nullptr, account, u"out"_s, name));
    EXPECT_FALSE(QFile::exists(remote(u"out/"_s + name)));
    EXPECT_EQ(driver.messages(), QStringList{});
}

TEST_F(LibraryFtp, FailuresAreToldAndHarmNothing)
{
    const QString local = home.filePath(u"kept"_s);
    replace_file(local, "kept");
    replace_file(remote(u"victim"_s), "x");

    EXPECT_FALSE(FtpCreateDir(nullptr, account, u"in"_s));
    // A line break ends an FTP command, so this name sent as it stands would carry a second one
    // that deletes victim.
    EXPECT_FALSE(FtpCreateDir(nullptr, account, u"new\r\nDELE victim"_s));
    EXPECT_FALSE(FtpPut(nullptr, account, local, u"nowhere/a"_s, TransferType::binary));
    EXPECT_FALSE(FptDelete(nullptr, account, u"missing"_s));
    // The target already exists, and a download that fails must not empty it.
    EXPECT_FALSE(FtpGet(nullptr, account, u"missing"_s, local, TransferType::binary));
    EXPECT_EQ(read_file(local), "kept");
    EXPECT_TRUE(QFile::exists(remote(u"victim"_s)));

    account.password = u"wrong"_s;
    EXPECT_FALSE(FtpGet(nullptr, account, u"victim"_s, local, TransferType::binary));
    EXPECT_FALSE(TftpDir::open(account, {}));
    // Only the two calls of FtpGet that failed tell the user; the other failures show in the
    // return value alone. The host is shown without the blanks that surround it in the account.
    EXPECT_EQ(driver.messages(),
              (QStringList{u"Nie można pobrać wskazanego pliku..."_s, u"Brak połączenia z serwerem: 127.0.0.1"_s}));
}

TEST_F(LibraryFtp, AScanGivesEachEntryItsOwnSizeAndDownloadsStayInTheirFolder)
{
    replace_file(remote(u"in/a b.txt"_s), "12345");
    replace_file(remote(u"in/c.dat"_s), "12");
    const auto scan = [&](const QString& folder, const QString& mask) {
        return TftpDir::open(account, folder, mask).value().ScanFiles();
    };
    EXPECT_EQ(scan(u"in"_s, u"*.TXT"_s).value().csResult.size(), 1U);
    EXPECT_EQ(scan({}, u"*"_s).value().dircount, 1);
    EXPECT_TRUE(scan(u"/in/old"_s, u"*"_s).value().csResult.empty());
    // Opening does not notice the missing folder, or value() would throw in the lambda; the scan
    // is what fails.
    EXPECT_FALSE(scan(u"nowhere"_s, u"*"_s));

    TftpDir folder = TftpDir::open(account, u"in/"_s).value();
    // The second round shows that a scan starts from an empty list and that the object still works
    // after a download.
    for (int round = 0; round < 2; ++round) {
        const FtpListing listing = folder.ScanFiles().value();
        std::map<QString, qint64> sizes;
        for (const FtpEntry& entry : listing.csResult)
            sizes[entry.fpath] = entry.filesize;
        EXPECT_EQ(sizes, (std::map<QString, qint64>{{u"a b.txt"_s, 5}, {u"c.dat"_s, 2}, {u"old"_s, 0}}));
        EXPECT_EQ(listing.filecount, 2);
        // The local name is only the last part of the remote path, so the file lands directly in
        // the home folder.
        EXPECT_TRUE(folder.downloads(u"in/old/../c.dat"_s, home.path()));
        EXPECT_EQ(read_file(home.filePath(u"c.dat"_s)), "12");
    }
}

TEST_F(LibraryFtp, ANameCountsFromTheLoginsFolderWhateverWasListedBefore)
{
    // A file a lies in both folders, so the one that disappears tells which folder the name was
    // counted from.
    replace_file(remote(u"a"_s), "x");
    replace_file(remote(u"in/a"_s), "x");
    FtpSession session = connect2ftp(nullptr, account).value();

    ASSERT_TRUE(session.list(u"in"_s));
    EXPECT_TRUE(session.remove(u"a"_s));

    EXPECT_FALSE(QFile::exists(remote(u"a"_s)));
    EXPECT_TRUE(QFile::exists(remote(u"in/a"_s)));
}

} // namespace

} // namespace hrb::library
