/*
 * Takes a window's request to go somewhere and makes the call that serves it, so that the asking
 * window need not know the other one. `open` unpacks the `Destination`, and the type of the
 * request selects the `go_to` overload. Modules and salon pages are reached through `modules_`,
 * pickers and reports directly with `ws_`.
 */
#include "shell/ui/router.h"

#include "cashdocs/ui/series_list.h"
#include "cashdocs/ui/voucher_picker.h"
#include "orders/ui/order_details.h"
#include "orders/ui/service_picker.h"
#include "reports/ui/day_report.h"
#include "reports/ui/transfer_options.h"
#include "schedule/ui/day_board.h"
#include "shell/ui/modules.h"
#include "shell/ui/salon_window.h"

namespace hrb {

Router::Router(Workstation& ws, Modules& modules, Action quit) : ws_(ws), modules_(modules), quit_(std::move(quit)) {}

void Router::open(QWidget* parent, const Destination& destination)
{
    // The overload is chosen at compile time: a kind of request that no `go_to` accepts does not
    // compile.
    std::visit([&](const auto& request) { go_to(parent, request); }, destination);
}

void Router::go_to(QWidget*, go::EndOfWork)
{
    quit_();
}

void Router::go_to(QWidget* parent, go::SalonModule)
{
    modules_.main_salon(parent);
}

void Router::go_to(QWidget* parent, go::CashModule)
{
    modules_.main_kasa(parent);
}

void Router::go_to(QWidget* parent, go::TransferOptions)
{
    trans_opc(parent, ws_);
}

void Router::go_to(QWidget* parent, go::ToSalonPage request)
{
    // Null when the version gate or the login stopped the opening; the request is then dropped.
    if (Salon* salon = modules_.open_salon(parent))
        salon->show_page(request.page);
}

void Router::go_to(QWidget* parent, const go::PickService& request)
{
    // `chosen` is called only after a choice; leaving the picker without one tells the asking
    // window nothing.
    if (const auto service = pick_service(parent, ws_))
        request.chosen(service->kod);
}

void Router::go_to(QWidget* parent, const go::PickSeries& request)
{
    if (const auto series = pick_series_service(parent, ws_, request.klient))
        request.chosen(series->service.kod, series->glob_ilosc);
}

void Router::go_to(QWidget* parent, go::DayReport request)
{
    rap_day(parent, ws_, request.day, request.on_screen ? ReportOutput::screen : ReportOutput::printer);
}

void Router::go_to(QWidget* parent, go::OrderOnDesk request)
{
    // With the salon closed, this may first ask for a login, as `open_salon` does.
    if (Salon* salon = modules_.open_salon(parent))
        salon->show_order(request.zlecenie);
}

void Router::go_to(QWidget* parent, go::OrderDetails request)
{
    // Like the requests below, this does not go through `modules_`, so it starts no module.
    pok_det(parent, ws_, request.zlecenie);
}

void Router::go_to(QWidget* parent, go::ClientVouchers request)
{
    pok_bon(parent, ws_, request.klient, VoucherMode::one);
}

void Router::go_to(QWidget* parent, go::ClientSeries request)
{
    old_ser(parent, ws_, request.klient);
}

void Router::go_to(QWidget* parent, go::DayBoard request)
{
    rob_rezerw(parent, ws_, request.day);
}

} // namespace hrb
