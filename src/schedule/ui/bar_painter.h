#pragma once

#include "schedule/booking_texts.h"

#include <QColor>
#include <QFontMetrics>

class QPainter;

namespace hrb {

/// The colours that the schedule's views share.
namespace board_colours {
inline constexpr QColor opening{240, 255, 200};
inline constexpr QColor alarm{255, 0, 0};
inline constexpr QColor room{0, 0, 255};
inline constexpr QColor shift_edge{0xa8, 0xa1, 0xaa};
} // namespace board_colours

struct BarLook {
    QColor fill;
    QColor edge;
    int edge_width = 1;
    int radius = 0;
    bool confirmed = false; ///< a black line runs down its middle

    /// In the colour of its status, or red when it overlaps.
    static BarLook of(const ShownBooking& booking);
};

/// Fills `rect` and draws an edge inside it.
void paint_box(QPainter& painter, const QRect& rect, QColor fill, QColor edge, int edge_width = 1);

/// Paints bookings' bars with as much of their captions as they have room for.
class BarPainter {
public:
    BarPainter(QPainter& painter, QFont font, int line_height);

    void paint(const QRect& bar, const BarLook& look, const BarCaption& caption);
    /// A tab on the bar's top edge. Paint these last, as they reach into the bar above.
    void paint_room(const QRect& bar, const QString& gabinet);

private:
    void paint_shape(const QRect& bar, const BarLook& look);
    int paint_caption(QRect room, const BarCaption& caption);
    void write(const QRect& line, const QString& text, const QFont& font);

    QPainter& painter_;
    QFont plain_;
    QFont bold_;
    QFontMetrics plain_metrics_;
    QFontMetrics bold_metrics_;
    int line_height_;
};

} // namespace hrb
