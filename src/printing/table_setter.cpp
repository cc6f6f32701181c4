/*
 * Turns a table into strips that fill a given width. `set_table` tries a size of type by making a
 * `TableSetter`, which measures its columns at once, and goes on to smaller sizes while the least
 * widths do not fit. `set` then shares out the spare width, which fixes the column spans that
 * heads and rows are laid out on, and marks where pages must not break.
 */
#include "printing/table_setter.h"

#include <numeric>

namespace hrb::typeset {
namespace {

using Kind = ReportRow::Kind;

double sum_of(const std::vector<double>& widths)
{
    return std::reduce(widths.begin(), widths.end());
}

bool is_total(const ReportRow& row)
{
    return row.kind == Kind::subtotal || row.kind == Kind::total;
}

// Sets a table in one size of type.
class TableSetter {
public:
    TableSetter(const ReportTable& table, double points)
        : table_(table), columns_(table.columns), points_(points), padding_(points * point * 0.36), regular_(points),
          bold_(points, Face::bold), italic_(points, Face::italic), least_(columns_.size()), wanted_(columns_.size())
    {
        measure();
    }

    [[nodiscard]] double least_width() const { return sum_of(least_); }
    Strips set(Span span);

private:
    void measure();
    void share_out(Span span);
    [[nodiscard]] size_t last_column_of(const ReportRow& row, size_t x) const;
    [[nodiscard]] const Face& face_of(const ReportRow& row) const;
    [[nodiscard]] Strips set_heads() const;
    [[nodiscard]] Strips set_row(const ReportRow& row) const;

