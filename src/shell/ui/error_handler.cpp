/*
 * Turns an exception into message boxes and decides whether the program can go on. P_ErrHandle
 * sorts it into a damaged container, another Failure or a foreign exception, and an ErrorReport
 * then offers the repair, shows advice that fits the kind, or shows the full details. Missing or
 * read-only files are waited for in a loop of questions, after which the connection may be opened
 * again. The boxes let other events run meanwhile, so a flag remembered in the workstation
 * silences further errors once damage is known.
 */
#include "shell/ui/error_handler.h"

#include "data/container.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "data/repair.h"
#include "data/workstation.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace hrb {

namespace {

using Kind = Failure::Kind;

const QString trouble_title = u"Są problemy..."_s;
const QString hopeless_title = u"Nic z tego..."_s;

/// The number by which a user reports an error.
int error_number(Kind kind)
{
    // Kinds without a case of their own, such as Kind::other, are reported as 0.
    switch (kind) {
    case Kind::missing:
        return 1;
    case Kind::too_large:
        return 39;
    case Kind::busy:
        return 108;
    case Kind::denied:
        return 1705;
    case Kind::read_only:
        return 1718;
    case Kind::damaged:
        return 2091;
    default:
        return 0;
    }
}

QString paragraphs(const QStringList& texts)
{
    return join_filled(texts, u"\n\n");
}

// Only the names are compared, with "." as a stand-by folder to get the container's name. The
// container of the shared folder therefore matches as well as our own, and callers that must tell
// them apart compare whole paths.
bool is_container(const QString& file)
{
    return QFileInfo(file).fileName() == QFileInfo(container_file(u"."_s)).fileName();
}

/// Once the container is known to be damaged, the timers of open windows have nothing new to report.
struct DamageReported {
    bool value = false;
};

class ErrorReport {
public:
    // take_write_undone() stands first in the condition, so it is called for every report; after a
    // file that is too large, nothing counts as saved whatever it returns.
    ErrorReport(Workstation& ws, const Failure& failure, QWidget* parent)
        : ws_(ws), failure_(failure), parent_(parent),
          unsaved_(ws.db.take_write_undone() || failure.kind == Kind::too_large)
    {
    }

    void show() const;
    void show_as_unexpected() const;
    void offer_repair() const;

private:
    void say(const QString& lead, const QString& title, int seconds = 0) const;
    void wait_until_writable() const;
    void wait_for_container() const;
    void napraw() const;
    [[nodiscard]] QString unsaved_remark() const;
    [[nodiscard]] QString details() const;

