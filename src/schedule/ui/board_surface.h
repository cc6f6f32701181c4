#pragma once

#include "schedule/ui/board_painting.h"
#include "schedule/ui/painted_surface.h"

namespace hrb {

/// What the mouse asks of the board's window. All is passed by value: the board is read anew under an open dialog.
struct BoardActions {
    std::function<void(Recno)> open_booking;
    std::function<void(Schedul)> move_booking;
    std::function<void(int pracownik)> show_week;
    std::function<void(int pracownik)> show_month;
    std::function<void(int pracownik)> open_station_day;
    std::function<void(int pracownik)> choose_room;
    std::function<void(QDate)> show_day;
};

/// The columns and bars of the day board, of a station's week and of its 29 days.
class BoardSurface : public PaintedSurface {
public:
    BoardSurface(Workstation& ws, BoardActions actions);

    void show_board(Board board);
    /// Unticks the headers and puts nudged bars back.
    void clear_marks();

    [[nodiscard]] const BoardScene& scene() const { return scene_; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {700, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void clicked(QPoint point) override;
    void right_clicked(QPoint point) override;
    void double_clicked(QPoint point) override;
    void hovered(QPoint point) override;
    void wheel_turned(QPoint point, int steps) override;
    [[nodiscard]] SpotTip tip_at(QPoint point) const override;

private:
    void lay_out();
    [[nodiscard]] const Lane& lane_at(BoardSpot spot) const { return scene_.board.lanes.at(spot.lane); }
    [[nodiscard]] const ShownBooking& booking_at(BoardSpot spot) const
    {
        return lane_at(spot).bookings.at(spot.booking);
    }
    /// Whether it is that part of a station's column on the day board.
    [[nodiscard]] bool is_station(BoardSpot spot, BoardSpot::Kind part) const;
    /// Whether it is the header of a day that the 29-day view can open.
    [[nodiscard]] bool is_open_day(BoardSpot spot) const;

    Workstation& ws_;
    BoardActions actions_;
    BoardScene scene_;
    Nudges nudges_;
};

/// What the mouse does on a booking's bar, for its tooltip.
QStringList booking_hints();

} // namespace hrb
