/*
 * Lays out a report as a flat list of horizontal strips, each with a height and the texts and
 * lines drawn in it. A BlockSetter is bound to one span of the page; std::visit hands it each
 * block, and the overload for that kind returns the block's strips. Gaps are put between blocks,
 * and keep_with_next marks where a page must not break. Frames set their content with a second,
 * narrower setter. Finally the letterhead goes in front and the whole is repeated for each copy,
 * while the pages themselves are left to the code that deals out the strips.
 */
#include "printing/block_setter.h"

#include "base/text.h"
#include "printing/table_setter.h"

namespace hrb::typeset {
namespace {

constexpr double body_points = 10;
constexpr double block_gap = 2.5 * millimetre;
constexpr double word_gap = 2.5 * millimetre;

Face face_of(TextStyle style)
{
    switch (style) {
    case TextStyle::small_print:
        return Face(8);
    case TextStyle::bold:
        return Face(body_points, Face::bold);
    case TextStyle::heading:
        return Face(11.5, Face::bold);
    case TextStyle::banner:
        return Face(24, Face::bold);
    default:
        return Face(body_points);
    }
}

Span nth_of(Span span, qsizetype n, qsizetype count)
{
    // Here n counts from 0: in a span 180 mm wide split in 3, part 1 starts 60 mm from the left
    // and is 60 mm wide.
    const double width = span.width / static_cast<double>(count);
    return {span.left + width * static_cast<double>(n), width};
}

void draw_box(Strip& strip, const QRectF& box, bool ticked)
{
    // Four sides, and for a ticked box two diagonals that make a cross. The box is placed relative
    // to its strip, not to the page.
    std::vector<QLineF> lines{{box.topLeft(), box.topRight()},
                              {box.topRight(), box.bottomRight()},
                              {box.bottomRight(), box.bottomLeft()},
                              {box.bottomLeft(), box.topLeft()}};
    if (ticked)
        lines.insert(lines.end(), {{box.topLeft(), box.bottomRight()}, {box.bottomLeft(), box.topRight()}});
    for (const QLineF& line : lines)
        strip.lines.push_back({line, Stroke::thin});
}

// The visitor for block::Any: a new kind of block needs a call operator here before std::visit
// compiles. Setting changes no member, so one setter can serve any number of blocks.
class BlockSetter {
public:
    explicit BlockSetter(Span span) : span_(span) {}

    [[nodiscard]] Strips set_all(const std::vector<block::Any>& blocks) const;
    [[nodiscard]] Strips set_letterhead(const Report& report, const QStringList& company_lines) const;
    /// The dashed line between two copies on one page.
    [[nodiscard]] Strips set_cut_line() const;

