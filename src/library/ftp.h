#pragma once

#include "base/text.h"

#include <memory>
#include <optional>
#include <vector>

namespace hrb::library {

struct FtpAccount {
    QString host;
    QString user;
    QString password;
    int port = 21;
};

enum class TransferType { binary, text };

struct FtpEntry {
    QString fpath; ///< its name
    bool isfile = false;
    qint64 filesize = 0;

    /// As Windows numbers them: 0x80 for an ordinary file, 0x10 for a folder.
    [[nodiscard]] int fileattr() const { return isfile ? 0x80 : 0x10; }
};

/// A connection to an FTP server: direct, passive, closed with the object.
///
/// Remote names count from the folder in which the login lands, unless they begin with "/". One that holds a control
/// character is refused, since a line break would start another command.
class FtpSession {
public:
    enum class State { no_library, no_connection, connected };

    explicit FtpSession(FtpAccount account);

    [[nodiscard]] State state() const { return state_; }

    /// The local file is replaced only once all of the remote one has arrived.
    bool get(const QString& remote, const QString& local, TransferType type);
    bool put(const QString& local, const QString& remote, TransferType type);
    bool remove(const QString& remote);
    bool make_folder(const QString& remote);
    /// Nothing when the folder cannot be listed.
    std::optional<std::vector<FtpEntry>> list(const QString& folder);

private:
    void prepare(const QString& remote, TransferType type = TransferType::binary);
    bool command(const QString& verb, const QString& remote);

    FtpAccount account_;
    std::unique_ptr<void, void (*)(void*)> curl_;
    State state_ = State::no_library;
};

struct FtpListing {
    std::vector<FtpEntry> csResult;
    int filecount = 0;
    int dircount = 0;
};

/// One folder of a server.
class TftpDir {
public:
    /// Nothing when the server cannot be reached. `ftp_typ` is a mask of the names to list.
    static std::optional<TftpDir> open(const FtpAccount& account, const QString& ftp_fol,
                                       const QString& ftp_typ = u"*.*"_s);

    /// Lists this level only; nothing when the server refuses.
    std::optional<FtpListing> ScanFiles();
    /// Fetches a file as text into a local folder, under the last part of its name.
    bool downloads(const QString& ofilename, const QString& odestination);

private:
    TftpDir(const FtpAccount& account, QString folder, QString mask)
        : session_(account), folder_(std::move(folder)), mask_(std::move(mask))
    {
    }

    FtpSession session_;
    QString folder_;
    QString mask_;
};

} // namespace hrb::library
