/*
 * Shows a long list of faces on a fixed set of forty buttons, through a window that starts at
 * page_start_. The buttons are made once and only change their faces, so a click is turned into an
 * index by adding the button's slot to the start of the page. Turning a page repaints the tiles
 * first and then calls on_page_turned; show_faces does not call it, so the owner may supply new
 * faces from there.
 */
#include "orders/ui/tile_pad.h"

#include "widgets/layout.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace hrb {

namespace {

constexpr size_t column_length = 20;
constexpr size_t page_length = 2 * column_length;

} // namespace

class Tile : public QPushButton {
public:
    explicit Tile(int width) : width_(width) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); }

    /// Null empties the tile.
    void show_face(const TileFace* face)
    {
        // The tile keeps its own copy, so the pointer need not outlive the call.
        face_ = face ? *face : TileFace{};
        setEnabled(face);
        setText(literal_caption(face_.name));
        set_tip(this, face_.tip);
        set_colour(this, face_.chosen ? colours::red : face_.colour);
        // The badge and the price are no properties of QPushButton, so a change in them alone
        // would not cause a repaint.
        update();
    }

    [[nodiscard]] QSize sizeHint() const override { return {width_, 24}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {width_ / 2, 20}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An empty tile draws nothing, yet keeps its place, so the others do not shift.
        if (!isEnabled())
            return;
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // Draws the button's frame without its text; the badge, name and price are painted over it
        // below.
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(colours::accent);
        constexpr int badge_width = 24;
        painter.drawText(QRect(2, 0, badge_width, height()), Qt::AlignCenter, face_.badge);

        font.setBold(face_.chosen);
        painter.setFont(font);
        painter.setPen(colours::text);
        // On a tile 300 pixels wide this leaves 264: 28 go to the badge and its gap on the left, 8
        // to the right edge. If the price with its space takes 60, the name is cut with an
        // ellipsis at 204.
        const QRect room = rect() - QMargins(badge_width + 4, 0, 8, 0);
        const QFontMetrics metrics = painter.fontMetrics();
        const int name_width = room.width() - metrics.horizontalAdvance(face_.price + u' ');
        painter.drawText(room, Qt::AlignVCenter, metrics.elidedText(face_.name, Qt::ElideRight, name_width));
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignRight, face_.price);
    }

private:
    int width_;
    TileFace face_;
};

TilePad::TilePad(const QString& name, int tile_width)
    : lab_title(heading(name + u"_title"_s)), bt_back(button(name + u"_back"_s, u"<<<"_s)),
      bt_forward(button(name + u"_forward"_s, u">>>"_s))
{
    std::array<Column, 2> columns;
    for (size_t slot = 0; slot < page_length; ++slot) {
        Tile* tile = tiles_.emplace_back(named(name + QString::number(slot + 1), new Tile(tile_width)));
        // page_start_ is read at the click, not when the handler is made: slot 3 gives index 3 on
        // the first page and 23 after one step forward.
        on_click(tile, [this, slot] { on_choice(page_start_ + slot); });
        columns.at(slot / column_length).add(Grow{tile});
    }
    Column{Row{lab_title, stretch, bt_back, bt_forward},
           Grow{Row{Grow{columns[0].spacing(2)}, Grow{columns[1].spacing(2)}}.spacing(4)}}
        .attach_to(this, 0);

    // The subtraction is unsigned and would wrap below zero; show_page keeps this button disabled
    // at 0, and the start moves in steps of 20.
    on_click(bt_back, [this] { turn_to(page_start_ - column_length); });
    on_click(bt_forward, [this] { turn_to(page_start_ + column_length); });
    show_page();
}

void TilePad::show_faces(std::vector<TileFace> faces)
{
    faces_ = std::move(faces);
    show_page();
}

void TilePad::focus_first()
{
    tiles_.front()->setFocus();
}

void TilePad::turn_to(size_t page_start)
{
    page_start_ = page_start;
    show_page();
    on_page_turned();
}

void TilePad::show_page()
{
    for (size_t index = page_start_; Tile * tile : tiles_) {
        tile->show_face(index < faces_.size() ? &faces_[index] : nullptr);
        ++index;
    }
    bt_back->setEnabled(page_start_ > 0);
    // With 45 faces the first page offers a step forward, since 45 > 40. The next starts at 20,
    // shows indices 20 to 44 and offers none, since 45 is not above 60.
    bt_forward->setEnabled(faces_.size() > page_start_ + page_length);
}

} // namespace hrb
