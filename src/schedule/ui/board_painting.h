#pragma once

#include "schedule/board_layout.h"

class QPainter;

namespace hrb {

/// All that is needed to paint the board.
struct BoardScene {
    Board board;
    BoardLayout layout;
    std::set<int> marked; ///< the employees whose headers are ticked
    QDate today;
};

void paint_board(QPainter& painter, const QRect& surface, const BoardScene& scene);

} // namespace hrb
