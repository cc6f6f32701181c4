#pragma once

#include "printing/report_table.h"

#include <variant>

namespace hrb {

enum class TextStyle { normal, small_print, bold, heading, banner };

/// What a report is made of; `Report` has a method that adds each.
namespace block {

struct Paragraph {
    QString text;
    TextStyle style;
    ReportAlign align;
};

struct Pair {
    QString label;
    QString value;
};
struct Pairs {
    std::vector<Pair> pairs;
    int across;
};

struct Tick {
    QString label;
    bool ticked = false;
};
struct Ticks {
    QString question;
    std::vector<Tick> boxes;
};

struct WriteIn {
    QString label;
    int lines;
};
struct Signatures {
    QStringList captions;
};
struct Space {
    int millimetres;
};
struct PageBreak {};
struct Frame;

using Any = std::variant<ReportTable, Paragraph, Pairs, Ticks, WriteIn, Signatures, Space, PageBreak, Frame>;

struct Frame {
    std::vector<Any> blocks;
};

} // namespace block

/// A printout as a plain value: what it says, in order. `print_report` puts it on A4 pages under the company lines.
///
///     Report report(u"rap_day"_s, u"Raport dzienny"_s);
///     report.period(days).table(std::move(sales)).signatures({u"Sporządził"_s});
///
/// Every text is plain text; it wraps, and "\n" starts a new line.
class Report {
public:
    /// Without a name and a title it is only the content of a `frame`.
    Report() = default;
    Report(QString name, QString title) : name(std::move(name)), title(std::move(title)) {}

    /// A line under the title; a blank one is left out.
    Report& subtitle(const QString& line);
    /// The subtitle "Okres: 2024.03.01 - 2024.03.31", or "Dzień: 2024.03.14".
    Report& period(Period days);
    Report& landscape();
    /// The whole document `count` times, with cut lines between the copies that share a page.
    Report& copies(int count);

    Report& table(ReportTable table);
    Report& heading(const QString& text) { return paragraph(text, TextStyle::heading); }
    Report& paragraph(const QString& text, TextStyle style = TextStyle::normal, ReportAlign align = ReportAlign::left);
    /// Labels with their values, `across` of them side by side.
    Report& pairs(std::vector<block::Pair> pairs, int across = 1);
    /// A question, which may be empty, with boxes to tick after it.
    Report& ticks(const QString& question, std::vector<block::Tick> boxes);
    /// A label and dotted lines to write on.
    Report& write_in(const QString& label, int lines = 1);
    /// The blocks of `content` in a box, kept on one page.
    Report& frame(Report content);
    /// Dotted lines side by side, each over its caption.
    Report& signatures(const QStringList& captions);
    Report& space(int millimetres = 4);
    Report& page_break();

    /// One copy, a line for each row or pair: cells are joined by " | " (empty ones left out), a pair reads
    /// "label: value" and a box "[x] label".
    [[nodiscard]] QString plain_text() const;

    QString name; ///< the template's name, such as `rap_day`
    QString title;
    QStringList subtitles;
    bool is_landscape = false;
    int copy_count = 1;
    std::vector<block::Any> blocks;

private:
    Report& add(block::Any block);
};

} // namespace hrb
