/*
 * Turns Qt's mouse, wheel and tooltip events into virtual calls that carry a point, which a
 * subclass overrides to react to whatever it painted there. Mouse and wheel reactions run inside
 * guarded, and tips are shown through tips_.
 */
#include "schedule/ui/painted_surface.h"

#include "base/text.h"
#include "widgets/colours.h"

#include <QMouseEvent>
#include <QToolTip>

namespace hrb {

PaintedSurface::PaintedSurface()
{
    // Without tracking, Qt reports moves only while a button is held down, and hovered would miss
    // the rest.
    setMouseTracking(true);
    // This policy makes Qt deliver the right button as plain press and release events, which
    // right_clicked needs.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PaintedSurface::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    tips_.run(this, [&] { show_tip(static_cast<QHelpEvent&>(*event)); });
    return true;
}

void PaintedSurface::show_tip(const QHelpEvent& event)
{
    constexpr auto reading_time = 1h; // a day's visits must not vanish while they are being read
    const SpotTip tip = tip_at(event.pos());
    const auto paragraph = [](const QString& text, QColor colour) {
        // Escaping keeps a < in the text from being read as markup, and pre-wrap keeps its line
        // breaks.
        return text.isEmpty()
                   ? QString()
                   : u"<p style='white-space:pre-wrap; color:%1'>%2</p>"_s.arg(colour.name(), text.toHtmlEscaped());
    };
    QToolTip::showText(event.globalPos(),
                       paragraph(tip.text, colours::text) + paragraph(tip.hints.join(u'\n'), colours::muted), this,
                       tip.area, std::chrono::milliseconds(reading_time).count());
}

void PaintedSurface::mousePressEvent(QMouseEvent* event)
{
    // The widget that accepts the press also gets the release, and that is where a click counts.
    event->accept();
}

void PaintedSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        guarded(this, [&] { clicked(point); });
    else if (event->button() == Qt::RightButton)
        guarded(this, [&] { right_clicked(point); });
}

void PaintedSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a release before and after this event, so clicked runs around double_clicked as
    // well.
    if (event->button() == Qt::LeftButton)
        guarded(this, [&] { double_clicked(event->position().toPoint()); });
}

void PaintedSurface::mouseMoveEvent(QMouseEvent* event)
{
    guarded(this, [&] { hovered(event->position().toPoint()); });
}

void PaintedSurface::wheelEvent(QWheelEvent* event)
{
    const QPoint point = event->position().toPoint();
    event->setAccepted(takes_wheel_at(point));
    if (!event->isAccepted())
        return;
    // A touchpad sends a step in many small pieces.
    wheel_angle_ += event->angleDelta().y();
    // With 120 to a step, three pieces of 50 make 150: one step, with 30 kept for the next event.
    // The remainder keeps its sign, so both directions work alike.
    const int steps = wheel_angle_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_angle_ %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        guarded(this, [&] { wheel_turned(point, steps); });
}

} // namespace hrb
