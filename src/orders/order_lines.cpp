/*
 * Adds goods and materials to an open order, times its services and takes lines off. Changes to an
 * existing line go through `change_line`, which finds the line and its order, runs the given step
 * and then revalues the order, all in one transaction. `add_item_line` checks the item, the stock,
 * the VAT rate and the order before `append_material_line` writes anything. Stock is reserved when
 * a material line is appended and released by `take_off`, so the two must stay paired.
 */
#include "orders/order_lines.h"

#include "catalogue/items.h"
#include "catalogue/stock.h"
#include "common/numbering.h"
#include "orders/order.h"

namespace hrb {

namespace {

template <class Line>
bool change_line(Workstation& ws, Recno recno, const std::function<void(const Zlecenia&, Line&)>& change)
{
    Transaction transaction(ws.db);
    auto line = ws.db.at<Line>(recno);
    const auto order = line ? find_open_order(ws.db, line->zlecenie) : std::nullopt;
    // The number alone may lead to another order that holds the same one; the registration time
    // shows whether the line really belongs to it.
    if (!order || order->time_rej != line->time_rej)
        return false;

    change(*order, *line);
    // The value is read from the stored lines, so `change` must have written or removed its rows
    // by now.
    revalue_order(ws, order->zlecenie);
    transaction.commit();
    return true;
}

// Removing the row alone would leave its quantity reserved with no line to give it back.
void take_off(Database& db, const ZlcPart& line)
{
    release_stock(db, line);
    db.remove(line);
}

Decimal minutes_between(Moment from, Moment to)
{
    return Decimal(from.seconds_to(to)) / 60;
}

} // namespace

ItemAdding add_item_line(Workstation& ws, int zlecenie, const TakenItem& taken)
{
    if (taken.pracownik == 0)
        return ItemAdding::no_employee;

    Transaction transaction(ws.db);
    const auto item = taken.indeks == 0 ? std::nullopt : find_item(ws.db, taken.indeks);
    // Rounded before the checks, so that they judge the quantity that will be stored. A quantity
    // of 0.0004 becomes 0 and is refused as `no_item`, as is a negative one.
    const Decimal ilosc1 = taken.ilosc1.rounded(3);
    if (!item || ilosc1 <= 0)
        return ItemAdding::no_item;
    // Read inside the transaction that also makes the reservation. The whole available quantity
    // may be taken, as only more than `stan_dp` is refused.
    const StockLevel stock = stock_level(ws, *item, taken.magazyn);
    if (ilosc1 > stock.stan_dp)
        return ItemAdding::not_in_stock;
    if (!ws.vat().allows(item->vat))
        return ItemAdding::bad_vat;
    const auto order = find_open_order(ws.db, zlecenie);
    if (!order)
        return ItemAdding::no_order;

    append_material_line(ws, *order,
                         {.pracownik = taken.pracownik,
                          .indeks = item->indeks,
                          .nazwa = item->nazwa,
                          .cenab = taken.cenab,
                          .rabat = taken.rabat,
                          .vat = item->vat,
                          .cenaz = stock.cost,
                          .ilosc1 = ilosc1,
                          .ilosc2 = taken.ilosc2,
                          .magazyn = taken.magazyn,
                          .stat_tm = item->stat_tm,
                          .time_zap = ws.clock.now()});
    revalue_order(ws, zlecenie);
    transaction.commit();
    return ItemAdding::added;
}

void append_material_line(Workstation& ws, const Zlecenia& order, ZlcPart line)
{
    line.time_rej = order.time_rej;
    line.zlecenie = order.zlecenie;
    line.pozycja = f_npoz(ws.db, OrderLines::goods_and_materials, order.time_rej, order.zlecenie);
    line.czas_op = ws.clock.now();
    line.user_zap = ws.user->has_user;
    line.prac_zap = ws.user->has_prac;
    // What is reserved must be what the stored line will give back.
    line.ilosc1 = line.ilosc1.rounded(3);
    // The reservation is made from the row that the append returned, not from the argument.
    reserve_stock(ws.db, ws.db.app_bl(line));
}

bool start_service(Workstation& ws, Recno recno)
{
    return change_line<ZlcOper>(ws, recno, [&](const Zlecenia&, ZlcOper& line) {
        // A second start changes nothing but still returns true: the result says that the line and
        // its open order were found, not that the clock was started. `stop_service` answers in the
        // same way.
        if (line.czas_rstar.is_empty())
            line.czas_rstar = ws.clock.now();
        ws.db.update(line);
    });
}

bool stop_service(Workstation& ws, Recno recno)
{
    return change_line<ZlcOper>(ws, recno, [&](const Zlecenia&, ZlcOper& line) {
        if (!line.czas_rstar.is_empty() && line.czas_rstop.is_empty())
            line.czas_rstop = ws.clock.now();
        ws.db.update(line);
    });
}

bool delete_service_line(Workstation& ws, Recno recno)
{
    return change_line<ZlcOper>(ws, recno, [&](const Zlecenia& order, const ZlcOper& line) {
        ws.db.remove(line);
        for (const ZlcPart& material : material_lines(ws.db, order))
            if (material.poz_usl > 0 && material.poz_usl == line.pozycja)
                take_off(ws.db, material);
    });
}

bool delete_material_line(Workstation& ws, Recno recno)
{
    return change_line<ZlcPart>(ws, recno, [&](const Zlecenia&, const ZlcPart& line) { take_off(ws.db, line); });
}

int service_minutes(const ZlcOper& line, Moment now)
{
    if (line.czas_rstar.is_empty())
        return 0;
    return minutes_between(line.czas_rstar, line.czas_rstop.is_empty() ? now : line.czas_rstop).to_int();
}

Decimal order_minutes(const Zlecenia& order, Moment now)
{
    // Hours, minutes and seconds are read at positions 0, 3 and 6, as in "09:30:00". From then
    // until 10:15:30 on the same day is 2730 seconds, which gives 45.5 minutes.
    const auto part = [&](int position) { return val(order.godz.mid(position, 2)).to_int(); };
    const QTime time(part(0), part(3), part(6));
    if (!order.data.isValid() || !time.isValid() || is_blank(order.godz))
        return 0;
    return minutes_between(Moment(order.data, time), now).rounded(1);
}

// Adds up the lines' own planned times; the `czas_plan` of the order's header is not included.
int planned_minutes(const std::vector<ZlcOper>& lines)
{
    int minutes = 0;
    for (const ZlcOper& line : lines)
        minutes += line.czas_plan;
    return minutes;
}

} // namespace hrb
