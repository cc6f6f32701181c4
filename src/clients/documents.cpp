/*
 * Keeps a register of documents for each client, a text file of fixed-width lines, next to the
 * copies of the files themselves. A document is either copied into the folder under a name made
 * from client, number and type, or left in place with its path noted. `entries` parses the
 * register through `LineReader`; `add` and `remove` hand their change to `change_register`, which
 * locks, rereads, changes and rewrites the whole file. `entry_of` and `line_of` must therefore
 * agree on the order and the width of every field.
 */
#include "clients/documents.h"

#include "base/code_pages.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QLockFile>

namespace hrb {

namespace {

// In capitals, because `type_of` returns capitals; an entry in small letters would never match.
const QStringList picture_types{u"JPG"_s, u"BMP"_s, u"TIF"_s};
const QStringList text_types{u"DOC"_s, u"XLS"_s, u"TXT"_s, u"PDF"_s};
constexpr CodePage register_page = CodePage::windows_1250;

QString type_of(const QString& path)
{
    // Only what follows the last dot counts: "scan.v2.pdf" gives "PDF", and a name without a dot
    // gives an empty type, which `add` refuses.
    return QFileInfo(path).suffix().toUpper();
}

/// Cuts a register's line into its fields, left to right. Those beyond its end are empty.
class LineReader {
public:
    explicit LineReader(QString line) : rest_(std::move(line)) {}