    // Held by reference, as are its columns, so the table must outlive the setter.
    const ReportTable& table_;
    const std::vector<ReportColumn>& columns_;
    double points_;
    double padding_;
    Face regular_;
    Face bold_;
    Face italic_;
    std::vector<double> least_;  // for each column: with its texts wrapped
    std::vector<double> wanted_; // and with each on one line
    Span whole_;
    // `share_out` appends to these, so `set` is to be called once for each setter.
    std::vector<Span> spans_;
};

const Face& TableSetter::face_of(const ReportRow& row) const
{
    return row.kind == Kind::plain ? regular_ : row.kind == Kind::detail ? italic_ : bold_;
}

// A group's heading and a total's label run on over the empty cells after them.
size_t TableSetter::last_column_of(const ReportRow& row, size_t x) const
{
    const ReportCell& cell = row.cells[x];
    // A number always has text by now, so it stops a label: in a total of "Razem", "" and "1
    // 234,50" the label covers columns 0 and 1.
    const bool is_label = !cell.number && !cell.text.isEmpty() && (x == 0 || columns_[x].align == ReportAlign::left);
    if (row.kind == Kind::group || (is_total(row) && is_label)) {
        while (x + 1 < columns_.size() && row.cells[x + 1].text.isEmpty())
            ++x;
    }
    return x;
}

void TableSetter::measure()
{
    // A longer word, such as an e-mail address, is broken rather than allowed to shrink the whole table.
    const double longest_word = 10 * points_ * point;

    for (size_t x = 0; x < columns_.size(); ++x) {
        double least = bold_.widest_word(columns_[x].head);
        double wanted = bold_.width(columns_[x].head);
        for (const ReportRow& row : table_.rows) {
            // A label that runs on has the room of several columns, so it must not widen the one
            // it starts in.
            if (last_column_of(row, x) != x)
                continue;
            const ReportCell& cell = row.cells[x];
            const double width = face_of(row).width(cell.text);
            wanted = std::max(wanted, width);
            // Codes and numbers must stay whole, so their full width is the least. A text can wrap
            // and needs just its widest word, up to the limit of ten times the type size.
            if (columns_[x].share == 0 || cell.number)
                least = std::max(least, width);
            else if (std::min(width, longest_word) > least)
                least = std::max(least, std::min(face_of(row).widest_word(cell.text), longest_word));
        }
        least_[x] = least + 2 * padding_;
        wanted_[x] = wanted + 2 * padding_;
    }
}

void TableSetter::share_out(Span span)
{
    std::vector<double> widths = least_;
    // Hands the spare width, step by step, to the column that is narrowest for its weight and may still grow.
    const auto grow = [&](auto weight_of, auto limit_of) {
        // If the least widths already exceed the span, nothing is handed out and they stand.
        for (double spare = span.width - sum_of(widths); spare > 0;) {
            std::optional<size_t> next;
            for (size_t x = 0; x < widths.size(); ++x) {
                // A column 300 wide with weight 2 counts as 150 and so grows before one 200 wide
                // with weight 1. Weight 0 takes no part.
                if (weight_of(x) > 0 && widths[x] < limit_of(x) &&
                    (!next || widths[x] / weight_of(x) < widths[*next] / weight_of(*next)))
                    next = x;
            }
            if (!next)
                return;
            // The last step gives what is left: a spare of 6 goes out as 2.5, 2.5 and 1.
            widths[*next] += std::min(spare, point / 4);
            spare -= point / 4;
        }
    };
    const auto by_share = [&](size_t x) { return columns_[x].share; };
    const auto evenly = [](size_t) { return 1; };
    const auto one_line = [&](size_t x) { return wanted_[x]; };
    const auto airy = [&](size_t x) { return wanted_[x] + 3 * padding_; };
    const auto unlimited = [&](size_t) { return span.width; };

    // The order sets the priorities: first wrapping texts get onto one line, then heads of the
    // other columns, then all columns get some air. What remains goes to the text columns, or
    // evenly to all where there are none.
    grow(by_share, one_line);
    grow(evenly, one_line);
    grow(evenly, airy);
    grow(by_share, unlimited);
    grow(evenly, unlimited);

    whole_ = span;
    for (const double width : widths)
        spans_.push_back({spans_.empty() ? span.left : spans_.back().right(), width});
}

Strips TableSetter::set_heads() const
{
    std::vector<TextBox> boxes;
    for (size_t x = 0; x < columns_.size(); ++x)
        boxes.push_back({columns_[x].head, bold_, spans_[x].inset(padding_), columns_[x].align});

    Strips strips = side_by_side(boxes, padding_);
    for (Strip& strip : strips) {
        strip.shades = {whole_};
        // Includes the last strip, so heads are not left alone at the foot of a page.
        strip.keep_with_next = true;
        if (table_.is_ruled) {
            strip.upright(whole_.left, Stroke::hair);
            for (const Span& span : spans_)
                strip.upright(span.right(), Stroke::hair);
        }
    }
    strips.front().rule(whole_, 0, Stroke::thin);
    strips.back().rule(whole_, strips.back().height, Stroke::thin);
    return strips;
}

Strips TableSetter::set_row(const ReportRow& row) const
{
    std::vector<TextBox> boxes;
    std::vector<Span> shades;
    for (size_t x = 0; x < columns_.size(); ++x) {
        const size_t last = last_column_of(row, x);
        const Span span{spans_[x].left, spans_[last].right() - spans_[x].left};
        // A label that runs on starts at the left, even from a centred or right-aligned column.
        const ReportAlign align = last == x ? columns_[x].align : ReportAlign::left;
        boxes.push_back({row.cells[x].text, face_of(row), span.inset(padding_), align});
        if (row.cells[x].is_shaded)
            shades.push_back(span);
        // Skips the cells the label covers; they get no box, and so no line is drawn through the
        // label.
        x = last;
    }

    const bool stands_out = row.kind == Kind::group || row.kind == Kind::total || table_.is_ruled;
    Strips strips = side_by_side(boxes, stands_out ? padding_ : padding_ / 2);
    for (Strip& strip : strips) {
        strip.shades = row.kind == Kind::total ? std::vector{whole_} : shades;
        if (table_.is_ruled) {
            strip.upright(whole_.left, Stroke::hair);
            // The box's span was inset by the padding, so adding it back gives the column's edge.
            for (const TextBox& box : boxes)
                strip.upright(box.span.right() + padding_, Stroke::hair);
        }
    }

    if (is_total(row))
        strips.front().rule(whole_, 0, row.kind == Kind::total ? Stroke::thick : Stroke::thin);
    strips.back().rule(whole_, strips.back().height, row.kind == Kind::total ? Stroke::thin : Stroke::hair);
    // A heading stays with the row below it; after other rows a page may break.
    strips.back().keep_with_next = row.kind == Kind::group;
    return strips;
}

Strips TableSetter::set(Span span)
{
    share_out(span);
    const bool has_heads = std::ranges::any_of(columns_, [](const auto& column) { return !column.head.isEmpty(); });
    // All strips of the rows share one set of heads, for repeating on later pages; the copy below
    // serves the first.
    const auto heads = std::make_shared<const Strips>(has_heads ? set_heads() : Strips());

    Strips strips = *heads;
    bool after_total = true;
    // In the run plain, subtotal, total, both totals are tied to the row before them. A subtotal
    // right after another total is not, so a long run of subtotals can still be split.
    for (const ReportRow& row : table_.rows) {
        // A total never starts a page, away from what it adds up.
        if (is_total(row) && !strips.empty() && (row.kind == Kind::total || !after_total))
            strips.back().keep_with_next = true;
        after_total = is_total(row);
        // The address tells the first row from others; directly under the heads no gap is wanted.
        if (row.kind == Kind::group && !table_.is_ruled && &row != &table_.rows.front())
            strips.push_back(gap(2 * padding_));
        for (Strip& strip : set_row(row)) {
            strip.heads = heads;
            strips.push_back(std::move(strip));
        }
    }
    return strips;
}

} // namespace

Strips set_table(const ReportTable& table, Span span)
{
    constexpr double smallest = 1;
    // A table 6000 wide at 9 points in a span of 4500 is next tried at 6.75. It is measured again
    // because type sizes are cut to whole tenths of a point. Each round takes off at least 0.1,
    // and below 1 point the table is set whatever its width, so the loop ends.
    for (double points = table.is_small ? 7.5 : 9;;) {
        TableSetter setter(table, points);
        if (setter.least_width() <= span.width || points < smallest)
            return setter.set(span);
        points = std::min(points * span.width / setter.least_width(), points - 0.1);
    }
}

} // namespace hrb::typeset
