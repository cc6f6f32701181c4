#include "orders/desk_view.h"

#include "orders/order.h"

namespace hrb {

int DeskView::likely_performer() const
{
    if (!materials.empty())
        return materials.front().pracownik;
    return services.empty() ? order.pracownik : services.front().pracownik;
}

DeskView read_desk_view(Database& db, int zlecenie)
{
    const auto order = find_open_order(db, zlecenie);
    if (!order)
        return {};
    return {*order, service_lines(db, *order), material_lines(db, *order)};
}

DeskView revalued_desk_view(Workstation& ws, int zlecenie)
{
    DeskView view = read_desk_view(ws.db, zlecenie);
    // Looking at an order must not hold up the other workstations unless there is something to write.
    if (view.order.wartosc == order_value(view.services, view.materials, ws.desk.std_dkl).rounded(2))
        return view;
    revalue_order(ws, zlecenie);
    return read_desk_view(ws.db, zlecenie);
}

} // namespace hrb