    // Both references must outlive the report. P_ErrHandle sees to it by holding its own copy of
    // the failure.
    Workstation& ws_;
    const Failure& failure_;
    QPointer<QWidget> parent_; // the window may close while a box is shown
    bool unsaved_;
};

QString ErrorReport::unsaved_remark() const
{
    return unsaved_ ? u"Niczego nie zapisano."_s : QString();
}

QString ErrorReport::details() const
{
    // The empty first entry makes the joined text begin with a line break, so the callers can
    // append it straight to their last paragraph.
    const QString rule(25, u'-');
    return QStringList{
        QString(),
        rule,
        ttoc(ws_.clock.now()),
        join_filled({ap_name, ap_ver, ap_ver_data}),
        rule,
        u"Numer błędu: "_s + QString::number(error_number(failure_.kind)),
        u"Opis błędu: "_s + failure_.detail(),
        u"Linia kodu: "_s + QFileInfo(QString::fromUtf8(failure_.where.file_name())).fileName(),
        u"Numer linii błędu: "_s + QString::number(failure_.where.line()),
        u"Procedura programu: "_s + QString::fromUtf8(failure_.where.function_name()),
    }
        .join(u'\n');
}

void ErrorReport::say(const QString& lead, const QString& title, int seconds) const
{
    // Whoever has looked away must still learn that her work was not saved.
    warn(parent_, paragraphs({lead, failure_.detail(), unsaved_remark()}), title, unsaved_ ? 0 : seconds);
}

void ErrorReport::show() const
{
    const QString& subject = failure_.subject;
    const bool of_container = is_container(subject);
    switch (failure_.kind) {
    case Kind::busy:
        // A busy file that exists and is not the container is most likely held open elsewhere. For
        // the container, or when there is no such file, trying again in a few seconds is the
        // better advice.
        if (!of_container && QFileInfo(subject).isFile())
            return say(u"Nie mogę utworzyć pliku, prawdopodobnie już istnieje i nie jest dostępny..."_s, trouble_title,
                       4);
        return say(u"Niestety nie udało się, spróbuj ponownie za kilka sekund..."_s, u"Przykro mi..."_s, 4);
    case Kind::missing:
        // Waiting makes sense only for a container that was already in use. Without an open
        // connection there is nothing to restore, and the missing file is just named.
        if (of_container && ws_.db.is_open())
            return wait_for_container();
        return say(u"Brak pliku: "_s + subject, u"Błąd wywołania..."_s);
    case Kind::denied:
        return say(of_container ? u"Nie mogę otworzyć tabeli: [%1]"_s.arg(subject) : QString(), trouble_title);
    case Kind::read_only:
        return wait_until_writable();
    default:
        return say({}, trouble_title);
    }
}

void ErrorReport::show_as_unexpected() const
{
    const QString text = u"Error number: %1\n%2"_s.arg(QString::number(error_number(failure_.kind)), failure_.detail());
    warn(parent_, paragraphs({u"Wystąpił nieoczekiwany błąd programu."_s, unsaved_remark(), text}) + details(),
         u"Uruchom program ponownie..."_s);
}

// Asks again and again until the file can be written or the user gives up. Giving up ends the loop
// without a further message.
void ErrorReport::wait_until_writable() const
{
    const QString text = u"Error number: %1\nJeden z plików jest 'tylko do odczytu'\n"
                         "Upewnij się, czy masz pełny dostęp do plików."_s.arg(failure_.detail());
    while (ask_retry(parent_, paragraphs({text, unsaved_remark()}) + details())) {
        // The file is looked at anew after each answer, so a change of rights made meanwhile is
        // noticed.
        const QFileInfo file(failure_.subject);
        // The folder must be writable too, because SQLite puts its journal beside the database. A
        // file that doesn't exist passes if its folder is writable, as it can then be created.
        if ((file.exists() && !file.isWritable()) || !QFileInfo(file.path()).isWritable())
            continue;
        // A container that was opened for reading stays so until it is opened again.
        if (is_container(failure_.subject) && ws_.db.is_open())
            reopen_dbc(ws_);
        return tell(parent_, u"Zapis jest już możliwy - powtórz przerwaną operację."_s, u"Gotowe..."_s);
    }
}

void ErrorReport::wait_for_container() const
{
    // Both folders may lie on one share that has dropped. The connection is opened again only once every file that
    // it attaches is back, since a failed attach would close it.
    const auto is_back = [this](const QString& file, const QString& advice) {
        // The failure's detail names its file already.
        const QString lead = file == failure_.subject ? failure_.detail() : u"Nie ma pliku bazy danych: %1"_s.arg(file);
        const QString text = paragraphs({lead, unsaved_remark(), advice});
        // The file is checked before the first question, so nothing is asked about one that is
        // already back. For example, if only the shared container is missing, the data folder's
        // check passes in silence.
        while (!QFileInfo::exists(file)) {
            if (!ask_retry(parent_, text, u"Błąd wywołania..."_s))
                return false;
        }
        return true;
    };
    if (!is_back(container_file(ws_.sys_dir), u"Sprawdź połączenie z folderem danych i spróbuj ponownie."_s))
        return;
    // Which folder is the second one can be told only while the data folder is there. Its container may be missing
    // from the start, before it was ever attached.
    const QString shared = second_folder(ws_);
    // The second container is waited for if it was attached, or if this failure names it although
    // it never was. Otherwise a missing one must not hold up the return of our own.
    const bool needs_second =
        !shared.isEmpty() && (ws_.db.has_second() || QFileInfo(failure_.subject) == QFileInfo(container_file(shared)));
    if (needs_second && !is_back(container_file(shared), u"Gdy baza danych folderu wspólnego będzie na miejscu, "
                                                         "wybierz „Ponów”."_s))
        return;
    // A share that comes back, or a folder put back from a copy, holds another file than the one that was opened,
    // and the connection would go on refusing to write to it.
    reopen_dbc(ws_);
    renew_presence(ws_);
    tell(parent_, u"Baza danych jest znów dostępna - powtórz przerwaną operację."_s, u"Gotowe..."_s);
}

void ErrorReport::offer_repair() const
{
    const QString own = container_file(ws_.sys_dir);
    // SQLite does not say which of the two attached files it found damaged.
    if (QFileInfo(failure_.subject) != QFileInfo(own) || (ws_.db.has_second() && is_sound(own))) {
        // Damage is put down to the shared container if the failure names a file other than our
        // own, or if a second one is attached and our own proves sound. With no second one
        // attached, a failure that names our own file goes on to the repair without this check.
        const QString advice = u"Uszkodzona jest baza danych we wspólnym folderze %1. Naprawi ją program, którego "
                               "folderem podstawowym jest ten folder."_s.arg(second_folder(ws_));
        return warn(parent_, paragraphs({advice, unsaved_remark()}), hopeless_title);
    }

    const QString question = paragraphs({
        u"Prawdopodobnie poważne uszkodzenie jednej z tabel bazy danych - czy mam spróbować dokonać naprawy? "
        "Bez tego i tak nie da się pracować..."_s,
        join_filled({failure_.detail(), unsaved_remark()}, u"\n"),
        u"Jeśli nie masz w tej chwili wyłączności na dostęp do tej tabeli to odpowiedz 'NIE' i spróbuj ponownie, "
        "po uzyskaniu go..."_s,
    });
    // Answering no skips only the repair; P_ErrHandle still ends the program afterwards.
    if (ask(parent_, question,
            u"Wymagany wyłączny dostęp do bazy danych i zapas miejsca na dysku w celu zrobienia kopii zapasowej "
            "uszkodzonej tabeli..."_s))
        napraw();
}

// Names each table that was not read in full, with the number of rows saved, joined by commas in
// one sentence.
QString losses_text(const std::vector<TableLoss>& losses)
{
    QStringList tables;
    for (const TableLoss& loss : losses)
        tables.append(u"%1 (ocalało zapisów: %2)"_s.arg(loss.table).arg(loss.rows_saved));
    return u"Nie udało się odczytać w całości tabel: %1."_s.arg(tables.join(u", "));
}

void ErrorReport::napraw() const
{
    // The file may have vanished while the question was on the screen.
    if (!has_container(ws_.sys_dir))
        return tell(parent_, u"Brak wskazanej tabeli... Skontaktuj się z autorem programu..."_s, hopeless_title, 4);

    // The lambda limits the life of the notice, which is closed before the box with the result
    // opens. If the repair throws, the exception passes through here to P_ErrHandle, which tells
    // the user.
    const Repair repair = [&] {
        WaitNotice notice(parent_, u"C Z E K A J . . . trwa synchronizacja danych"_s);
        return repair_container(ws_, [&](const QString& text) { notice.set_text(text); });
    }();
    const QString done = u"Plik: %1 został naprawiony, kopia dostępna jest w pliku: %2"_s.arg(
        container_file(ws_.sys_dir), repair.backup);
    // A complete repair is announced for ten seconds. Lost rows are reported by a warning without
    // a time limit, so that the list can be read.
    if (repair.losses.empty())
        tell(parent_, done, u"Gotowe..."_s, 10);
    else
        warn(parent_, paragraphs({done, losses_text(repair.losses)}), u"Gotowe..."_s);
}

} // namespace

