#pragma once

// The typesetter's material. A report becomes a run of strips, and pages break only between strips.
// Lengths are in tenths of a point, whatever the printer's resolution.

#include "printing/report_table.h"

#include <QFontMetricsF>
#include <QLineF>

#include <memory>

class QPainter;

namespace hrb::typeset {

constexpr double point = 10;
constexpr double millimetre = 72 * point / 25.4;

/// A stretch of the page's width.
struct Span {
    double left = 0;
    double width = 0;

    [[nodiscard]] double right() const { return left + width; }
    [[nodiscard]] Span inset(double margin) const { return {left + margin, width - 2 * margin}; }
};

class Face {
public:
    enum Style { regular, bold, italic };

    explicit Face(double points, Style style = regular);

    [[nodiscard]] const QFont& font() const { return font_; }
    [[nodiscard]] double line_height() const { return font_.pixelSize() * 1.25; }
    [[nodiscard]] double baseline() const { return font_.pixelSize() * 0.97; }

    /// Of the longest line.
    [[nodiscard]] double width(QStringView text) const;
    [[nodiscard]] double widest_word(const QString& text) const;
    /// At least one line. Lines break at blanks, and inside a word only when it is longer than a line.
    [[nodiscard]] QStringList wrap(const QString& text, double room) const;

private:
    [[nodiscard]] qsizetype first_line_length(QStringView text, double room) const;

    QFont font_;
    QFontMetricsF metrics_;
};

enum class Stroke { hair, thin, thick, dotted, dashed };

struct Strip {
    struct Text {
        QPointF baseline;
        QString text;
        QFont font;
    };
    struct Line {
        QLineF line;
        Stroke stroke = Stroke::thin;
    };

    void write(const QString& line, const Face& face, Span span, ReportAlign align = ReportAlign::left, double top = 0);
    void rule(Span span, double y, Stroke stroke);
    /// A vertical line through the whole strip.
    void upright(double x, Stroke stroke);
    void paint(QPainter& painter) const;

    double height = 0;
    bool keep_with_next = false;
    bool is_gap = false; ///< dropped at the top of a page
    bool breaks_page = false;
    /// Repeated above this strip when it comes first on a page.
    std::shared_ptr<const std::vector<Strip>> heads;

    std::vector<Span> shades;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

using Strips = std::vector<Strip>;

/// One of several texts that stand side by side.
struct TextBox {
    QString text;
    const Face& face;
    Span span;
    ReportAlign align = ReportAlign::left;
};

/// A strip for each line of the tallest box, kept together, with `padding` above the first and below the last.
Strips side_by_side(const std::vector<TextBox>& boxes, double padding = 0);

Strip gap(double height);
void append(Strips& strips, Strips more);
/// Asks that no page break falls between these strips.
void keep_together(Strips& strips);

} // namespace hrb::typeset
