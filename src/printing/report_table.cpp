/*
 * Builds a table row by row, turning numbers into text as they arrive. All kinds of row pass
 * through `add`, which needs the columns to be in place. The sums are worked out from rows already
 * added and go back through `add` as numbers, so they are formatted like the cells above them.
 */
#include "printing/report_table.h"

#include <span>

namespace hrb {
namespace {

using Kind = ReportRow::Kind;

QString number_text(Decimal number, const ReportColumn& column)
{
    if (column.numbers == ReportColumn::Numbers::amount)
        return amount_text(number, column.decimals);
    if (column.numbers == ReportColumn::Numbers::quantity)
        return quantity_text(number, column.decimals);
    return number.to_string().replace(u'.', u',');
}

} // namespace

ReportColumn ReportColumn::text(QString head, int share)
{
    // At least 1, because the typesetter takes a share of 0 as a column whose cells must not wrap.
    return {.head = std::move(head), .share = std::max(share, 1)};
}

ReportColumn ReportColumn::code(QString head, ReportAlign align)
{
    return {std::move(head), align};
}

ReportColumn ReportColumn::quantity(QString head, int most_decimals)
{
    return {std::move(head), ReportAlign::right, Numbers::quantity, most_decimals};
}

ReportColumn ReportColumn::amount(QString head, int decimals)
{
    return {std::move(head), ReportAlign::right, Numbers::amount, decimals};
}

ReportColumn ReportColumn::summed() const
{
    ReportColumn column = *this;
    column.is_summed = true;
    return column;
}

ReportCell ReportCell::shaded(bool on) const
{
    ReportCell cell = *this;
    cell.is_shaded = on;
    return cell;
}

ReportTable& ReportTable::add(Kind kind, Cells cells)
{
    Q_ASSERT(cells.size() <= columns.size());
    // Missing cells become empty ones, so later code may index any row by column number.
    cells.resize(columns.size());
    for (size_t x = 0; x < cells.size(); ++x) {
        ReportCell& cell = cells[x];
        // A number wins over a text. It also stays in the cell, as the sums are taken from it.
        cell.text = cell.number ? number_text(*cell.number, columns[x]) : cell.text.trimmed();
    }
    rows.push_back({kind, std::move(cells)});
    return *this;
}

ReportTable::Cells ReportTable::sums_from(size_t first_row, const QString& label) const
{
    Cells cells(columns.size());
    // The label is overwritten if the first column is itself summed.
    cells.at(0) = label;
    for (size_t x = 0; x < columns.size(); ++x) {
        if (!columns[x].is_summed)
            continue;
        // Rounded as printed, so that the paper agrees with a calculator.
        Decimal sum;
        // Two amounts of 1.004 print as 1,00 each and add up to 2,00, not to the 2,01 of their
        // exact sum. Earlier totals are skipped, so nothing counts twice.
        for (const ReportRow& row : std::span(rows).subspan(first_row)) {
            if (row.kind == Kind::plain)
                sum += row.cells[x].number.value_or(0).rounded(columns[x].decimals);
        }
        cells[x] = sum;
    }
    return cells;
}

ReportTable& ReportTable::sum_group(const QString& label)
{
    // Walks back to the nearest heading or total. With the rows group, plain, detail, plain,
    // `first` goes from 4 to 1.
    size_t first = rows.size();
    while (first > 0 && (rows[first - 1].kind == Kind::plain || rows[first - 1].kind == Kind::detail))
        --first;
    return subtotal(sums_from(first, label));
}

ReportTable& ReportTable::sum_all(const QString& label)
{
    return total(sums_from(0, label));
}

ReportTable& ReportTable::small_print()
{
    is_small = true;
    return *this;
}

ReportTable& ReportTable::ruled()
{
    is_ruled = true;
    return *this;
}

} // namespace hrb
