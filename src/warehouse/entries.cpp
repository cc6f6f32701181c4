/*
 * Checks stock documents and hands them to the posting calls zap_zak, zap_roz and zap_mm. The
 * fault functions stop at the first fault, so their order decides which one the user is told.
 * Checks that read the database run in the same transaction as the posting, and the commit comes
 * last, so an early return leaves nothing behind.
 */
#include "warehouse/entries.h"

#include "catalogue/items.h"
#include "catalogue/stock.h"
#include "catalogue/suppliers.h"

namespace hrb {

namespace {

using Fault = std::optional<EntryFault>;

/// What every kind of entry must have.
Fault entry_fault(Workstation& ws, const Posting& entry)
{
    // Today itself is accepted, and an empty date fails because a null QDate is not valid.
    const auto has_come = [&](QDate day) { return day.isValid() && day <= ws.clock.today(); };
    if (!has_come(entry.dat))
        return EntryFault::date;
    if (!has_come(entry.dat_dok))
        return EntryFault::document_date;
    if (!find_item(ws.db, entry.ind))
        return EntryFault::item;
    if (entry.il <= 0)
        return EntryFault::quantity;
    return std::nullopt;
}

Fault receipt_fault(Workstation& ws, const Posting& entry, ReceiptKind kind)
{
    const bool is_purchase = kind == ReceiptKind::purchase;
    // A purchase is looked up even with contractor 0, so it cannot pass without a supplier. The
    // other kinds may leave 0, but a number that is given must exist.
    if ((is_purchase || entry.ktr != 0) && !find_supplier(ws.db, entry.ktr))
        return EntryFault::supplier;
    if (is_blank(entry.dok))
        return EntryFault::document;
    if (!is_working_warehouse(entry.mg))
        return EntryFault::warehouse;
    if (const Fault fault = entry_fault(ws, entry))
        return fault;
    // A price of 0 is refused for a purchase and accepted for an internal receipt or a transfer; a
    // negative one is refused for all three.
    if (entry.cz < 0 || (is_purchase && entry.cz == 0))
        return EntryFault::price;
    return std::nullopt;
}

// Passes for an order that exists and is neither open nor at the cash desk.
Fault late_sale_fault(Database& db, int zlecenie)
{
    const auto order = db.find(&Zlecenia::zlecenie, zlecenie);
    if (!order)
        return EntryFault::no_such_order;
    if (order->status == order_status::open)
        return EntryFault::order_open;
    if (order->status == order_status::at_cash_desk)
        return EntryFault::order_at_cash_desk;
    return std::nullopt;
}

Fault issue_fault(Workstation& ws, const Posting& entry)
{
    // Goods may also be issued from the register warehouse, which receipt_fault does not accept.
    if (!is_working_warehouse(entry.mg) && entry.mg != register_warehouse)
        return EntryFault::warehouse;
    if (const Fault fault = entry_fault(ws, entry))
        return fault;
    // For a sale `ktr` holds the number of the work order, not a contractor.
    return entry.rdz == stock_document::sale ? late_sale_fault(ws.db, entry.ktr) : std::nullopt;
}

} // namespace

Fault enter_receipt(Workstation& ws, Posting entry, ReceiptKind kind)
{
    Transaction transaction(ws.db);
    if (const Fault fault = receipt_fault(ws, entry, kind))
        return fault;
    // "PW" is left to the surpluses of a stocktake.
    entry.rdz = kind == ReceiptKind::transfer ? stock_document::transfer : stock_document::purchase;
    zap_zak(ws, entry);
    transaction.commit();
    return std::nullopt;
}

Fault enter_issue(Workstation& ws, Posting entry)
{
    Transaction transaction(ws.db);
    if (const Fault fault = issue_fault(ws, entry))
        return fault;
    // Replaces whatever price the caller gave. It follows the checks, so the card is opened only
    // for a warehouse and an item that passed.
    entry.cz = average_cost(open_card(ws.db, entry.mg, entry.ind));
    zap_roz(ws, entry);
    transaction.commit();
    return std::nullopt;
}

Fault enter_transfer(Workstation& ws, const Posting& entry, const QString& target)
{
    if (!is_working_warehouse(target) || target == entry.mg)
        return EntryFault::warehouse;
    Transaction transaction(ws.db);
    if (const Fault fault = entry_fault(ws, entry))
        return fault;
    zap_mm(ws, entry, target);
    transaction.commit();
    return std::nullopt;
}

InvoiceTotals invoice_totals(const std::vector<InvoiceLine>& lines)
{
    // Net values are summed per rate before rounding. Two lines of 10.03 at 23% make 20.06 net and
    // 24.6738, so 24.67 gross; rounding each line would give 24.68.
    std::map<int, Decimal> net_by_rate;
    for (const InvoiceLine& line : lines)
        net_by_rate[line.item.vat] += line.net();
    InvoiceTotals totals;
    for (const auto& [rate, net] : net_by_rate) {
        totals.net += net;
        totals.gross += gross_of(net, rate).rounded(2);
    }
    return totals;
}

Fault enter_invoice(Workstation& ws, const Posting& header, const std::vector<InvoiceLine>& lines)
{
    if (lines.empty())
        return EntryFault::no_lines;

    Transaction transaction(ws.db);
    // All lines share one transaction: a fault in the third also discards the first two, already
    // posted.
    for (const InvoiceLine& line : lines) {
        Posting entry = header;
        entry.rdz = stock_document::purchase;
        entry.ind = line.item.indeks;
        entry.il = line.ilosc;
        entry.cz = line.cena;
        if (const Fault fault = receipt_fault(ws, entry, ReceiptKind::purchase))
            return fault;
        zap_zak(ws, entry, CostRate::of_item);
    }
    transaction.commit();
    return std::nullopt;
}

// op_ktr finds a reason by its position, `ktr` - 1, so inserting or reordering texts would change
// the meaning of stored issues. New ones belong at the end.
QStringList tab_kat()
{
    return {u"Na potrzeby własne zakładu"_s,
            u"Na potrzeby właściciela"_s,
            u"Na ...łapówki itp."_s,
            u"Braki remanentowe"_s,
            u"Inne"_s,
            u"Wykorzystano w zabiegach"_s};
}

} // namespace hrb
