#include "library/ui/ftp_transfers.h"

#include "platform/paths.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

namespace hrb::library {
namespace {

const QString refusal_title = u"Nic z tego..."_s;
const QString no_library_text = u"Brak dostępu do biblioteki WinInet.Dll"_s;

/// An empty text is not shown.
struct Complaints {
    QString no_library;
    QString no_connection;
};

std::optional<FtpSession> connect(QWidget* parent, const FtpAccount& account, const Complaints& complaints)
{
    FtpSession session(account);
    if (session.state() == FtpSession::State::connected)
        return session;

    const QString& text =
        session.state() == FtpSession::State::no_library ? complaints.no_library : complaints.no_connection;
    if (!text.isEmpty())
        warn(parent, text, refusal_title, 4);
    return std::nullopt;
}

bool under_notice(QWidget* parent, const QString& text, const std::function<bool()>& transfer)
{
    const WaitNotice notice(parent, text);
    return transfer();
}

} // namespace

std::optional<FtpSession> connect2ftp(QWidget* parent, const FtpAccount& account)
{
    return connect(parent, account, {no_library_text, u"Brak dostępu do serwera: "_s + account.host.trimmed()});
}

bool FtpGet(QWidget* parent, const FtpAccount& account, const QString& remote, const QString& local, TransferType type)
{
    std::optional<FtpSession> session = connect(
        parent, account,
        {u"Brak dostępu do biblioteki WinInet.Dll..."_s, u"Brak połączenia z serwerem: "_s + account.host.trimmed()});
    if (!session)
        return false;

    const QString notice = u"Transfer pliku: %1 do: %2..."_s.arg(remote.trimmed(), native_path(local.trimmed()));
    const bool fetched = under_notice(parent, notice, [&] { return session->get(remote, local, type); });
    if (fetched)
        flash_notice(parent, u"Gotowe..."_s, 1);
    else
        warn(parent, u"Nie można pobrać wskazanego pliku..."_s, refusal_title, 2);
    return fetched;
}

bool FtpPut(QWidget* parent, const FtpAccount& account, const QString& local, const QString& remote, TransferType type)
{
    std::optional<FtpSession> session = connect2ftp(parent, account);
    const bool sent = session && under_notice(parent, u"transfer danych, czekaj...."_s,
                                              [&] { return session->put(local, remote, type); });
    if (sent)
        flash_notice(parent, native_path(local.trimmed()) + u" transfer zakończony."_s, 2);
    return sent;
}

bool FptDelete(QWidget* parent, const FtpAccount& account, const QString& remote)
{
    std::optional<FtpSession> session = connect(parent, account, {.no_library = no_library_text});
    return session && session->remove(remote);
}

bool FtpCreateDir(QWidget* parent, const FtpAccount& account, const QString& new_pth)
{
    std::optional<FtpSession> session =
        connect(parent, account, {u"Brak dostępu do biblioteki WinInet.DLL..."_s, u"Brak dostępu do serwera FTP..."_s});
    return session && session->make_folder(new_pth);
}

bool del_ftp(QWidget* parent, const FtpAccount& account, const QString& con_fol, const QString& name)
{
    const QString folder = con_fol.trimmed();
    const bool needs_slash = !folder.isEmpty() && !folder.endsWith(u'/');
    return FptDelete(parent, account, (needs_slash ? folder + u'/' : folder) + name.trimmed());
}

} // namespace hrb::library
