#pragma once

// Where everything on the booking board lies, for a surface of any size. Nothing here paints.

#include "schedule/board.h"

#include <QRect>

namespace hrb {

/// How far the user has pushed bars aside with the wheel, to see what lies under them.
class Nudges {
public:
    /// A pixel for each step, and at most 9 either way.
    void nudge(Recno booking, int steps);
    [[nodiscard]] int of(Recno booking) const;

private:
    std::map<Recno, int> pixels_;
};

/// Its shifts and bookings come in the order of the lane's.
struct LaneLayout {
    QRect header;
    QRect column;
    QRect load; ///< empty except on the day board
    std::vector<QRect> shifts;
    std::vector<QRect> bookings;
};

/// What lies under the mouse.
struct BoardSpot {
    enum class Kind { nothing, header, column, booking, load };

    Kind kind = Kind::nothing;
    size_t lane = 0;
    size_t booking = 0;

    friend bool operator==(const BoardSpot&, const BoardSpot&) = default;
};

struct BoardLayout {
    QRect grid; ///< what the columns share; the hours stand to the left of it
    QRect opening;
    std::vector<LaneLayout> lanes;

    /// The height at which a minute of the day lies.
    [[nodiscard]] int y_of(int minute) const;
    /// Of bars that cover each other, the later one is on top.
    [[nodiscard]] BoardSpot spot_at(QPoint point) const;
};

BoardLayout lay_out_board(const Board& board, QSize size, const Nudges& nudges = {});

} // namespace hrb
