/*
 * Breaks a report into pages and paints them on a printer or into a PDF. The strips from
 * set_report go through Paginator, which returns pages of pointers to them; the chosen page
 * numbers are then painted in turn, each page with a footer. The strips must therefore outlive the
 * pages. A PDF takes the same path with a writer in memory, and the file is replaced only once
 * painting has succeeded.
 */
#include "printing/pages.h"

#include "base/failure.h"
#include "base/identity.h"
#include "data/workstation.h"
#include "platform/files.h"
#include "printing/block_setter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <span>

namespace hrb {
namespace {

using namespace typeset;

constexpr double footer_height = 8 * millimetre;

using Page = std::vector<const Strip*>;

// Deals strips onto pages.
class Paginator {
public:
    explicit Paginator(double page_height) : page_height_(page_height) {}

    std::vector<Page> paginate(std::span<const Strip> strips)
    {
        while (!strips.empty()) {
            // A run ends at the first strip that may part from the next. The last strip is left
            // out of the search, so a run reaching it ends there even if marked: marks true, true,
            // false, false give runs of 3 and 1.
            const auto last = std::ranges::find(strips.first(strips.size() - 1), false, &Strip::keep_with_next);
            const size_t count = last - strips.begin() + 1;
            place_together(strips.first(count));
            strips = strips.subspan(count);
        }
        // A page break at the very end leaves an empty page, which is dropped. The first page
        // stays, so an empty report still has one.
        if (pages_.size() > 1 && pages_.back().empty())
            pages_.pop_back();
        // The pages are moved out, so a Paginator serves for one call.
        return std::move(pages_);
    }

private:
    void place_together(std::span<const Strip> run)
    {
        double height = 0;
        for (const Strip& strip : run)
            height += strip.height;
        // A run taller than any page has to break somewhere, so it may as well start here.
        if (height <= page_height_ && used_ + height > page_height_)
            turn_page();
        // On a page of 250 with 200 used, a run of 60 has turned the page first, while one of 300
        // starts here and breaks strip by strip.
        for (const Strip& strip : run)
            place(strip);
    }

    void place(const Strip& strip)
    {
        // A strip taller than a page is still placed, alone or overflowing, after at most one
        // turn.
        if (strip.breaks_page || used_ + strip.height > page_height_)
            turn_page();
        // Gaps are dropped at the top of a page. A strip that brings heads has them put above it
        // when it opens a page, so they appear again wherever its block carries on.
        if (pages_.back().empty()) {
            if (strip.is_gap)
                return;
            if (strip.heads)
                std::ranges::for_each(*strip.heads, [&](const Strip& head) { put(head); });
        }
        put(strip);
    }

    void put(const Strip& strip)
    {
        // Only the address is kept, so neither the strips nor their heads may move or vanish
        // before painting.
        pages_.back().push_back(&strip);
        used_ += strip.height;
    }

    void turn_page()
    {
        // Turning an empty page adds none, so breaks in a row leave no blank pages.
        if (!pages_.back().empty())
            pages_.emplace_back();
        used_ = 0;
    }

