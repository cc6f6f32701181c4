/*
 * Transfers, lists and deletes files on an FTP server through libcurl. An `FtpSession` logs in
 * when it is constructed, and its operations refuse to run unless that succeeded. They share one
 * handle, which `prepare` clears and sets up anew before each request so that the connection can
 * be used again; `list` takes a fresh handle instead. Failures come back as false or an empty
 * optional. `TftpDir` adds a folder and a mask on top of a session.
 */
#include "library/ftp.h"

#include "base/failure.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QUrl>

#include <curl/curl.h>

namespace hrb::library {
namespace {

// Applies separately to connecting, to waiting for a reply and to a stalled transfer, so a long
// transfer that keeps moving is not cut off.
constexpr long patience_in_seconds = 20;

// FTP commands end at a line break, so one inside a name or login would start a second command.
// Other control characters are refused along with it.
bool is_one_line(const QString& text)
{
    return std::ranges::none_of(text, [](QChar character) { return character < u' '; });
}

// The part after the last slash must not be blank, because libcurl takes a URL that ends in a
// slash for a request to list a folder.
bool is_file_name(const QString& remote)
{
    return is_one_line(remote) && !is_blank(remote.section(u'/', -1));
}

QByteArray url_of(const FtpAccount& account, const QString& remote)
{
    QUrl server;
    server.setScheme(u"ftp"_s);
    server.setHost(account.host.trimmed());
    server.setPort(account.port);
    // Slashes stay as they are to separate folders, and "*" so that `list` can use it as a
    // wildcard. Other reserved characters, such as "#" or "?", are encoded and remain part of the
    // name. Without a usable host the URL is empty and the request fails.
    return server.host().isEmpty() ? QByteArray()
                                   : server.toEncoded() + '/' + QUrl::toPercentEncoding(remote.trimmed(), "/*");
}

// libcurl passes an item size of 1, so `count` is the number of bytes. Returning any other number
// would make it break off the transfer.
std::size_t take_bytes(char* bytes, std::size_t, std::size_t count, void* received)
{
    static_cast<QByteArray*>(received)->append(bytes, static_cast<qsizetype>(count));
    return count;
}

// Without a write function of ours libcurl would print what it receives to standard output.
std::size_t drop_bytes(char*, std::size_t, std::size_t count, void*)
{
    return count;
}

std::size_t give_bytes(char* room, std::size_t, std::size_t count, void* file)
{
    const qint64 given = static_cast<QFile*>(file)->read(room, static_cast<qint64>(count));
    // 0 at the end of the file tells libcurl that the upload is complete, so a read error needs
    // the abort code to make the request fail.
    return given < 0 ? CURL_READFUNC_ABORT : static_cast<std::size_t>(given);
}

long take_entry(const curl_fileinfo* info, void* entries, int)
{
    const bool is_file = info->filetype != CURLFILETYPE_DIRECTORY;
    // The size is taken for files only; a folder gets 0.
    static_cast<std::vector<FtpEntry>*>(entries)->push_back(
        {QString::fromUtf8(info->filename), is_file, is_file ? info->size : 0});
    // Skipping each entry after noting it means that no file's contents are downloaded.
    return CURL_CHUNK_BGN_FUNC_SKIP;
}

/// Sets up a request of the login's account, on a fresh handle or on one that `curl_easy_reset` has cleared.
void configure(CURL* curl, const FtpAccount& account, const QString& remote, TransferType type)
{
    // libcurl copies string options, so these temporary byte arrays may end with the statement.
    // That does not hold for the data pointers that the callers set later.
    curl_easy_setopt(curl, CURLOPT_URL, url_of(account, remote).constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.trimmed().toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.trimmed().toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "WIN_VTR");
    // An empty text switches proxies off, even one that an environment variable names.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, patience_in_seconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, patience_in_seconds);
    // Together with the limit of 1 byte a second below, this ends a transfer that has stood still
    // for the whole time.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, patience_in_seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, type == TransferType::text ? 1L : 0L);
    // A default that `get` replaces, which it must do after `prepare`, as this would overwrite its
    // choice.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, drop_bytes);
}

} // namespace

FtpSession::FtpSession(FtpAccount account) : account_(std::move(account)), curl_(curl_easy_init(), curl_easy_cleanup)
{
    // Without a handle `state_` keeps its initial value and no request is made.
    if (!curl_)
        return;
    prepare({});
    // A request without a body connects and logs in but transfers nothing, which is all that the
    // test needs.
    curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L);
    // The login is checked first, so a name or password with a control character is never sent.
    const bool connected = is_one_line(account_.user + account_.password) && curl_easy_perform(curl_.get()) == CURLE_OK;
    state_ = connected ? State::connected : State::no_connection;
}

/// Forgets the last request and keeps its connection.
void FtpSession::prepare(const QString& remote, TransferType type)
{
    // Options outlast a request, so without this an upload or a command set for one call would be
    // repeated by the next.
    curl_easy_reset(curl_.get());
    configure(curl_.get(), account_, remote, type);
}

