/*
 * Sends data to the head office by way of an outside program and learns the outcome from the
 * `TRANSFER` table. `trans_obr` checks for obstacles, picks an unused stamp, rebuilds the turnover
 * analysis if it is in the scope, logs a row for each kind and only then starts the program. A
 * kind counts as sent when its row under that stamp has become "OK". The settings functions at the
 * end convert the password between its stored and its clear form.
 */
#include "reports/transfer.h"

#include "data/secrets.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "reports/turnover_analysis.h"

#include <QDir>

namespace hrb {

namespace {

/// `TRANSFER.stat_trn`
const QString not_sent = u"ER"_s;
const QString confirmed = u"OK"_s;

std::optional<QString> password_of(const Workstation& ws)
{
    return reveal(ws.transfer.trans_haslo, ws.sys_dir);
}

QStringList kinds_of(const QString& zakr)
{
    QStringList kinds{transfer_kind::bookings, transfer_kind::turnover, transfer_kind::cash,
                      transfer_kind::contractors};
    // The result keeps the order of the list above, whatever the order in the scope: both "OBRSCH"
    // and "SCHOBR" give bookings, then turnover. Unknown text in the scope is ignored.
    kinds.removeIf([&](const QString& kind) { return !zakr.contains(kind); });
    return kinds;
}

void log_run(Database& db, const QStringList& kinds, Moment run)
{
    Transaction transaction(db);
    // The rows start as "ER", so a run that breaks off reads as not sent without anybody having to
    // record the failure.
    for (const QString& kind : kinds)
        db.app_bl(Transfer{.time_rej = run, .stamp_rej = ttoc_key(run), .typ_trn = kind, .stat_trn = not_sent});
    transaction.commit();
}

/// The stamp is all that tells runs apart: with that of an earlier run, its "OK" would pass for this one's.
Moment unused_moment(Workstation& ws)
{
    Moment run = ws.clock.now();
    while (ws.db.find(&Transfer::stamp_rej, ttoc_key(run)))
        run = run.plus_seconds(1);
    return run;
}

bool is_confirmed(Database& db, const QString& kind, Moment run)
{
    const auto row = db.first<Transfer>(by_tag(tags::transfer, {"typ_trn = ? AND stamp_rej = ?", kind, ttoc_key(run)}));
    return row && row->stat_trn == confirmed;
}

} // namespace

QString transfer_program(const Workstation& ws)
{
    const QString folder = ws.transfer.trans_pth.trimmed();
    const QString name = program_file(u"hrb_transfer"_s);
    // A relative folder is taken from `sys_dir`, not from the current directory of the process; an
    // absolute one stays as it is.
    return folder.isEmpty() ? name : QDir::toNativeSeparators(QDir(ws.sys_dir).absoluteFilePath(path_in(folder, name)));
}

std::optional<TransferObstacle> transfer_obstacle(const Workstation& ws, const QString& mode)
{
    // The order of the checks decides which obstacle is reported when there are several: a
    // switched off exchange hides a missing program, and that hides a lost password.
    if (ws.transfer.trans_typ != mode)
        return TransferObstacle::switched_off;
    // Without a folder the bare name would start whatever somebody has left in the shared data folder.
    if (is_blank(ws.transfer.trans_pth) || !QFileInfo(transfer_program(ws)).isFile())
        return TransferObstacle::no_program;
    if (!password_of(ws))
        return TransferObstacle::password_lost;
    return std::nullopt;
}

bool run_transfer_program(Workstation& ws, const QString& zakr, Moment run)
{
    // The transfer program reads and writes the container itself, for as long as the sending takes.
    ws.db.let_go_for_a_wait();
    const TransferSettings& settings = ws.transfer;
    // The program gets these by position, so a setting that is empty must still take its place in
    // the list.
    const QStringList arguments{
        settings.trans_serwer.trimmed(),
        settings.trans_baza.trimmed(),
        settings.trans_user.trimmed(),
        password_of(ws).value_or(QString()).trimmed(),
        QString::number(settings.trans_nr),
        ws.sys_dir,
        settings.trans_typ.left(1),
        zakr,
        ttoc_key(run),
        QString::number(settings.trans_ile),
    };
    try {
        return ws.desktop->run(transfer_program(ws), arguments, ws.sys_dir).succeeded();
    } catch (const Failure&) {
        return false;
    }
}

TransferResult trans_obr(Workstation& ws, const QString& zakr, const Tally& analysed,
                         const std::function<void()>& on_sending)
{
    if (const auto obstacle = transfer_obstacle(ws, transfer_mode::branch))
        return {.obstacle = obstacle};

    const Moment run = unused_moment(ws);
    const QStringList kinds = kinds_of(zakr);
    // This comes before the log, so that a run given up for want of an analysis leaves no rows
    // behind. Without turnover in the scope the analysis is not touched.
    if (kinds.contains(transfer_kind::turnover) && !anal_obr(ws, ws.transfer.trans_ile, analysed))
        return {.obstacle = TransferObstacle::no_analysis};
    log_run(ws.db, kinds, run);

    on_sending();
    // Only the log counts: a program that fails halfway has still sent what it confirmed.
    run_transfer_program(ws, zakr, run);
    TransferResult result;
    // With "SCHOBROPK" asked for and only the turnover left unconfirmed, `sent` becomes "SCHOPK".
    for (const QString& kind : kinds)
        if (is_confirmed(ws.db, kind, run))
            result.sent += kind;
    return result;
}

TransferSettings editable_transfer_settings(const Workstation& ws)
{
    TransferSettings settings = ws.transfer;
    settings.trans_haslo = password_of(ws).value_or(QString());
    return settings;
}

void save_transfer_settings(Workstation& ws, TransferSettings edited)
{
    edited.trans_haslo = protect(edited.trans_haslo, ws.sys_dir);
    ws.save(ws.transfer, std::move(edited));
}

} // namespace hrb