    // Every call uses up `width` characters, even when the field is blank, so the order of calls
    // has to follow the line.
    QString text(int width)
    {
        const QString field = rest_.left(width);
        rest_ = rest_.mid(width);
        return field.trimmed();
    }
    // A blank or unreadable number becomes 0, by which `entries` recognises lines to skip.
    int number(int width) { return text(width).toInt(); }
    Moment moment()
    {
        // "20240314093000" is read as 2024-03-14, 09:30:00.
        const QString digits = text(14);
        return Moment(QDate::fromString(digits.left(8), u"yyyyMMdd"), QTime::fromString(digits.mid(8), u"hhmmss"));
    }

private:
    QString rest_;
};

DocumentEntry entry_of(const QString& line)
{
    LineReader read(line);
    // Initialisers in braces are evaluated from left to right, so the order here is the layout of
    // the line. What follows the type, such as the ten-character number of `with_rekord`, is not
    // read.
    DocumentEntry entry{
        .num_ewid = read.number(6),
        .time_rej = read.moment(),
        .user_rej = read.text(4),
        .prac_rej = read.number(6),
        .time_del = read.moment(),
        .user_del = read.text(4),
        .prac_del = read.number(6),
        .pic_plk = read.text(DocumentArchive::path_width),
        .opis = read.text(DocumentArchive::description_width),
    };
    read.text(3); // status, always empty
    entry.rodzaj = read.text(3);
    return entry;
}

QString line_of(const DocumentEntry& entry, DocumentArchive::Lines lines)
{
    const QString status_and_type = padr({}, 3) + padr(entry.rodzaj, 3) + u' ';
    return str(entry.num_ewid, 6) + padr(ttoc_key(entry.time_rej), 14) + padr(entry.user_rej, 4) +
           str(entry.prac_rej, 6) + padr(ttoc_key(entry.time_del), 14) + padr(entry.user_del, 4) +
           str(entry.prac_del, 6) + padr(entry.pic_plk, DocumentArchive::path_width) +
           padr(entry.opis, DocumentArchive::description_width) + status_and_type +
           (lines == DocumentArchive::Lines::with_rekord ? str(0, 10) : QString()) + u"\r\n"_s;
}

// The path must fit its column, stay on one line and come back unchanged from the register's code
// page. Polish letters do; Cyrillic ones do not, and such a path would no longer find its file.
bool is_storable(const QString& path)
{
    return path.size() <= DocumentArchive::path_width && !path.contains(u'\n') &&
           decode(encode(path, register_page), register_page) == path;
}

int next_number(const std::vector<DocumentEntry>& entries)
{
    // Relies on `entries` being sorted, so that the last has the highest number. Numbers 1, 2, 5
    // give max(5, 3) + 1 = 6; with repeats, 1, 1, 2 give max(2, 3) + 1 = 4.
    return std::max(entries.empty() ? 0 : entries.back().num_ewid, static_cast<int>(entries.size())) + 1;
}

} // namespace

DocumentArchive::DocumentArchive(Workstation& ws, const QString& base_folder, int klient, Lines lines)
    : ws_(ws), folder_(path_in(is_blank(base_folder) ? ws.sys_dir : base_folder.trimmed(), u"dokument"_s)),
      klient_(klient), lines_(lines)
{
}

QString DocumentArchive::stem() const
{
    return party_kind::client + u'_' + strzero(klient_, 6);
}

QString DocumentArchive::path_of(const QString& name) const
{
    // An existing file is found whatever the case of its letters, which matters where the file
    // system tells them apart; a new one gets the name as given.
    return find_in_any_case(folder_, name).value_or(path_in(folder_, name));
}

QString DocumentArchive::copy_of(const DocumentEntry& entry) const
{
    // The type comes from a file that anyone can write; it must not lead out of the folder.
    const bool is_plain = std::ranges::all_of(entry.rodzaj, [](QChar c) { return c.isLetterOrNumber(); });
    // Client 123, document 7 and type PDF give a name ending in "_000123_007.PDF". A type with
    // other characters is replaced by an empty one.
    return path_of(u"%1_%2.%3"_s.arg(stem(), strzero(entry.num_ewid, 3), is_plain ? entry.rodzaj : QString()));
}

std::vector<DocumentEntry> DocumentArchive::entries() const
{
    const QString path = path_of(stem() + u".LST"_s);
    // No register yet means no documents, not an error.
    if (!QFileInfo::exists(path))
        return {};

    std::vector<DocumentEntry> entries;
    // The last line also ends in a line break, so splitting leaves an empty piece, which reads as
    // number 0 and is dropped.
    for (const QString& line : decode(read_file(path), register_page).split(u'\n'))
        if (DocumentEntry entry = entry_of(line); entry.num_ewid > 0)
            entries.push_back(std::move(entry));
    // Entries with equal numbers keep their order in the file.
    std::ranges::stable_sort(entries, {}, &DocumentEntry::num_ewid);
    return entries;
}

QString DocumentArchive::file_of(const DocumentEntry& entry) const
{
    // A copied document has no path of its own and goes to its copy. So does a linked one whose
    // file is gone, hence the result may name a file that does not exist.
    const QString own_place = native_path(entry.pic_plk);
    return QFileInfo(own_place).isFile() ? own_place : copy_of(entry);
}

std::optional<DocumentRefusal> DocumentArchive::add(const NewDocument& document) const
{
    const QString type = type_of(document.path);
    if (is_blank(document.opis))
        return DocumentRefusal::no_description;
    if (!picture_types.contains(type) && !text_types.contains(type))
        return DocumentRefusal::unknown_format;
    // Concerns linked documents only, as the path of a copied one is not written to the register.
    if (!document.copied && !is_storable(document.path))
        return DocumentRefusal::path_not_storable;

    // Read before the lock is taken: a slow file does not keep other workstations waiting, and an
    // unreadable one leaves the register unchanged.
    const QByteArray content = document.copied ? read_file(document.path) : QByteArray();
    change_register([&](std::vector<DocumentEntry>& entries) {
        // The number is chosen under the lock, from the entries just reread. `simplified` turns
        // line breaks in the description into spaces, which keeps the entry on one line.
        const DocumentEntry entry{.num_ewid = next_number(entries),
                                  .time_rej = ws_.clock.now(),
                                  .user_rej = ws_.user->has_user,
                                  .prac_rej = ws_.user->has_prac,
                                  .pic_plk = document.copied ? QString() : document.path,
                                  .opis = document.opis.simplified(),
                                  .rodzaj = type};
        // Written before the register: if this throws, `change_register` never reaches its own
        // writing, and no entry is left without a file.
        if (document.copied)
            replace_file(copy_of(entry), content);
        entries.push_back(entry);
    });
    return std::nullopt;
}

bool DocumentArchive::may_remove(const DocumentEntry& entry) const
{
    const User& user = *ws_.user;
    return user.has(Right::administrator) || (entry.user_rej == user.has_user && entry.prac_rej == user.has_prac);
}

void DocumentArchive::remove(const DocumentEntry& entry) const
{
    // Only the line is taken out; a copied file stays in the folder. If the entry is already gone,
    // nothing is erased.
    change_register([&](std::vector<DocumentEntry>& entries) { std::erase(entries, entry); });
}

/// Under a lock, on the register as it is now: another workstation may be filing a document of the same client.
void DocumentArchive::change_register(const std::function<void(std::vector<DocumentEntry>&)>& change) const
{
    const QString path = path_of(stem() + u".LST"_s);
    // Released when the function ends, also by an exception.
    QLockFile lock(path + u".lock"_s);
    if (!lock.tryLock(ws_.db.patience)) {
        // This error means that somebody else holds the lock after the whole wait; the others mean
        // that the lock file could not be created.
        if (lock.error() == QLockFile::LockFailedError)
            throw Failure(Failure::Kind::busy, path, u"Dokumenty tego klienta zmienia teraz inne stanowisko."_s);
        throw Failure(Failure::Kind::denied, path, u"Nie można zapisywać w folderze %1."_s.arg(folder_));
    }

    // Must come after locking, or an entry added by another workstation in the meantime would be
    // lost in the rewrite.
    std::vector<DocumentEntry> changed = entries();
    change(changed);
    QString text;
    for (const DocumentEntry& entry : changed)
        text += line_of(entry, lines_);
    replace_file(path, encode(text, register_page));
}

bool is_picture(const QString& path)
{
    return picture_types.contains(type_of(path));
}

} // namespace hrb
