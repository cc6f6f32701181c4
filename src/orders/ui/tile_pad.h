#pragma once

#include "widgets/controls.h"

namespace hrb {

/// What one button of a `TilePad` shows.
struct TileFace {
    QString badge; ///< a letter or a count, before the name
    QString name;
    QString price;
    QString tip;
    QColor colour;
    bool chosen = false; ///< red and bold, whatever its colour
};

class Tile;

/// Forty wide buttons in two columns under a title, paged by one column at a time.
class TilePad : public QWidget {
public:
    /// The buttons are named `name` + "1" to "40". `tile_width` is in pixels.
    TilePad(const QString& name, int tile_width);

    void set_title(const QString& title) { lab_title->setText(title); }
    /// Stays on its page.
    void show_faces(std::vector<TileFace> faces);
    void turn_to_first_page() { page_start_ = 0; }
    void focus_first();

    /// Given the index of the face.
    std::function<void(size_t index)> on_choice;
    Action on_page_turned;

private:
    void turn_to(size_t page_start);
    void show_page();

    std::vector<TileFace> faces_;
    size_t page_start_ = 0;

    QLabel* lab_title;
    QPushButton* bt_back;
    QPushButton* bt_forward;
    std::vector<Tile*> tiles_;
};

} // namespace hrb
