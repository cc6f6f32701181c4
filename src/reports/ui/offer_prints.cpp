/*
 * Turns the results of the two sales analyses, best sellers and margins, into printable reports.
 * The rows arrive computed and in their final order; here they get captions, a line of totals and
 * subtitles that repeat the request, so that a print explains itself. Both reports share OfferRow,
 * but its udzial field means a share of turnover in one and a margin percentage in the other.
 */
#include "reports/ui/offer_prints.h"

#include "catalogue/items.h"
#include "common/warehouses.h"

namespace hrb {

namespace {

using Column = ReportColumn;

/// Empty when no mask narrows the list.
QString masks_text(const OfferMasks& masks, Offered kind)
{
    // The first pair fixes the element type for the two braced ones after it.
    QStringList texts;
    for (const auto& [caption, mask] :
         {std::pair{u"Nazwa"_s, masks.nazwa}, {u"Oznaczenie"_s, masks.oznaczenie}, {maker_caption(kind), masks.maker}})
        if (mask != any_text)
            texts << u"%1: „%2”"_s.arg(caption, mask);
    return texts.join(u", "_s);
}

/// An item's index as the catalogue shows it.
QString code_text(const QString& kod, Offered kind)
{
    // Goods carry a numeric index stored as text, which is converted before formatting; toInt()
    // gives 0 for text that is no number. Service codes are shown unchanged.
    return kind == Offered::goods ? index_text(kod.toInt()) : kod;
}

} // namespace

QString maker_caption(Offered kind)
{
    return kind == Offered::services ? u"Producent"_s : u"Linia"_s;
}

Report best_sellers_report(const BestSellers& best, const BestSellersRequest& request)
{
    // The measure decides the unit of the running total, here in the column and its caption, and
    // below in the criterion and the closing sentence.
    const bool by_value = request.measure == Measure::value;
    // Quantities are summed as they were sold, halves too, and rounded only here.
    ReportTable table(
        {Column::code(u"Lp."_s, ReportAlign::right), Column::code(u"Kod"_s), Column::text(u"Nazwa"_s),
         Column::quantity(u"Ilość"_s, 0), Column::amount(u"Wartość brutto"_s), Column::amount(u"Udział %"_s, 3),
         by_value ? Column::amount(u"Wartość narastająco"_s) : Column::quantity(u"Ilość narastająco"_s, 0),
         Column::amount(u"Udział % narastająco"_s)});
    int place = 0;
    for (const OfferRow& row : best.rows)
        table.row({++place, code_text(row.kod, request.kind), row.nazwa, row.ilosc, row.wartosc, row.udzial, row.suma,
                   row.sumap});
    const OfferRow listed = sum_of(best.rows);
    // The two running columns get no total, as the last row already holds their final values. The
    // sums cover the listed rows only, while best.total in the closing sentence is the turnover
    // that was analysed.
    table.total({u"Razem"_s, {}, {}, listed.ilosc, listed.wartosc, listed.udzial});

    const QString glob_string = u"Kryterium: %1,  %2,  realizujące: %3 % obrotu"_s.arg(
        request.kind == Offered::services ? u"usługi"_s : u"towary"_s, by_value ? u"wartościowo"_s : u"ilościowo"_s,
        amount_text(request.percent, 1));
    // The last row's running share is what the whole list covers: if it stands at 80, the sentence
    // speaks of 80 percent. An empty list has no last row to read, so 0 is used.
    const QString glob_opis = u"Analiza obejmuje: %1% obrotu wynoszącego: %2 %3"_s.arg(
        amount_text(best.rows.empty() ? 0 : best.rows.back().sumap, 1), amount_text(best.total),
        by_value ? u"zł"_s : u"szt"_s);
    return Report(u"wyr_chod"_s, u"Oferta chodliwa"_s)
        .period(request.period)
        .subtitle(glob_string)
        .subtitle(masks_text(request.masks, request.kind))
        .table(std::move(table))
        .paragraph(glob_opis, TextStyle::bold);
}

Report margin_report(const std::vector<OfferRow>& goods, const MarginRequest& request)
{
    ReportTable table({Column::code(u"Indeks"_s), Column::text(u"Nazwa"_s), Column::quantity(u"Ilość"_s),
                       Column::amount(u"Sprzedaż netto"_s), Column::amount(u"Koszt netto"_s),
                       Column::amount(u"Marża"_s), Column::amount(u"Marża %"_s)});
    for (const OfferRow& row : goods)
        table.row({code_text(row.kod, Offered::goods), row.nazwa, row.ilosc, row.wartosc, row.koszt, row.margin(),
                   row.udzial});
    const OfferRow sum = sum_of(goods);
    // The percentage is worked out anew from the summed row, because those of single goods cannot
    // be added: goods at 50 and 10 percent do not make 60 together.
    table.total({u"Razem"_s, {}, sum.ilosc, sum.wartosc, sum.koszt, sum.margin(), margin_percent(sum)});

    return Report(u"wyr_efe"_s, u"Efektywność sprzedaży"_s)
        .period(request.period)
        .subtitle(u"Kryterium: towary, magazyn: "_s + warehouse_code(request.magazyn))
        .subtitle(masks_text(request.masks, Offered::goods))
        .table(std::move(table));
}

} // namespace hrb