    double page_height_;
    double used_ = 0;
    std::vector<Page> pages_{1};
};

// It names the report, so that a loose page can be put back.
Strip footer(const Report& report, Moment printed_at, Span span, const QString& page_number)
{
    const Face face(7.5);
    const double top = footer_height - face.line_height();
    // Narrower than the whole, to leave room for the time on the left and the page number on the
    // right.
    const Span middle = span.inset(42 * millimetre);
    const QString name = join_filled({report.title, report.subtitles.value(0)}, u" · ");
    const QStringList name_lines = face.wrap(name, middle.width);

    Strip strip;
    strip.rule(span, top - millimetre, Stroke::hair);
    strip.write(u"Wydruk: "_s + ttoc_minutes(printed_at), face, span, ReportAlign::left, top);
    // Only the first line of a long name fits, and the ellipsis shows that it was cut.
    strip.write(name_lines[0] + (name_lines.size() > 1 ? u"…"_s : QString()), face, middle, ReportAlign::centre, top);
    strip.write(page_number, face, span, ReportAlign::right, top);
    return strip;
}

void paint_at(QPainter& painter, const Strip& strip, double top)
{
    const QPaintDevice& device = *painter.device();
    constexpr double inch = 72 * point;
    // One inch of layout becomes the device's dots per inch, 600 on a 600 dpi printer, so the
    // layout is the same on every device. The transform replaces the previous one, so offsets do
    // not add up from strip to strip.
    painter.setTransform(
        QTransform::fromScale(device.logicalDpiX() / inch, device.logicalDpiY() / inch).translate(0, top));
    strip.paint(painter);
}

std::vector<int> chosen_pages(int count, const PrintOptions& options)
{
    std::vector<int> numbers;
    // The whole selection is repeated, not each page, so copies come out sorted: pages 1 and 2
    // taken twice give 1, 2, 1, 2.
    for (int time = 0; time < options.times; ++time) {
        for (int number = 1; number <= count; ++number) {
            if (options.pages.isEmpty() || options.pages.contains(number))
                numbers.push_back(number);
        }
    }
    if (numbers.empty())
        throw Failure(Failure::Kind::other, {}, u"Wydruk nie ma wybranych stron. Liczba stron: %1."_s.arg(count));
    return numbers;
}

} // namespace

Imprint imprint_of(const Workstation& ws)
{
    // The clock is read once, so all pages of a printout bear the same time.
    return {{ws.installation.line_adr1, ws.installation.line_adr2, ws.installation.line_adr3}, ws.clock.now()};
}

// The margins run left, top, right, bottom, so the wide one is at the left in portrait and at the
// top in landscape. That leaves 180 by 275 mm or 273 by 184 mm to paint on.
QPageLayout page_layout_of(const Report& report)
{
    // The long edge has room for a punch.
    const QMarginsF margins = report.is_landscape ? QMarginsF(12, 16, 12, 10) : QMarginsF(18, 12, 12, 10);
    return {QPageSize(QPageSize::A4), report.is_landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
            QPageLayout::Millimeter};
}

bool paint_pages(QPagedPaintDevice& device, const Report& report, const Imprint& imprint, const PrintOptions& options)
{
    const QSizeF size = device.pageLayout().paintRect(QPageLayout::Point).size() * point;
    const Span span = Span{0, size.width()}.inset(point); // a line on the very edge would be cut lengthwise
    const double body_height = size.height() - footer_height;

    const Strips strips = set_report(report, imprint.company_lines, span);
    const std::vector<Page> pages = Paginator(body_height).paginate(strips);
    // Chosen before the painter begins, so a selection without pages throws before anything
    // reaches the device.
    const std::vector<int> numbers = chosen_pages(static_cast<int>(pages.size()), options);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int done = 0; const int number : numbers) {
        // The painter's start already opens the first page, so a new one is asked for only from
        // the second on.
        if (done > 0 && !device.newPage())
            return false;
        for (double top = point; const Strip* strip : pages[number - 1]) {
            paint_at(painter, *strip, top);
            top += strip->height;
        }
        // This is the page's place in the whole report, not in the selection: page 3 of 5 printed
        // alone still reads 3 of 5.
        const QString page_number = u"Strona %1 z %2"_s.arg(number).arg(pages.size());
        paint_at(painter, footer(report, imprint.printed_at, span, page_number), body_height);
        ++done;
        if (options.progress)
            options.progress(done, static_cast<int>(numbers.size()));
    }
    return painter.end();
}

void save_pdf(const QString& path, const Report& report, const Imprint& imprint, const PrintOptions& options)
{
    // Made in memory, because Qt does not notice when a write to its own file fails.
    QBuffer pdf;
    pdf.open(QBuffer::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(report.title);
    writer.setCreator(ap_name);
    // The layout must be set before painting, which takes the size of the pages from it.
    writer.setPageLayout(page_layout_of(report));
    if (!paint_pages(writer, report, imprint, options))
        throw Failure(Failure::Kind::other, path, u"Nie można utworzyć pliku %1."_s.arg(path));
    // The path is first touched here, so a failure while painting leaves a file already there as
    // it was.
    replace_file(path, pdf.data());
}

} // namespace hrb
