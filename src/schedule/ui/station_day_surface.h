#pragma once

#include "schedule/station_day.h"
#include "schedule/ui/painted_surface.h"

class QLabel;
class QPushButton;

namespace hrb {

struct StationDayActions {
    std::function<void(Recno)> open_booking;
    std::function<void(Schedul)> move_booking;
    std::function<void(MinuteSpan)> confirm;
};

/// From the left: the ruler, the day column with the bookings, the pointer bar, and the button that travels with it.
class StationDaySurface : public PaintedSurface {
public:
    /// `minutes` is the length to start with, or 0.
    StationDaySurface(int minutes, StationDayActions actions);

    void show_day(StationDay day);

    [[nodiscard]] QRect column() const;
    [[nodiscard]] QRect pointer_bar() const;
    /// Where to scroll to, so that the view begins just before the station's work.
    [[nodiscard]] int top_of_work() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void clicked(QPoint point) override;
    void right_clicked(QPoint point) override;
    void double_clicked(QPoint point) override;
    void hovered(QPoint point) override;
    void wheel_turned(QPoint point, int steps) override;
    [[nodiscard]] bool takes_wheel_at(QPoint point) const override;
    [[nodiscard]] SpotTip tip_at(QPoint point) const override;

private:
    [[nodiscard]] std::vector<QRect> bars() const { return station_day_bars(column(), day_.lane, nudges_); }
    [[nodiscard]] const ShownBooking* booking_at(QPoint point) const;
    /// On the pointer bar, or on the day column where no booking covers it.
    [[nodiscard]] bool is_picking_at(QPoint point) const;
    void show_pick();
    void confirm();
    void paint_ruler(QPainter& painter) const;

    StationDayActions actions_;
    StationDay day_;
    TimePick pick_;
    Nudges nudges_;

    QLabel* lab_data;
    QPushButton* bt_ok;
    QLabel* lab_min;
};

} // namespace hrb
