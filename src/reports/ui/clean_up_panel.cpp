/*
 * Lets the user remove old records up to a chosen day, after sending them to the head office where
 * the action requires it. The two ordinary clean-ups run in the same order: take the day, send,
 * stop unless everything went out, confirm, remove. The right-click purge skips the sending, and
 * at a head office the first button imports data instead. All removals go through remove(), which
 * shows the progress and reports a failure.
 */
#include "reports/ui/clean_up_panel.h"

#include "data/container.h"
#include "reports/clean_up.h"
#include "reports/transfer.h"
#include "reports/ui/exchange.h"
#include "reports/ui/figures.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"

namespace hrb {

namespace {

const QString others_at_work = u"Nie mogę otworzyć bazy w trybie czyszczenia - nie mogę usunąć zapisów..."_s;

} // namespace

// ch_cent is settled once, by the absence of the Zlecenia table, and fixes both the caption and
// the action of bt_cgr for the life of the panel.
CleanUpPanel::CleanUpPanel(Workstation& ws) : ws_(ws), ch_cent(!ws.db.exists<Zlecenia>())
{
    Row{with_tip(pole_data, u"Dzień, do którego usuwane są zapisy"_s), bt_cgr, bt_cs}.attach_to(this, 0);
    // Even while hidden the field supplies the day for the clean-ups. It starts with the date on
    // which the panel was built.
    set_visible(false, {pole_data});
    show_rights();

    on_click(bt_cgr, [this] { ch_cent ? import_and_end() : clean_up_schedule(); });
    on_click(bt_cs, [this] { clean_up_system(); });
    on_right_click(bt_cs, u"pokazuje datę; kolejny usuwa wszystko sprzed tej daty"_s, [this] { purge(); });
    ws.user.watch(this, [this] { show_rights(); });
}

void CleanUpPanel::showEvent(QShowEvent*)
{
    // The watch on the user does not cover the transfer mode, so the rights are worked out again
    // at each showing.
    show_rights();
}

bool CleanUpPanel::may_clean_system() const
{
    return ws_.transfer.trans_typ == transfer_mode::branch &&
           ws_.user->has(Right::administrator, Right::manager, Right::sales);
}

void CleanUpPanel::show_rights()
{
    set_visible(may_clean_system(), {bt_cs});
    set_editable(may_clean_system(), {pole_data});
}

std::optional<QDate> CleanUpPanel::chosen_day()
{
    if (pole_data->value().isValid())
        return pole_data->value();
    tell_no_go(this, u"Podaj poprawną datę..."_s);
    pole_data->setFocus();
    return std::nullopt;
}

void CleanUpPanel::clean_up_system()
{
    // Without the rights this ends silently; with them, chosen_day() has already told the user
    // about a bad date.
    const auto day = may_clean_system() ? chosen_day() : std::nullopt;
    if (!day)
        return;
    const QString scope = transfer_kind::bookings + transfer_kind::turnover + transfer_kind::cash;
    // The answer lists the kinds that were sent, so anything but the full scope means some records
    // have no copy at the head office and must not be removed. The title shows both strings,
    // wanted first.
    if (const QString sent = send_to_head_office(this, ws_, scope); sent != scope)
        return tell_no_go(this, u"Nie udał się transfer danych - nie mogę usunąć zapisów..."_s,
                          u"[%1/%2] - "_s.arg(scope, sent));
    confirm_and_remove(
        u"Czy rzeczywiście mam usunąć z systemu niepotrzebne, archiwalne zapisy do dnia: %1?"_s.arg(dtoc(*day)),
        u"Porządkowanie systemu"_s, clean_system, *day);
}

void CleanUpPanel::clean_up_schedule()
{
    const auto day = chosen_day();
    if (!day)
        return;
    if (send_to_head_office(this, ws_, transfer_kind::bookings) != transfer_kind::bookings)
        return tell_no_go(this, u"Nie udał się transfer danych grafika - nie mogę usunąć zapisów..."_s);
    // The question names the first day that is kept, derived from the chosen day, while
    // clean_schedule receives the chosen day itself.
    confirm_and_remove(
        u"Czy rzeczywiście mam usunąć z grafika wpisy do dnia: %1?"_s.arg(dtoc(first_kept_booking_day(*day))),
        u"Porządkowanie grafika"_s, clean_schedule, *day);
}

void CleanUpPanel::purge()
{
    if (!may_clean_system())
        return;
    // The first right click only reveals the date, so that the user sees it before a second click
    // can delete anything.
    if (pole_data->isHidden())
        return pole_data->show();
    const auto day = chosen_day();
    if (!day)
        return;
    const QString question = u"Czy rzeczywiscie chcesz usunąć wszystkie zlecenia otwarte przed dniem: "_s + dtoc(*day);
    if (ask(this, question, u"Na pewno"_s, {.default_no = true}) && remove(purge_before, *day))
        ws_.navigator->open(this, go::EndOfWork{});
}

void CleanUpPanel::import_and_end()
{
    imp_centralny(this, ws_);
    request_reindex(ws_);
    ws_.navigator->open(this, go::EndOfWork{});
}

void CleanUpPanel::confirm_and_remove(const QString& question, const QString& title, Removal removal, QDate day)
{
    // Checked before the question, so nobody confirms a removal that cannot start. It may still
    // fail afterwards, and remove() then gives the same message.
    if (!can_clean_up(ws_))
        tell_no_go(this, others_at_work);
    else if (ask(this, question, title, {.default_no = true}) && remove(removal, day))
        tell(this, u"Gotowe..."_s, u"..."_s, 4);
}

bool CleanUpPanel::remove(Removal removal, QDate day)
{
    // The notice lives as long as the if statement, so it outlasts the bar that refers to it and
    // is gone before the failure message appears.
    if (WaitNotice notice(this, u"Czekaj chwilę..."_s); removal(ws_, day, bar_of(notice)))
        return true;
    tell_no_go(this, others_at_work);
    return false;
}

} // namespace hrb
