#pragma once

#include "widgets/events.h"

#include <QHelpEvent>

namespace hrb {

/// A tooltip for one of the things on a painted surface.
struct SpotTip {
    QRect area;        ///< it hides when the mouse leaves this
    QString text;      ///< plain
    QStringList hints; ///< what the mouse can do here
};

/// A widget that paints many things and tells them apart by where the mouse is. Every reaction is guarded.
class PaintedSurface : public QWidget {
public:
    PaintedSurface();

protected:
    virtual void clicked(QPoint) {}
    virtual void right_clicked(QPoint) {}
    virtual void double_clicked(QPoint) {}
    virtual void hovered(QPoint) {}
    /// `steps` is positive when the wheel turns away from the user.
    virtual void wheel_turned(QPoint, int /*steps*/) {}
    /// Where it is false, the wheel scrolls whatever holds the surface.
    [[nodiscard]] virtual bool takes_wheel_at(QPoint) const { return true; }
    [[nodiscard]] virtual SpotTip tip_at(QPoint) const { return {}; }

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void show_tip(const QHelpEvent& event);

    int wheel_angle_ = 0;
    Recurring tips_;
};

} // namespace hrb
