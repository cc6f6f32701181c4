/*
 * Orders cell values and works out how a column shows them: alignment, width in characters and
 * text. Alignment and width go by the type of `blank`, so they are known before there are any
 * rows, while `text_of` goes by what the cell itself holds.
 */
#include "widgets/grid_column.h"

#include "base/text.h"

namespace hrb {

bool comes_before(const CellValue& a, const CellValue& b)
{
    if (std::holds_alternative<QString>(a) && std::holds_alternative<QString>(b))
        return compare_polish(std::get<QString>(a), std::get<QString>(b)) < 0;
    // Values of different types compare by their place in `CellValue`, so an empty cell
    // (`std::monostate`) comes before a filled one.
    return a < b;
}

Qt::AlignmentFlag GridColumn::alignment() const
{
    if (holds<qint64>() || holds<Decimal>())
        return align.value_or(Qt::AlignRight);
    return align.value_or(holds<bool>() ? Qt::AlignHCenter : Qt::AlignLeft);
}

int GridColumn::natural_characters() const
{
    if (characters > 0)
        return characters;
    if (holds<QString>())
        return 16;
    if (holds<Decimal>())
        return quantity ? 6 : 9;
    if (holds<Moment>())
        return 14;
    return holds<QDate>() ? 9 : holds<qint64>() ? 5 : 3;
}

QString GridColumn::text_of(const CellValue& cell) const
{
    if (const auto* text = std::get_if<QString>(&cell))
        return QString(*text).remove(u'\r').replace(u'\n', u' ').replace(u'\t', u' ');
    if (const auto* date = std::get_if<QDate>(&cell))
        return dtoc(*date);
    if (const auto* moment = std::get_if<Moment>(&cell))
        return ttoc_minutes(*moment);
    if (const auto* ticked = std::get_if<bool>(&cell))
        return *ticked ? u"✓"_s : QString();
    // Texts, dates and ticks have returned by now, so this blanks numbers alone: in a `qint64`
    // column a 0 equals `blank` and shows nothing.
    if (blank_zero && cell == blank)
        return {};
    if (const auto* whole = std::get_if<qint64>(&cell))
        return QString::number(*whole);
    if (const auto* number = std::get_if<Decimal>(&cell))
        return quantity ? quantity_text(*number, decimals) : amount_text(*number, decimals);
    return {};
}

} // namespace hrb