Afterwards P_ErrHandle(Workstation& ws, const std::exception& error, QWidget* parent)
{
    // This is a reference into the workstation's state, so the value set below is seen by later
    // calls, including those made while a box of this call is still open.
    bool& damage_reported = ws.remembered<DamageReported>().value;
    if (damage_reported)
        return Afterwards::carry_on;

    const auto* known = dynamic_cast<const Failure*>(&error);
    // The failure is copied, or made from the text of a foreign exception, so that the rest of the
    // function has one type to deal with.
    const Failure failure = known ? *known : Failure(Kind::other, {}, QString::fromUtf8(error.what()), {});
    const bool damaged = failure.kind == Kind::damaged && is_container(failure.subject);
    // This has to be set before the first box: timers go on running behind it, and their errors
    // would otherwise bring up more boxes.
    damage_reported = damaged;

    // parent may be destroyed while the report's boxes are open. The QPointer then becomes null,
    // and the later boxes get no dangling pointer.
    const QPointer window(parent);
    const ErrorReport report(ws, failure, parent);
    try {
        if (damaged)
            report.offer_repair();
        else if (known)
            report.show();
        else
            report.show_as_unexpected();
    } catch (const std::exception& further) {
        const QString lead = damaged ? u"Naprawa nie powiodła się, baza danych pozostała bez zmian."_s : QString();
        warn(window, paragraphs({lead, QString::fromUtf8(further.what())}), hopeless_title);
    }
    if (!damaged)
        return Afterwards::carry_on;

    // The program ends after damage whether the repair succeeded, failed or was declined.
    tell(window, u"Teraz program zostanie zamknięty - uruchom go ponownie..."_s, u"Zamykanie po awarii..."_s, 4);
    return Afterwards::end_program;
}

} // namespace hrb
