#include "shell/ui/router.h"

#include "cashdocs/ui/series_list.h"
#include "cashdocs/ui/voucher_picker.h"
#include "shell/ui/modules.h"
#include "shell/ui/salon_window.h"

namespace hrb {

Router::Router(Workstation& ws, Modules& modules, Action quit) : ws_(ws), modules_(modules), quit_(std::move(quit)) {}

void Router::open(QWidget* parent, const Destination& destination)
{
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

void Router::go_to(QWidget* parent, go::ToSalonPage request)
{
    if (Salon* salon = modules_.open_salon(parent))
        salon->show_page(request.page);
}

void Router::go_to(QWidget*, const go::PickService&)
{
    // TODO(wire): get_usl, pick-only
}

void Router::go_to(QWidget* parent, go::OrderOnDesk request)
{
    if (Salon* salon = modules_.open_salon(parent))
        salon->show_order(request.zlecenie);
}

void Router::go_to(QWidget*, go::OrderDetails)
{
    // TODO(wire): pok_det
}

void Router::go_to(QWidget* parent, go::ClientVouchers request)
{
    pok_bon(parent, ws_, request.klient, VoucherMode::one);
}

void Router::go_to(QWidget* parent, go::ClientSeries request)
{
    old_ser(parent, ws_, request.klient);
}

void Router::go_to(QWidget*, go::DayBoard)
{
    // TODO(wire): rob_rezerw
}

} // namespace hrb
