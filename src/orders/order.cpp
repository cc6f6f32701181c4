/*
 * Opens, corrects, values and deletes work orders, and finds them and their lines. `zap_zlec`
 * leads to `create_order` or `correct_order`, which share `put_header` for the typed fields. Each
 * change to an existing order starts with `find_open_order` inside its transaction, so an order
 * closed or deleted meanwhile is left alone. The value is worked out from the stored lines, which
 * must therefore be written before `revalue_order` runs.
 */
#include "orders/order.h"

namespace hrb {

namespace {

void put_header(const Workstation& ws, const OrderHeader& header, Zlecenia& order)
{
    // The date comes first because `rok` and `miesiac` are taken from it, also when an empty date
    // has become today.
    order.data = header.data.isValid() ? header.data : ws.clock.today();
    order.rok = order.data.year();
    order.miesiac = order.data.month();
    order.godz = header.godz;
    order.pracownik = header.pracownik;
    order.klient = header.klient;
    order.kln_opis = header.kln_opis;
    order.info = header.info;
    order.zalecenia = header.zalecenia;
    order.czas_plan = header.czas_plan;
    order.user_upd = ws.user->has_user;
}

bool correct_order(Workstation& ws, int zlecenie, const OrderHeader& header)
{
    Transaction transaction(ws.db);
    auto order = find_open_order(ws.db, zlecenie);
    if (!order)
        return false;

    put_header(ws, header, *order);
    order->prac_upd = ws.user->has_prac;
    order->time_upd = ws.clock.now();
    ws.db.update(*order);
    transaction.commit();
    // Set only after the commit, so a correction that was refused leaves the remembered employee
    // unchanged.
    ws.glob_dysp = header.pracownik;
    return true;
}

// A line belongs to an order by registration time and number together, so two orders that share a
// number keep their lines apart. `recno` settles the order of lines with equal positions.
Sql lines_of(const Zlecenia& order)
{
    return {"WHERE time_rej = ? AND zlecenie = ? ORDER BY pozycja, recno", order.time_rej, order.zlecenie};
}

void cancel_bookings(Workstation& ws, const Zlecenia& order)
{
    ws.db.execute({"UPDATE SCHEDUL SET time_sks = ?, user_sks = ?, typ_sks = ? WHERE zlecenie = ?", ws.clock.now(),
                   ws.user->has_user, cancellation::order_deleted, order.zlecenie});
}

} // namespace

OrderHeader header_of(const Zlecenia& order)
{
    return {.data = order.data,
            .godz = order.godz,
            .pracownik = order.pracownik,
            .klient = order.klient,
            .kln_opis = order.kln_opis,
            .info = order.info,
            .zalecenia = order.zalecenia,
            .czas_plan = order.czas_plan};
}

Zlecenia create_order(Workstation& ws, const OrderHeader& header)
{
    Zlecenia order;
    put_header(ws, header, order);
    order.status = order_status::open;
    order.time_rej = ws.clock.now();
    order.data_rej = order.time_rej.date();
    order.godzina = hh_mm_ss(order.time_rej.time());
    order.user_rej = ws.user->has_user;
    order.prac_rej = ws.user->has_prac;
    // These two keep the employee and the planned time as they were at the opening. `put_header`
    // overwrites `pracownik` and `czas_plan` at each correction but does not touch them.
    order.prac_first = header.pracownik;
    order.czas_planf = header.czas_plan;

    // The number is drawn and the row appended in one transaction, so that the key and the row
    // using it belong together.
    Transaction transaction(ws.db);
    order.zlecenie = ws.db.next_key(&Zlecenia::zlecenie);
    order = ws.db.app_bl(order);
    transaction.commit();
    ws.glob_dysp = header.pracownik;
    return order;
}

int zap_zlec(Workstation& ws, int zlecenie, const OrderHeader& header)
{
    if (zlecenie == 0)
        return create_order(ws, header).zlecenie;
    return correct_order(ws, zlecenie, header) ? zlecenie : 0;
}

std::optional<Zlecenia> find_order(Database& db, int zlecenie)
{
    return db.first<Zlecenia>({"WHERE zlecenie = ? ORDER BY recno DESC", zlecenie});
}

std::optional<Zlecenia> find_open_order(Database& db, int zlecenie)
{
    // Number 0 stands for no order, though a damaged row may hold it.
    if (zlecenie == 0)
        return std::nullopt;
    // The status is part of the condition, so where a number occurs twice this finds the latest
    // open row, even if a later one is closed.
    return db.first<Zlecenia>({"WHERE zlecenie = ? AND +status = ? ORDER BY recno DESC", zlecenie, order_status::open});
}

std::vector<ZlcOper> service_lines(Database& db, const Zlecenia& order)
{
    return db.all<ZlcOper>(lines_of(order));
}

std::vector<ZlcPart> material_lines(Database& db, const Zlecenia& order)
{
    return db.all<ZlcPart>(lines_of(order));
}

bool is_prepaid(const ZlcOper& line)
{
    return line.zaliczka == flag::yes;
}

bool is_goods(const ZlcPart& line)
{
    return line.stat_tm == item_kind::goods;
}

// A negative quantity counts as 1 as well.
int treatments_of(const ZlcOper& line)
{
    return std::max(line.ilosc, 1);
}

Decimal line_value(const ZlcOper& line, int decimals)
{
    return discounted(line.cenab * treatments_of(line), line.rabat).rounded(decimals);
}

Decimal line_value(const ZlcPart& line, int decimals)
{
    return discounted(line.cenab * line.ilosc1, line.rabat).rounded(decimals);
}

// Rounding each line matters: three lines of 1.11 less 5 % are 1.0545 each, so at two decimals
// they make 3 × 1.05 = 3.15, where rounding only the sum would give 3.16. Prepaid services and
// materials used up by the salon add nothing.
Decimal order_value(const std::vector<ZlcOper>& services, const std::vector<ZlcPart>& materials, int std_dkl)
{
    Decimal value;
    for (const ZlcOper& line : services)
        if (!is_prepaid(line))
            value += line_value(line, std_dkl);
    for (const ZlcPart& line : materials)
        if (is_goods(line))
            value += line_value(line, std_dkl);
    return value;
}

Decimal order_value(Workstation& ws, const Zlecenia& order)
{
    return order_value(service_lines(ws.db, order), material_lines(ws.db, order), ws.desk.std_dkl);
}

void revalue_order(Workstation& ws, int zlecenie)
{
    Transaction transaction(ws.db);
    auto order = find_open_order(ws.db, zlecenie);
    if (!order)
        return;

    // Rounded to two decimals even when `std_dkl` is larger, as `close_order` and the desk view do
    // before comparing. A different rounding here would make an unchanged order look changed.
    const Decimal value = order_value(ws, *order).rounded(2);
    if (value == order->wartosc)
        return;
    order->wartosc = value;
    ws.db.update(*order);
    transaction.commit();
}

OrderDeletion delete_order(Workstation& ws, int zlecenie)
{
    Transaction transaction(ws.db);
    auto order = find_open_order(ws.db, zlecenie);
    if (!order)
        return OrderDeletion::no_longer_open;
    // Goods and materials both stop the deletion. Their lines hold reserved stock, and nothing
    // below would release it; they have to be taken off first through `delete_material_line` or
    // `delete_service_line`.
    if (ws.db.exists<ZlcPart>(lines_of(*order)))
        return OrderDeletion::has_materials;

    order->status = order_status::deleted;
    order->prac_zam = ws.user->has_prac;
    order->user_zam = ws.user->has_user;
    order->time_zam = ws.clock.now();
    ws.db.update(*order);
    cancel_bookings(ws, *order);
    transaction.commit();
    return OrderDeletion::deleted;
}

} // namespace hrb