    Strips operator()(const ReportTable& table) const { return set_table(table, span_); }
    Strips operator()(const block::Paragraph& paragraph) const;
    Strips operator()(const block::Pairs& pairs) const;
    Strips operator()(const block::Ticks& ticks) const;
    Strips operator()(const block::WriteIn& write_in) const;
    Strips operator()(const block::Signatures& signatures) const;
    Strips operator()(const block::Frame& frame) const;
    Strips operator()(block::Space space) const { return {Strip{.height = space.millimetres * millimetre}}; }
    // The page turns before this strip is placed, and being a gap it is then dropped from the top
    // of the new page, so it takes no room there.
    Strips operator()(block::PageBreak) const { return {Strip{.is_gap = true, .breaks_page = true}}; }

private:
    Span span_;
    Face body_ = face_of(TextStyle::normal);
    Face bold_ = face_of(TextStyle::bold);
    Face small_ = face_of(TextStyle::small_print);
};

Strips BlockSetter::set_all(const std::vector<block::Any>& blocks) const
{
    Strips strips;
    for (const block::Any& block : blocks) {
        // The first block gets no gap in front.
        if (!strips.empty()) {
            // A heading stays with what it announces, and signatures with what they sign.
            const bool kept = strips.back().keep_with_next || std::holds_alternative<block::Signatures>(block);
            // Both the last strip and the gap after it carry the mark. With only one of them
            // marked, a page could still break between a heading and its paragraph, on one side of
            // the gap.
            strips.back().keep_with_next = kept;
            strips.emplace_back(gap(block_gap)).keep_with_next = kept;
        }
        append(strips, std::visit(*this, block));
    }
    return strips;
}

Strips BlockSetter::set_letterhead(const Report& report, const QStringList& company_lines) const
{
    const Face company(9, Face::bold);
    const Face title(15, Face::bold);

    Strips strips;
    for (const QString& line : company_lines) {
        // The list stays empty until a filled line has been set, so the first filled line gets the
        // bold face even when blank ones precede it.
        if (!is_blank(line))
            append(strips, side_by_side({{line.trimmed(), strips.empty() ? company : small_, span_}}));
    }
    // The rule closes off the company lines, so it is left out when there are none.
    if (!strips.empty())
        strips.emplace_back(Strip{.height = 5 * millimetre}).rule(span_, 1.5 * millimetre, Stroke::thin);

    if (!report.title.isEmpty())
        append(strips, side_by_side({{report.title, title, span_}}, point));
    for (const QString& line : report.subtitles)
        append(strips, side_by_side({{line, body_, span_}}));
    strips.push_back(gap(4 * millimetre));
    return strips;
}

Strips BlockSetter::operator()(const block::Paragraph& paragraph) const
{
    const bool is_heading = paragraph.style == TextStyle::heading;
    Strips strips = side_by_side({{paragraph.text, face_of(paragraph.style), span_, paragraph.align}});
    // This comes on top of the gap that set_all puts between blocks, so a heading has 5 mm above
    // it and 2.5 mm below, and reads as part of what follows.
    if (is_heading)
        strips.insert(strips.begin(), gap(block_gap));
    // Marking every strip keeps a heading of several lines whole as well as joined to the next
    // block.
    for (Strip& strip : strips)
        strip.keep_with_next = is_heading;
    return strips;
}

Strips BlockSetter::operator()(const block::Pairs& pairs) const
{
    const auto count = std::ssize(pairs.pairs);
    // Each column has one label width, that of its widest label, so its values line up. The cap of
    // 60% keeps room for the values: in a 180 mm span with 2 across, a column is 90 mm and its
    // labels get at most 54 mm. The number across must be at least 1, as it divides and steps the
    // loops.
    std::vector<double> label_widths(pairs.across);
    for (int n = 0; n < count; ++n) {
        double& width = label_widths[n % pairs.across];
        width = std::min(std::max(width, body_.width(pairs.pairs[n].label)), span_.width / pairs.across * 0.6);
    }

    Strips strips;
    // Pairs fill row by row, and the last row may be short: 5 pairs with 2 across start rows at 0,
    // 2 and 4.
    for (int first = 0; first < count; first += pairs.across) {
        std::vector<TextBox> boxes;
        for (int x = 0; x < pairs.across && first + x < count; ++x) {
            const auto& [label, value] = pairs.pairs[first + x];
            const Span place = nth_of(span_, x, pairs.across);
            const double indent = label_widths[x] + word_gap;
            boxes.push_back({label, body_, {place.left, label_widths[x]}});
            // The value gives up one more gap on its right, to stay clear of the next column. In a
            // 90 mm column with 30 mm labels it starts at 32.5 mm and is 55 mm wide.
            boxes.push_back({value, bold_, {place.left + indent, place.width - indent - word_gap}});
        }
        append(strips, side_by_side(boxes, 1.5 * point));
    }
    return strips;
}

Strips BlockSetter::operator()(const block::Ticks& ticks) const
{
    constexpr double side = 3.2 * millimetre;
    constexpr double indent = side + 1.5 * millimetre;
    constexpr double padding = 1.5 * point;

    std::vector<TextBox> line;
    std::vector<std::pair<double, bool>> boxes; // where each stands in the line, and whether it is ticked
    double x = span_.left;
    Strips strips;
    // Sets what has been gathered as one line, then empties the gatherings and returns to the left
    // edge for the next.
    const auto end_line = [&] {
        Strips set = side_by_side(line, padding);
        // The boxes go on the first strip, centred on the first line of text, even when a label
        // wraps. The padding must be the one given to side_by_side, or boxes and text would drift
        // apart.
        for (const auto& [left, ticked] : boxes)
            draw_box(set.front(), {left, padding + (body_.line_height() - side) / 2, side, side}, ticked);
        append(strips, std::move(set));
        line.clear();
        boxes.clear();
        x = span_.left;
    };

    if (!ticks.question.isEmpty()) {
        // The boxes of questions printed one under another stand in one column, as on a form.
        constexpr double question_share = 0.35;
        line.push_back({ticks.question, body_, span_});
        // In a 180 mm span the first box stands at least 63 mm in; only a longer question pushes
        // it further.
        x += std::max(body_.width(ticks.question) + 2 * word_gap, span_.width * question_share);
    }
    for (const auto& [label, ticked] : ticks.boxes) {
        const double width = indent + body_.width(label);
        // A box too wide for a whole line is still set when the line is empty, since ending that
        // line would gain no room.
        if (!line.empty() && x + width > span_.right())
            end_line();
        boxes.emplace_back(x, ticked);
        line.push_back({label, body_, {x + indent, span_.right() - x - indent}});
        x += width + 2 * word_gap;
    }
    // The loop ends a line only when another box needs the room, so the last one is still waiting
    // here.
    end_line();
    keep_together(strips);
    return strips;
}

Strips BlockSetter::operator()(const block::WriteIn& write_in) const
{
    constexpr double room_to_write = 2.5 * millimetre;
    const double label_width = write_in.label.isEmpty() ? 0 : body_.width(write_in.label) + word_gap;
    // A label beside the line must leave room to write: in a 180 mm span, one of more than 126 mm
    // with its gap goes above. So does a label with a line break.
    const bool label_above = label_width > span_.width * 0.7 || write_in.label.contains(u'\n');

    Strips strips = label_above ? side_by_side({{write_in.label, body_, span_}}) : Strips();
    // A count of 0 still gives one line. Only the first is shortened for a label beside it; the
    // others run the full width.
    for (int n = 0; n < std::max(write_in.lines, 1); ++n) {
        Strip& strip = strips.emplace_back(Strip{.height = room_to_write + body_.line_height()});
        const double indent = n == 0 && !label_above ? label_width : 0;
        if (indent > 0)
            strip.write(write_in.label, body_, span_, ReportAlign::left, room_to_write);
        // The dots lie on the label's baseline, so label and handwriting share one line.
        strip.rule({span_.left + indent, span_.width - indent}, room_to_write + body_.baseline(), Stroke::dotted);
    }
    keep_together(strips);
    return strips;
}

Strips BlockSetter::operator()(const block::Signatures& signatures) const
{
    // A lone signature stands on the right, where people look for it.
    const qsizetype places = std::max(signatures.captions.size(), qsizetype{2});
    Strips strips{Strip{.height = 13 * millimetre}};
    std::vector<TextBox> captions;
    // One caption has two places and starts at n = 1, the right half. Two or more have as many
    // places as captions and start at 0.
    for (qsizetype n = places - signatures.captions.size(); const QString& caption : signatures.captions) {
        const Span place = nth_of(span_, n++, places);
        // A tenth of the place is taken off so that neighbouring lines do not run into one.
        const Span line = place.inset(place.width / 10);
        strips.front().rule(line, 12 * millimetre, Stroke::dotted);
        captions.push_back({caption, small_, line, ReportAlign::centre});
    }
    append(strips, side_by_side(captions));
    keep_together(strips);
    return strips;
}

Strips BlockSetter::operator()(const block::Frame& frame) const
{
    constexpr double padding = 3 * millimetre;
    Strips strips{Strip{.height = padding}};
    // The inner setter works in the narrower span, so a frame within a frame shrinks again.
    append(strips, BlockSetter(span_.inset(padding)).set_all(frame.blocks));
    strips.push_back({.height = padding});

    strips.front().rule(span_, 0, Stroke::thin);
    strips.back().rule(span_, padding, Stroke::thin);
    // Each strip draws its own piece of both sides. Stacked, the pieces join, and a frame that has
    // to break across pages keeps its sides on each of them.
    for (Strip& strip : strips) {
        strip.upright(span_.left, Stroke::thin);
        strip.upright(span_.right(), Stroke::thin);
    }
    keep_together(strips);
    return strips;
}

Strips BlockSetter::set_cut_line() const
{
    Strip strip = gap(12 * millimetre);
    strip.rule(span_, strip.height / 2, Stroke::dashed);
    return {strip};
}

} // namespace

Strips set_report(const Report& report, const QStringList& company_lines, Span span)
{
    const BlockSetter setter(span);
    Strips copy = setter.set_letterhead(report, company_lines);
    append(copy, setter.set_all(report.blocks));
    if (report.copy_count == 1)
        return copy;

    // A copy moves to the next page whole if it fits on one. Its last strip is released so that a
    // page may end between copies, and this must come before the copying below, so that each copy
    // has it.
    keep_together(copy);
    copy.back().keep_with_next = false;
    Strips strips = copy;
    // A count of 3 gives copy, cut line, copy, cut line, copy.
    for (int n = 1; n < report.copy_count; ++n) {
        append(strips, setter.set_cut_line());
        append(strips, copy);
    }
    return strips;
}

} // namespace hrb::typeset
