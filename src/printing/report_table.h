#pragma once

#include "base/dates.h"
#include "base/decimal.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace hrb {

enum class ReportAlign { left, centre, right };

/// Text columns wrap and share the spare width. All others are as wide as their widest cell and never wrap or clip.
struct ReportColumn {
    enum class Numbers { plain, quantity, amount };

    /// Takes `share` parts of the width that the other columns leave.
    static ReportColumn text(QString head, int share = 1);
    /// For codes, document numbers, phones and dates: digits are not grouped.
    static ReportColumn code(QString head, ReportAlign align = ReportAlign::left);
    static ReportColumn centred(QString head) { return code(std::move(head), ReportAlign::centre); }
    /// "1,5" or "12"
    static ReportColumn quantity(QString head, int most_decimals = 3);
    /// "1 234,50"
    static ReportColumn amount(QString head, int decimals = 2);

    /// The same column, added up by `sum_group` and `sum_all`.
    [[nodiscard]] ReportColumn summed() const;

    QString head;
    ReportAlign align = ReportAlign::left;
    Numbers numbers = Numbers::plain;
    int decimals = Decimal::places;
    int share = 0;
    bool is_summed = false;
};

/// A text, a number (shown as its column says), a date or a moment (shown to the minute); `{}` is an empty cell.
struct ReportCell {
    ReportCell() = default;
    ReportCell(QString text) : text(std::move(text)) {}
    ReportCell(Decimal number) : number(number) {}
    ReportCell(std::integral auto number) : number(number) {}
    ReportCell(QDate date) : text(dtoc(date)) {}
    ReportCell(Moment moment) : text(ttoc_minutes(moment)) {}

    /// The same cell on grey, as for a day off.
    [[nodiscard]] ReportCell shaded(bool on = true) const;

    QString text;
    std::optional<Decimal> number;
    bool is_shaded = false;
};

struct ReportRow {
    enum class Kind { plain, detail, group, subtotal, total };

    Kind kind = Kind::plain;
    std::vector<ReportCell> cells;
};

/// A list whose heads are repeated on every page. A row may give fewer cells than there are columns.
///
///     using Column = ReportColumn;
///     ReportTable table({Column::code(u"Nr"_s), Column::text(u"Klient"_s), Column::amount(u"Kwota"_s).summed()});
///     table.group(dtoc(day)).row({sale.nr, sale.klient, sale.kwota}).sum_group(u"Razem dzień"_s).sum_all();
class ReportTable {
public:
    using Cells = std::vector<ReportCell>;

    explicit ReportTable(std::vector<ReportColumn> columns) : columns(std::move(columns)) {}

    ReportTable& row(Cells cells) { return add(ReportRow::Kind::plain, std::move(cells)); }
    /// A row in italics that itemises the one above it and is left out of the sums.
    ReportTable& detail(Cells cells) { return add(ReportRow::Kind::detail, std::move(cells)); }
    /// A heading across the table.
    ReportTable& group(const QString& heading) { return add(ReportRow::Kind::group, {heading}); }

    /// Totals that the caller has computed. A label runs on over the empty cells after it.
    ReportTable& subtotal(Cells cells) { return add(ReportRow::Kind::subtotal, std::move(cells)); }
    ReportTable& total(Cells cells) { return add(ReportRow::Kind::total, std::move(cells)); }

    /// Totals of the summed columns, as printed: of the rows since the last heading or total, or of all rows.
    ReportTable& sum_group(const QString& label);
    ReportTable& sum_all(const QString& label = QStringLiteral("Razem"));

    /// Smaller type. A table too wide for the page gets it by itself.
    ReportTable& small_print();
    /// Lines between the columns too, for calendars and for sheets filled in by hand.
    ReportTable& ruled();

    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
    bool is_small = false;
    bool is_ruled = false;

private:
    ReportTable& add(ReportRow::Kind kind, Cells cells);
    [[nodiscard]] Cells sums_from(size_t first_row, const QString& label) const;
};

} // namespace hrb
