/*
 * Runs the exchange with the head office from the user's side: it shows wait notices during the
 * work and turns obstacles and results into messages. Sending passes through export_with_notice
 * and explain, and importing checks for obstacles, asks, and then fetches. The two helpers with a
 * notice are separate functions so that the notice is closed on return, before a message box
 * opens.
 */
#include "reports/ui/exchange.h"

#include "reports/head_office_import.h"
#include "reports/transfer.h"
#include "reports/ui/figures.h"
#include "widgets/boxes.h"

namespace hrb {

namespace {

// A transfer that is switched off is passed over in silence. The text for a missing program comes
// from the caller, since sending names the program and importing does not.
void explain(QWidget* parent, TransferObstacle obstacle, const QString& no_program)
{
    switch (obstacle) {
    case TransferObstacle::switched_off:
        break;
    case TransferObstacle::no_program:
        tell_no_go(parent, no_program);
        break;
    case TransferObstacle::password_lost:
        tell_no_go(parent, u"Nie mogę odczytać hasła do serwera - wpisz je ponownie w parametrach transferu..."_s);
        break;
    case TransferObstacle::no_analysis:
        tell_no_go(parent, u"Brak dostępu do bazy obrotów..."_s);
        tell_no_go(parent, u"Nie mogę wykonać analizy obrotu..."_s);
        break;
    }
}

TransferResult export_with_notice(QWidget* parent, Workstation& ws, const QString& zakr)
{
    // Optional because the first stage may be absent: only a scope with turnover needs the
    // analysis and its progress bar. When the transfer itself begins, the callback's emplace()
    // destroys the analysis notice before it builds the next one, so the two are never shown
    // together.
    std::optional<WaitNotice> notice;
    if (zakr.contains(transfer_kind::turnover))
        notice.emplace(parent, u"Analiza obrotu... czekaj... "_s);
    return trans_obr(ws, zakr, notice ? bar_of(*notice) : no_tally,
                     [&] { notice.emplace(parent, u"Transfer danych... czekaj... "_s); });
}

ImportResult import_with_notice(QWidget* parent, Workstation& ws)
{
    WaitNotice notice(parent, u"Import danych oddziału... czekaj... "_s);
    return import_branch_data(ws, bar_of(notice));
}

} // namespace

void tell_no_go(QWidget* parent, const QString& text, const QString& title_prefix)
{
    warn(parent, text, title_prefix + u"Nic z tego..."_s, 4);
}

QString send_to_head_office(QWidget* parent, Workstation& ws, const QString& zakr)
{
    const TransferResult result = export_with_notice(parent, ws, zakr);
    if (result.obstacle)
        explain(parent, *result.obstacle, u"Brak programu komunikacyjnego: "_s + transfer_program(ws));
    return result.text();
}

void send_contractors(QWidget* parent, Workstation& ws)
{
    // If an obstacle stopped the sending, its own message has been shown by now, and the general
    // warning below follows it.
    const QString result = send_to_head_office(parent, ws, transfer_kind::contractors);
    const QString title = u"Wykonano: "_s + result;
    if (result == transfer_kind::contractors)
        tell(parent, u"Gotowe..."_s, title, 10);
    else
        warn(parent, u"Nie udał się transfer danych..."_s, title, 10);
}

void imp_centralny(QWidget* parent, Workstation& ws)
{
    // Tested before the question, so the user is not asked to agree to an import that cannot
    // start.
    if (const auto obstacle = transfer_obstacle(ws, transfer_mode::head_office))
        return explain(parent, *obstacle, u"Brak programu komunikacyjnego..."_s);
    if (!ask(parent, u"Czy rzeczywiście chcesz pobrać dane z serwera?"_s, u"..."_s))
        return;

    const ImportResult result = import_with_notice(parent, ws);
    // Either failure asks for the whole import to be repeated; other results end without a
    // message.
    if (result == ImportResult::no_bookings)
        tell_no_go(parent, u"Musisz powtórzyć import, nie mogę wczytać grafika..."_s);
    else if (result == ImportResult::no_contractors)
        tell_no_go(parent, u"Musisz powtórzyć import, nie mogę wczytać kontrahentów..."_s);
}

} // namespace hrb
