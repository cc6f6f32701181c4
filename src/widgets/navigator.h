#pragma once

#include <QDate>

#include <functional>
#include <variant>

class QWidget;

namespace hrb {

/// The pages of the salon window, in the order of their tabs.
enum class SalonPage { calendar, order_desk, clients, warehouse, staff, services, order_archive, reports };

/// The places that a window can ask for. A new one is a struct here, its name in `Destination`, and a `go_to` in
/// shell/ui/router.cpp, which does not compile without it.
namespace go {

/// The end of the program: every window closes and the user is signed out.
struct EndOfWork {};

/// The salon window, after a login unless it is open already.
struct SalonModule {};

/// The cash desk window, after a login unless it is open already.
struct CashModule {};

/// A page of the salon window.
struct ToSalonPage {
    SalonPage page;
};

/// The order desk page with an open order on it.
struct OrderOnDesk {
    int zlecenie = 0;
};

/// The service picker, only to look a service up. `chosen` is told its code, unless none was chosen.
struct PickService {
    std::function<void(const QString& kod)> chosen;
};

/// The service picker, to sell the client a series. `chosen` is not called when the user gives up.
struct PickSeries {
    int klient = 0;
    std::function<void(const QString& kod, int treatments)> chosen;
};

/// The report of the orders closed on a day.
struct DayReport {
    QDate day;
    bool on_screen = false;
};

/// The booking board of a day.
struct DayBoard {
    QDate day;
};

/// A client's gift vouchers that still hold money.
struct ClientVouchers {
    int klient = 0;
};

/// A client's prepaid series.
struct ClientSeries {
    int klient = 0;
};

/// An order's treatment details and photos.
struct OrderDetails {
    int zlecenie = 0;
};

/// The settings of the exchange with the head office.
struct TransferOptions {};

} // namespace go

// clang-format off
using Destination = std::variant<
    go::EndOfWork,
    go::SalonModule,
    go::CashModule,
    go::TransferOptions,
    go::ToSalonPage,
    go::PickService,
    go::PickSeries,
    go::DayReport,
    go::OrderOnDesk,
    go::OrderDetails,
    go::ClientVouchers,
    go::ClientSeries,
    go::DayBoard>;
// clang-format on

/// How a window opens one of a later folder, which it cannot include: `ws.navigator->open(this, go::DayBoard{day})`.
class Navigator {
public:
    virtual ~Navigator() = default;

    /// Returns at once from a modeless window, and from a modal one when it has closed.
    virtual void open(QWidget* parent, const Destination& destination) = 0;
};

} // namespace hrb
