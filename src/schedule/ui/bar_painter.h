#pragma once

#include "schedule/ui/caption_fitter.h"

#include <QColor>
#include <QRawFont>

class QPainter;

namespace hrb {

/// A filled box with an edge inside it.
struct BoxLook {
    QColor fill;
    QColor edge;
    int edge_width = 1;
    int radius = 0;
};

/// The colours that the schedule's views share.
namespace board_colours {
inline constexpr QColor opening{240, 255, 200};
inline constexpr QColor alarm{255, 0, 0};
inline constexpr QColor room{0, 0, 255};
inline constexpr QColor light_grey{224, 223, 227};
inline constexpr QColor middle_grey{127, 127, 127};
inline constexpr BoxLook shift{{255, 255, 255}, {0xb4, 0xad, 0xb6}};
} // namespace board_colours

struct BarLook : BoxLook {
    bool confirmed = false; ///< a black line runs down its left side, clear of the caption

    /// In the colour of its status, or red when it overlaps.
    static BarLook of(const ShownBooking& booking);
};

QFont sized_font(QFont font, int pixels, bool bold);

void paint_box(QPainter& painter, const QRect& rect, const BoxLook& look);
/// A booking's bar without its caption.
void paint_bar(QPainter& painter, const QRect& bar, BarLook look);

/// Paints bookings' bars with as much of their captions as they have room for.
class BarPainter {
public:
    BarPainter(QPainter& painter, const QFont& font, int pixels, int line_height);

    void paint(const QRect& bar, const BarLook& look, const BarCaption& caption);
    /// A tab on the bar's top edge. Paint these last, as they reach into the bar above.
    void paint_room(const QRect& bar, const QString& gabinet);

private:
    void write_rows(const QRect& room, const BarCaption& caption);
    void write_across(const QRect& strip, const BarCaption& caption);
    [[nodiscard]] QSize tab_size(const QString& text) const;
    void paint_tab(QPoint bottom_left, const QString& text, QColor ink, QColor edge);
    void write(QPoint baseline, const CaptionRow& row);
    /// Returns where the text ends.
    qreal draw(const QFont& font, const QRawFont& glyphs, qreal left, const QString& text);

    QPainter& painter_;
    QFont plain_;
    QFont bold_;
    QRawFont plain_glyphs_;
    QRawFont bold_glyphs_;
    QFontMetrics bold_metrics_;
    CaptionFitter fitter_;
    int line_height_;
    int cap_height_;
    int descent_;
};

} // namespace hrb
