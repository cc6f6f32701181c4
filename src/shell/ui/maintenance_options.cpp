/*
 * Carries out the maintenance options: rebuilding indexes, checking structures, and cleaning up
 * after a crash. CHECK_SYS refuses while a module is open, and otherwise has carry_out take
 * exclusive use of the data folder and run the chosen option. Each step hands back an Outcome,
 * where an empty one means success; that ends the program, while a Setback is shown and lets it go
 * on.
 */
#include "shell/ui/maintenance_options.h"

#include "data/container.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "data/workstation.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

#include <QDir>

namespace hrb {

namespace {

/// Why an option was not carried through.
struct Setback {
    QString text;
    QString title;
};

using Outcome = std::optional<Setback>;

const QString unavailable_title = u"Operacja niedostępna"_s;

Outcome rebuild_indexes(Workstation& ws, const Progress& progress)
{
    if (!has_container(ws.sys_dir))
        return Setback{u"Skorzystaj z opcji 'weryfikacja struktur"_s, u"Ta opcja nie wystarczy"_s};

    const QString advice = u"Skorzystaj z opcji 'weryfikacja struktur'"_s;
    // Declared outside the lambda, so that the connection opened there is still open for reindex.
    Connection container;
    if (!meets_no_damage([&] { open_container(container, ws.sys_dir); }))
        return Setback{advice, u"Ta opcja niestety nie wystarczy - 2"_s};

    // The flag tells apart two ways to fall short: damage met on the way, and a reindex that ran
    // to its end but returned false. Both lead to the same advice.
    bool complete = false;
    if (!meets_no_damage([&] { complete = reindex(container, progress); }) || !complete)
        return Setback{advice, u"Ta opcja niestety nie wystarczyła"_s};
    return std::nullopt;
}

// Makes one line for each table that failed, under a common heading; an empty list counts as
// success.
Outcome outcome_of(const std::vector<Failure>& unconverted)
{
    if (unconverted.empty())
        return std::nullopt;
    QStringList lines{u"Tych tabel nie udało się przekształcić i pozostały bez zmian:"_s};
    for (const Failure& failure : unconverted)
        lines.append(failure.subject + u": "_s + failure.detail());
    return Setback{lines.join(u'\n'), u"Są problemy..."_s};
}

// Index files go first, then the container is created, and its structures are verified through a
// connection of their own.
Outcome check_structures(Workstation& ws, const Progress& progress)
{
    // The list of names is complete before the first file is removed, and takes in only files
    // directly in the data folder.
    for (QDir folder(ws.sys_dir); const QString& index_file : folder.entryList({u"*.idx"_s}, QDir::Files))
        folder.remove(index_file);
    create_container(ws, progress);

    Connection container;
    open_container(container, ws.sys_dir);
    const std::vector<Failure> unconverted = verify_structures(container, progress);
    // The version is recorded only when every table was converted. With one table left over, the
    // others stay converted but the version is not written.
    if (unconverted.empty())
        record_version(ws);
    return outcome_of(unconverted);
}

// Packs the data before verifying the structures. Unlike the structure check, it doesn't record
// the version.
Outcome clean_up(Workstation& ws, const Progress& progress)
{
    Connection container;
    open_container(container, ws.sys_dir);
    pack_dat(container, progress);
    return outcome_of(verify_structures(container, progress));
}

/// Exclusive use and the wait notice end here, before any box waits for a person.
Outcome carry_out(Workstation& ws, QWidget* parent, Upkeep option)
{
    // Before the lock, whose file would stay in another program's folder, and before "Struktura" deletes its *.idx
    // files.
    refuse_foreign_container(ws.sys_dir);
    // Held until the function returns. Locals go in reverse order, so the option's connection and
    // the notice are gone before exclusive use is given up.
    const ExclusiveUse alone(ws, ExclusiveUse::Of::data_folder);
    if (!alone)
        return Setback{u"Z bazy danych korzysta inne stanowisko. Pozamykaj tam okna programu i spróbuj ponownie..."_s,
                       unavailable_title};

    WaitNotice notice(parent, u"Kontrola bazy danych - czekaj..."_s);
    const Progress progress = [&](const QString& text) { notice.set_text(text); };
    switch (option) {
    case Upkeep::index_files:
        return rebuild_indexes(ws, progress);
    case Upkeep::structures:
        return check_structures(ws, progress);
    case Upkeep::after_crash:
        return clean_up(ws, progress);
    }
    Q_UNREACHABLE();
}

} // namespace

Afterwards CHECK_SYS(Workstation& ws, QWidget* parent, Upkeep rdz, bool module_open)
{
    // With a module open, carry_out isn't called at all, so neither the lock nor the data folder
    // is touched.
    const Outcome setback =
        module_open
            ? Setback{u"Pozamykaj najpierw aktywne okna programu a potem spróbuj ponownie..."_s, unavailable_title}
            : carry_out(ws, parent, rdz);
    if (setback) {
        // A setback doesn't mean that nothing was changed: tables that were converted before or
        // after a failed one stay so.
        warn(parent, setback->text, setback->title);
        return Afterwards::carry_on;
    }
    tell(parent, u"Operacja zakończona, uruchom program ponownie..."_s, u"Gotowe..."_s, 4);
    return Afterwards::end_program;
}

} // namespace hrb
