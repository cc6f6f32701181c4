/*
 * Turns a request to go somewhere into a window: callers hand `open` a `Destination` and a parent
 * widget, and a private `go_to` overload stands for each kind of request, told apart by argument
 * type alone. The workstation and the modules are held by reference, so both must outlive the
 * router, while the quit action is its own member.
 */
#pragma once

#include "widgets/events.h"
#include "widgets/navigator.h"

namespace hrb {

class Modules;
class Workstation;

/// The program's navigator: it knows every folder's windows.
class Router : public Navigator {
public:
    Router(Workstation& ws, Modules& modules, Action quit);

    void open(QWidget* parent, const Destination& destination) override;

private:
    void go_to(QWidget* parent, go::EndOfWork);
    void go_to(QWidget* parent, go::SalonModule);
    void go_to(QWidget* parent, go::CashModule);
    void go_to(QWidget* parent, go::TransferOptions);
    void go_to(QWidget* parent, go::ToSalonPage request);
    void go_to(QWidget* parent, const go::PickService& request);
    void go_to(QWidget* parent, const go::PickSeries& request);
    void go_to(QWidget* parent, go::DayReport request);
    void go_to(QWidget* parent, go::OrderOnDesk request);
    void go_to(QWidget* parent, go::OrderDetails request);
    void go_to(QWidget* parent, go::ClientVouchers request);
    void go_to(QWidget* parent, go::ClientSeries request);
    void go_to(QWidget* parent, go::DayBoard request);

    Workstation& ws_;
    Modules& modules_;
    Action quit_;
};

} // namespace hrb