bool FtpSession::get(const QString& remote, const QString& local, TransferType type)
{
    if (state_ != State::connected || !is_file_name(remote))
        return false;

    // The file is gathered in memory and written only once complete, so a transfer that breaks off
    // leaves an existing local file as it was.
    QByteArray received;
    prepare(remote, type);
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, take_bytes);
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &received);
    if (curl_easy_perform(curl_.get()) != CURLE_OK)
        return false;
    try {
        replace_file(native_path(local.trimmed()), received);
    } catch (const Failure&) {
        return false;
    }
    return true;
}

bool FtpSession::put(const QString& local, const QString& remote, TransferType type)
{
    QFile file(native_path(local.trimmed()));
    // The file is opened last, after the checks that need no disk. It is a local object that has
    // to live until the transfer ends, because libcurl holds a pointer to it.
    if (state_ != State::connected || !is_file_name(remote) || !file.open(QIODevice::ReadOnly))
        return false;

    prepare(remote, type);
    curl_easy_setopt(curl_.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_READFUNCTION, give_bytes);
    curl_easy_setopt(curl_.get(), CURLOPT_READDATA, &file);
    return curl_easy_perform(curl_.get()) == CURLE_OK;
}

bool FtpSession::remove(const QString& remote)
{
    return command(u"DELE"_s, remote);
}

bool FtpSession::make_folder(const QString& remote)
{
    return command(u"MKD"_s, remote);
}

// Sends one command by attaching it to a request that transfers nothing. A refusal by the server
// makes the request fail, and so gives false.
bool FtpSession::command(const QString& verb, const QString& remote)
{
    if (state_ != State::connected || !is_one_line(remote) || is_blank(remote))
        return false;

    // The list entry points into this array and is itself a local variable, so neither needs
    // freeing, but both must exist until the request is over.
    QByteArray line = (verb + u' ' + remote.trimmed()).toUtf8();
    curl_slist commands{line.data(), nullptr};
    prepare({});
    curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L);
    // After the request and not before it: only then is the connection back in the login's folder.
    curl_easy_setopt(curl_.get(), CURLOPT_POSTQUOTE, &commands);
    const bool done = curl_easy_perform(curl_.get()) == CURLE_OK;
    // Removes the pointer to `commands` from the handle before that variable goes out of scope.
    curl_easy_reset(curl_.get());
    return done;
}

std::optional<std::vector<FtpEntry>> FtpSession::list(const QString& folder)
{
    if (state_ != State::connected || !is_one_line(folder))
        return std::nullopt;

    // A download of "*" that skips every file leaves the many layouts of a listing for libcurl to read. It goes
    // through a handle of its own, because libcurl 7.88 leaks the names it matched when the handle has already
    // transferred something.
    const std::unique_ptr<CURL, void (*)(CURL*)> lister(curl_easy_init(), curl_easy_cleanup);
    if (!lister)
        return std::nullopt;
    std::vector<FtpEntry> entries;
    configure(lister.get(), account_, QDir(folder.trimmed()).filePath(u"*"_s), TransferType::binary);
    curl_easy_setopt(lister.get(), CURLOPT_WILDCARDMATCH, 1L);
    curl_easy_setopt(lister.get(), CURLOPT_CHUNK_BGN_FUNCTION, take_entry);
    curl_easy_setopt(lister.get(), CURLOPT_CHUNK_DATA, &entries);
    const CURLcode result = curl_easy_perform(lister.get());
    // libcurl reports a wildcard that fits nothing as a missing file. For "*" that is taken as an
    // empty folder, so the caller gets an empty list and not a failure.
    const bool is_empty = result == CURLE_REMOTE_FILE_NOT_FOUND;
    return result == CURLE_OK || is_empty ? std::optional(entries) : std::nullopt;
}

std::optional<TftpDir> TftpDir::open(const FtpAccount& account, const QString& ftp_fol, const QString& ftp_typ)
{
    // "*.*" is widened to "*" because `QDir::match` would ask for a dot in the name and so miss
    // entries such as "README".
    TftpDir folder(account, ftp_fol, ftp_typ.trimmed() == u"*.*" ? u"*"_s : ftp_typ.trimmed());
    if (folder.session_.state() != FtpSession::State::connected)
        return std::nullopt;
    return folder;
}

std::optional<FtpListing> TftpDir::ScanFiles()
{
    const std::optional<std::vector<FtpEntry>> entries = session_.list(folder_);
    if (!entries)
        return std::nullopt;

    FtpListing listing;
    for (const FtpEntry& entry : *entries) {
        // The mask is applied here and not by the server, so `list` fetches the whole folder each
        // time. Both counts cover only the entries that fit.
        if (QDir::match(mask_, entry.fpath)) {
            listing.csResult.push_back(entry);
            ++(entry.isfile ? listing.filecount : listing.dircount);
        }
    }
    return listing;
}

bool TftpDir::downloads(const QString& ofilename, const QString& odestination)
{
    // The name may come from the server, which must not choose a local folder or drive.
    const QString name = ofilename.trimmed().replace(u'\\', u'/').replace(u':', u'/').section(u'/', -1);
    // The server is asked for the name as given, while the local file gets its last part:
    // "in/a.txt" is saved as "a.txt" in the destination. A name that ends in a separator leaves
    // nothing to save under and gives false.
    return !name.isEmpty() && session_.get(ofilename, path_in(odestination.trimmed(), name), TransferType::text);
}

} // namespace hrb::library
