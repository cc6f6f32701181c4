/*
 * Presents the orders closed on one day, either as a list on the screen or as a printed table.
 * rap_day reads the orders once and passes the same rows to day_columns or to day_print, so the
 * two outputs differ in layout but not in data. Both take the client's text from description(),
 * and only the print adds totals.
 */
#include "reports/ui/day_report.h"

#include "data/workstation.h"
#include "printing/print_report.h"
#include "reports/closed_orders.h"
#include "widgets/list_dialog.h"

namespace hrb {

namespace {

// Only %1 is replaced and the last percent sign is kept: a usual discount of 10 would give "Rabat
// do 10%". Both captions serve the print and the list alike.
const QString discount_up_to = u"Rabat do %1%"_s.arg(usual_discount);
const QString discount_above = u"Rabat ponad %1%"_s.arg(usual_discount);

/// The client, and what has become of an order that is not paid.
QString description(const RapDay& order)
{
    if (order.status == order_status::deleted)
        return order.kln_opis + u" (skasowane)"_s;
    if (order.status == order_status::open)
        return order.kln_opis + u" (znów otwarte)"_s;
    // An order in none of the three states gets the client's name without a remark.
    return order.status == order_status::at_cash_desk ? order.kln_opis + u" (czeka w kasie)"_s : order.kln_opis;
}

Report day_print(const std::vector<RapDay>& orders, QDate day)
{
    using Column = ReportColumn;
    // Just the amount columns are marked as summed, and sum_all() relies on those marks for the
    // closing line. The cells below must follow this order of columns.
    ReportTable table({Column::code(u"Zlecenie"_s, ReportAlign::right), Column::code(u"Godz."_s),
                       Column::code(u"Kod"_s, ReportAlign::right), Column::text(u"Klient"_s),
                       Column::amount(u"Wartość"_s).summed(), Column::amount(u"Usługi"_s).summed(),
                       Column::amount(discount_up_to).summed(), Column::amount(discount_above).summed(),
                       Column::amount(u"Towary i materiały"_s).summed(),
                       Column::amount(u"Rabat na towary"_s).summed()});
    // The print cuts the time to five characters, so 14:35:20 becomes 14:35, whereas the list
    // leaves room for eight.
    for (const RapDay& o : orders)
        table.row({o.zlecenie, o.godz_zak.left(5), o.klient, description(o), o.wartosc, o.wart_su, o.wart_sur1,
                   o.wart_sur2, o.wart_st, o.wart_str1});
    return Report(u"rap_day"_s, u"Raport dzienny zamkniętych zleceń"_s)
        .period({day, day})
        .subtitle(u"Kwoty brutto; usługi, towary i materiały przed rabatem"_s)
        .table(table.sum_all(u"Razem zleceń: %1"_s.arg(orders.size())));
}

// show_list gets this function as a callback that sets up its grid. A column takes either a member
// of RapDay or a function of the row, which is how description() becomes a column.
void day_columns(ListGrid<RapDay>& grid)
{
    grid.column(u"Zlecenie"_s, &RapDay::zlecenie);
    grid.column(u"Godzina"_s, &RapDay::godz_zak, 8);
    grid.column(u"Kod"_s, &RapDay::klient);
    grid.column(u"Klient"_s, description, 30).stretch();
    grid.column(u"Wartość"_s, &RapDay::wartosc);
    grid.column(u"Usługi"_s, &RapDay::wart_su);
    grid.column(discount_up_to, &RapDay::wart_sur1);
    grid.column(discount_above, &RapDay::wart_sur2);
    grid.column(u"Towary i materiały"_s, &RapDay::wart_st);
    grid.column(u"Rabat na towary"_s, &RapDay::wart_str1);
    grid.set_empty_text(u"Tego dnia nie zamknięto żadnego zlecenia"_s);
    grid.set_height_in_rows(20);
}

} // namespace

void rap_day(QWidget* parent, Workstation& ws, QDate dta, ReportOutput tpr)
{
    const std::vector<RapDay> orders = closed_orders(ws.db, dta);
    if (tpr == ReportOutput::screen)
        show_list(parent, {"rap_day", u"Raport dzienny: "_s + dtoc(dta)}, orders, day_columns);
    else
        print_report(parent, ws, day_print(orders, dta));
}

} // namespace hrb
