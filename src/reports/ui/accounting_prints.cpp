/*
 * Lays out two accounting reports, one of sales with their own cost and one of stock movements,
 * with the same templates. Each report function describes its documents in a `Listing`, and
 * `add_tables` turns that into either a full list by day or a row for each day, with a second
 * table by kind where kinds are mixed. The documents arrive already selected and are not sorted
 * here.
 */
#include "reports/ui/accounting_prints.h"

#include "common/warehouses.h"
#include "reports/ui/figures.h"

namespace hrb {

namespace {

using Column = ReportColumn;
using Cells = ReportTable::Cells;

/// How one kind of document is printed: what names it, and the amounts that are added up.
template <class Document>
struct Listing {
    // Rows are put together by position: `names_of` must give a cell for each of these columns,
    // and `amounts_of` a value for each head in `amounts`, in the same order.
    std::vector<Column> naming;
    std::function<Cells(const Document&)> names_of;
    QStringList amounts;
    std::function<std::vector<Decimal>(const Document&)> amounts_of;
};

// The amounts go to the right of the naming columns, which is the order in which `followed_by`
// joins the cells of a row.
ReportTable table_with_amounts(std::vector<Column> columns, const QStringList& amounts)
{
    for (const QString& head : amounts)
        columns.push_back(Column::amount(head).summed());
    return ReportTable(std::move(columns));
}

Cells followed_by(Cells cells, const std::vector<Decimal>& amounts)
{
    cells.insert(cells.end(), amounts.begin(), amounts.end());
    return cells;
}

template <class Document>
ReportTable documents_by_day(const std::vector<Document>& documents, const Listing<Document>& listing)
{
    ReportTable table = table_with_amounts(listing.naming, listing.amounts);
    for (const auto day : runs_of(std::span(documents), &Document::data)) {
        // The full list keeps the documents in the sequence the caller gave them, and closes each
        // day's group with its sum.
        table.group(dtoc(day.front().data));
        for (const Document& document : day)
            table.row(followed_by(listing.names_of(document), listing.amounts_of(document)));
        table.sum_group(u"Razem "_s + dtoc(day.front().data));
    }
    table.sum_all(u"Ogółem"_s);
    return table;
}

/// A row for each value of `key`.
template <class Document, class Key>
ReportTable sums_by(const QString& head, Key Document::*key, const std::vector<Document>& documents,
                    const Listing<Document>& listing)
{
    struct Sums {
        int count = 0;
        std::vector<Decimal> amounts;
    };
    // The map puts the rows in order of the key, so days come out by date whatever the sequence of
    // the documents.
    std::map<Key, Sums> groups;
    for (const Document& document : documents) {
        Sums& sums = groups[document.*key];
        ++sums.count;
        // Gives a new group its zeros and changes nothing afterwards. It is needed because
        // `transform` stops at the shorter range: with empty sums nothing would be added. Two
        // documents of 100.00 and 20.00 leave a count of 2 and a sum of 120.00.
        sums.amounts.resize(listing.amounts.size());
        std::ranges::transform(sums.amounts, listing.amounts_of(document), sums.amounts.begin(), std::plus());
    }

    ReportTable table =
        table_with_amounts({Column::text(head), Column::quantity(u"Dokumentów"_s).summed()}, listing.amounts);
    for (const auto& [value, sums] : groups)
        table.row(followed_by({value, sums.count}, sums.amounts));
    table.sum_all(u"Ogółem"_s);
    return table;
}

template <class Document>
void add_tables(Report& report, const std::vector<Document>& documents, const Listing<Document>& listing, bool full_rap)
{
    if (full_rap)
        report.table(documents_by_day(documents, listing));
    else
        report.subtitle(u"Tylko podsumowania dni"_s).table(sums_by(u"Dzień"_s, &Document::data, documents, listing));

    const auto differ_in_kind = [](const Document& a, const Document& b) { return a.rodzaj != b.rodzaj; };
    // Looking at neighbours is enough without sorting, because if no two neighbours differ, all
    // documents are of one kind. The table is then left out, as its single row would repeat the
    // grand total; an empty list gets none either.
    if (std::ranges::adjacent_find(documents, differ_in_kind) != documents.end())
        report.heading(u"W tym wg rodzaju dokumentu"_s)
            .table(sums_by(u"Rodzaj"_s, &Document::rodzaj, documents, listing));
}

// A code of 0 stands for no order or no contractor, and is printed as an empty cell rather than as
// a number.
ReportCell unless_zero(int code)
{
    return code == 0 ? ReportCell() : ReportCell(code);
}

QString choices_text(const MovementsRequest& request)
{
    // The enumerators' values index these two lists, so the texts must stay in the order of the
    // enumerators, and a new enumerator needs its text here.
    const QStringList movements{u"całość"_s, u"zakupy (PZ, PW, MM)"_s, u"sprzedaż (SP)"_s};
    const QStringList products{u"wszystkie produkty"_s, u"towary handlowe"_s, u"materiały"_s};
    return u"Magazyn: %1, ruchy: %2, %3"_s.arg(
        request.magazyn == all_warehouses ? u"wszystkie"_s : warehouse_code(request.magazyn),
        movements[static_cast<int>(request.movements)], products[static_cast<int>(request.products)]);
}

} // namespace

Report rap_wyn(const std::vector<RapW>& sales, Period period, bool full_rap)
{
    const Listing<RapW> listing{
        .naming = {Column::text(u"Dokument"_s), Column::code(u"Zlecenie"_s, ReportAlign::right),
                   Column::code(u"Nabywca"_s, ReportAlign::right)},
        .names_of = [](const RapW& sale) -> Cells {
            return {sale.rodzaj + u' ' + sale.dokument, unless_zero(sale.zlecenie), unless_zero(sale.kontrahent)};
        },
        .amounts = {u"Usługi netto"_s, u"Towary netto"_s, u"Koszt towarów"_s, u"Koszt materiałów"_s, u"Wartość netto"_s,
                    u"Zapłacono"_s},
        .amounts_of =
            [](const RapW& sale) {
                // Six values for the six heads above, in their order; a swap would still compile
                // and put sums under the wrong head.
                return std::vector{sale.uslugi,    sale.towary,  sale.tow_koszt,
                                   sale.mat_koszt, sale.wartosc, sale.zaplacono};
            },
    };
    Report report(u"rap_wyn"_s, u"Sprzedaż i jej koszt własny"_s);
    add_tables(report.period(period), sales, listing, full_rap);
    report.space(2).paragraph(
        u"Usługi, towary i koszty pochodzą z pozycji zlecenia (także opłaconych wcześniej serią), "
        u"wartość netto - z dokumentu. Faktura do paragonu i korekta powtarzają pozycje swojego zlecenia."_s,
        TextStyle::small_print);
    return report;
}

Report rap_obr(const std::vector<RapO>& documents, const MovementsRequest& request, bool full_rap)
{
    const Listing<RapO> listing{
        .naming = {Column::code(u"Rodzaj"_s), Column::text(u"Dokument"_s), Column::code(u"Z dnia"_s),
                   Column::centred(u"Mag."_s), Column::code(u"Kontrahent"_s, ReportAlign::right)},
        .names_of = [](const RapO& document) -> Cells {
            return {document.rodzaj, document.dokument.simplified(), document.z_dnia, document.magazyn,
                    unless_zero(document.kontrahent)};
        },
        .amounts = {u"Przychód w cenach zakupu"_s, u"Przychód w cenach sprzedaży"_s, u"Rozchód w cenach zakupu"_s,
                    u"Rozchód w cenach sprzedaży"_s},
        .amounts_of = [](const RapO& document) -> std::vector<Decimal> {
            // A document fills one pair of columns and has zeros in the other, so receipts and
            // issues are summed apart. With a purchase value of 80 and a sales value of 120, a
            // receipt gives 80, 120, 0, 0 and an issue 0, 0, 80, 120.
            if (is_receipt_of_stock(document.rodzaj))
                return {document.cenaz, document.cenas, 0, 0};
            return {0, 0, document.cenaz, document.cenas};
        },
    };
    Report report(u"rap_obr"_s, u"Ruchy magazynowe na towarach i materiałach"_s);
    // The request only labels the report here and filters nothing, so it must be the one by which
    // `documents` were selected.
    add_tables(report.period(request.period).subtitle(choices_text(request)), documents, listing, full_rap);
    return report;
}

} // namespace hrb
