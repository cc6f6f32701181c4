/*
 * Builds a report as a list of blocks and can render that list as plain text. The methods that add
 * content wrap their arguments in a block and hand it to `add`, which appends it and returns the
 * report, so calls chain and their order is the order on paper. `plain_text` starts from the title
 * and subtitles, then sends the blocks through a visitor that appends to one list of lines.
 */
#include "printing/report.h"

#include "base/text.h"

namespace hrb {
namespace {

struct PlainText {
    void operator()(const ReportTable& table)
    {
        add_row(table.columns, &ReportColumn::head);
        for (const ReportRow& row : table.rows)
            add_row(row.cells, &ReportCell::text);
    }
    void operator()(const block::Paragraph& paragraph) { lines += paragraph.text; }
    void operator()(const block::Pairs& pairs)
    {
        // A label that brings its own colon gets just a blank: "Nr:" and "Nr" with the value "5"
        // both read "Nr: 5".
        for (const auto& [label, value] : pairs.pairs)
            lines += join_filled({label, value}, label.endsWith(u':') ? u" " : u": ");
    }
    void operator()(const block::Ticks& ticks)
    {
        QStringList words{ticks.question};
        for (const auto& [label, ticked] : ticks.boxes)
            words << (ticked ? u"[x]"_s : u"[ ]"_s) << label;
        lines += join_filled(words);
    }
    void operator()(const block::WriteIn& write_in) { lines += join_filled({write_in.label, u"....."_s}); }
    void operator()(const block::Signatures& signatures) { add_row(signatures.captions, std::identity()); }
    // Goes back through the same visitor, so frames may nest; the box itself leaves no trace in
    // the text.
    void operator()(const block::Frame& frame) { add_blocks(frame.blocks); }
    // Empty, but needed: `std::visit` compiles only if every alternative has an overload.
    void operator()(block::Space) {}
    void operator()(block::PageBreak) {}

    void add_blocks(const std::vector<block::Any>& blocks)
    {
        for (const block::Any& block : blocks)
            std::visit(*this, block);
    }
    // `text_of` may be a pointer to a member or a function object; `std::invoke` takes both.
    void add_row(const auto& cells, auto text_of)
    {
        QStringList texts;
        for (const auto& cell : cells)
            texts += std::invoke(text_of, cell);
        lines += join_filled(texts, u" | ");
    }

    QStringList lines;
};

} // namespace

Report& Report::subtitle(const QString& line)
{
    if (!is_blank(line))
        subtitles += line;
    return *this;
}

Report& Report::period(Period days)
{
    return subtitle(days.from == days.to ? u"Dzień: %1"_s.arg(dtoc(days.from))
                                         : u"Okres: %1 - %2"_s.arg(dtoc(days.from), dtoc(days.to)));
}

Report& Report::landscape()
{
    is_landscape = true;
    return *this;
}

Report& Report::copies(int count)
{
    // Zero or a negative count becomes one copy.
    copy_count = std::max(count, 1);
    return *this;
}

Report& Report::table(ReportTable table)
{
    return add(std::move(table));
}

Report& Report::paragraph(const QString& text, TextStyle style, ReportAlign align)
{
    return add(block::Paragraph{text, style, align});
}

Report& Report::pairs(std::vector<block::Pair> pairs, int across)
{
    return add(block::Pairs{std::move(pairs), std::max(across, 1)});
}

Report& Report::ticks(const QString& question, std::vector<block::Tick> boxes)
{
    return add(block::Ticks{question, std::move(boxes)});
}

Report& Report::write_in(const QString& label, int lines)
{
    return add(block::WriteIn{label, lines});
}

Report& Report::frame(Report content)
{
    // Takes over the blocks alone; the title, subtitles, orientation and copy count of `content`
    // are dropped.
    return add(block::Frame{std::move(content.blocks)});
}

Report& Report::signatures(const QStringList& captions)
{
    return add(block::Signatures{captions});
}

Report& Report::space(int millimetres)
{
    return add(block::Space{millimetres});
}

Report& Report::page_break()
{
    return add(block::PageBreak{});
}

Report& Report::add(block::Any block)
{
    blocks.push_back(std::move(block));
    return *this;
}

QString Report::plain_text() const
{
    PlainText text{QStringList{title} + subtitles};
    text.add_blocks(blocks);
    return text.lines.join(u'\n') + u'\n';
}

} // namespace hrb
