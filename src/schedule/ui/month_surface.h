/*
 * Declares the month view, which owns its sheet and reports clicked days to its creator through
 * two callbacks. It does not alter the sheet itself; a change becomes visible when show_sheet
 * brings a new one.
 */
#pragma once

#include "schedule/month_sheet.h"
#include "schedule/ui/painted_surface.h"

namespace hrb {

class Workstation;

/// The cells of a month, each with its count of visits and, on a day off, a cross.
class MonthSurface : public PaintedSurface {
public:
    using DayAction = std::function<void(QDate)>;

    MonthSurface(Workstation& ws, DayAction open_day, DayAction switch_day_off);

    void show_sheet(MonthSheet sheet);

    [[nodiscard]] const MonthSheet& sheet() const { return sheet_; }
    // Valid only for the present sheet and size, so do not keep the result across show_sheet or a
    // resize.
    [[nodiscard]] MonthLayout cells() const { return {sheet_.first, size()}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {760, 380}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void clicked(QPoint point) override;
    void right_clicked(QPoint point) override;
    void hovered(QPoint point) override;
    [[nodiscard]] SpotTip tip_at(QPoint point) const override;

private:
    void paint_day(QPainter& painter, const QRect& cell, const SheetDay& day) const;
    void hover_over(QDate day);

    Workstation& ws_;
    DayAction open_day_;
    DayAction switch_day_off_;
    MonthSheet sheet_;
    // Invalid while the mouse is over no day.
    QDate hovered_;
};

} // namespace hrb
