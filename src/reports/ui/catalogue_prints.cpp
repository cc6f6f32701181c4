/*
 * Builds two printable catalogues, one of goods and materials and one of services. Each function
 * fetches its rows, turns them into table cells in the order of the columns, closes with a count
 * of the items and adds a subtitle when the list has been narrowed. Nothing is printed here: the
 * caller gets the Report.
 */
#include "reports/ui/catalogue_prints.h"

#include "catalogue/items.h"
#include "reports/catalogue_lists.h"
#include "reports/offer.h"

namespace hrb {

namespace {

using Column = ReportColumn;

QString count_text(std::size_t count)
{
    return u"Razem pozycji: %1"_s.arg(count);
}

} // namespace

Report kat_tow(Workstation& ws, const QString& flt)
{
    const std::vector<Katalog> items = items_fitting(ws, flt);
    ReportTable table({Column::code(u"Indeks"_s), Column::text(u"Oznaczenie"_s), Column::text(u"Nazwa"_s, 2),
                       Column::centred(u"Rodzaj"_s), Column::code(u"J.m."_s), Column::amount(u"Cena netto"_s),
                       Column::code(u"VAT"_s, ReportAlign::right), Column::amount(u"Cena brutto"_s)});
    // Archived items stay in the list and in the count; a suffix after the name is what tells them
    // apart.
    for (const Katalog& item : items)
        table.row({index_text(item.indeks), item.oznaczenie,
                   item.stat_acc == stat_acc::archived ? item.nazwa + u" (archiwalny)"_s : item.nazwa, item.stat_tm,
                   item.jedn_m1, item.cenas, vat_text(item.vat), item.cenab});
    table.total({count_text(items.size())});
    // A mask equal to any_text narrows nothing, so the subtitle is left empty then.
    return Report(u"kat_tow"_s, u"Katalog towarów i materiałów"_s)
        .subtitle(flt == any_text ? QString() : u"Oznaczenie: "_s + flt)
        .table(std::move(table))
        .paragraph(u"Rodzaj: T - towar handlowy, M - materiał, P - pozostałe"_s, TextStyle::small_print);
}

Report kat_usl(Workstation& ws)
{
    const std::vector<Uslugi> services = offered_services(ws);
    ReportTable table({Column::code(u"Kod"_s), Column::text(u"Oznaczenie"_s), Column::text(u"Nazwa"_s, 2),
                       Column::quantity(u"Czas (min)"_s), Column::amount(u"Cena netto"_s),
                       Column::code(u"VAT"_s, ReportAlign::right), Column::amount(u"Cena brutto"_s)});
    for (const Uslugi& service : services)
        table.row({service.kod, service.oznaczenie, service.nazwa, service.czas, service.cenas, vat_text(service.vat),
                   service.cenab});
    table.total({count_text(services.size())});
    // There is no mask parameter here: the narrowing comes from the workstation's own service
    // filter, and the subtitle warns the reader that the price list may be partial.
    return Report(u"kat_usl"_s, u"Katalog usług"_s)
        .subtitle(ws.service_filter->is_empty() ? QString() : u"Tylko usługi wybrane filtrem na stronie „Usługi”"_s)
        .table(std::move(table));
}

} // namespace hrb
