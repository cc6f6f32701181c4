#pragma once

// A list with a card, and the buttons that lead it from browsing to adding or correcting and back:
//
//     CardButtons buttons{this,
//         {.grid = grid, .add = bt_nowy, .edit = bt_edycja, .save = bt_zapisz, .fields = {pole_nazwa, pole_nip}},
//         {.show = [this] { card.show(grid->current().value_or(Dostawcy{})); },
//          .begin_adding = [this] { card.show({}); return true; },
//          .save = [this] { return save(); }}};

#include "widgets/events.h"

class QPushButton;

namespace hrb {

class Grid;

enum class CardMode { browsing, adding, editing };

/// A register's "Usuń" archives a row that has history; on an archived row it reads "Przywróć" and brings it back.
void show_archiving(QPushButton* button, bool archived);

/// The "<" and ">" beside a list: each moves it a row, then does `then`, which as a rule leaves an edit for the list.
void connect_arrows(Grid* grid, QPushButton* previous, QPushButton* next, const Action& then);

/// The window makes the buttons and lays them out; any of them can be left out.
struct CardControls {
    Grid* grid = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
    QList<QWidget*> fields;        ///< editable only outside browsing; the first gets the cursor
    QList<QWidget*> browsing_only; ///< disabled outside browsing
    bool locks_list = true;        ///< otherwise going to another row abandons the edit
};

/// Any of them can be left out.
struct CardActions {
    Action show;                         ///< fills the card from the current row, or blanks it when there is none
    std::function<bool()> begin_adding;  ///< prepares a new card; false refuses
    std::function<bool()> begin_editing; ///< false refuses
    std::function<bool()> save;          ///< writes and selects the row; false or a failure stays in the card
    Action remove;                       ///< asks and deletes
    Action mode_shown;                   ///< after the buttons and fields were set: for the window's own exceptions
};

/// Reloads the grid after saving and deleting (a `ListGrid` needs its `set_rows` in those actions). Esc in `host`, a
/// window or a page, cancels an edit before it does anything else.
class CardButtons : public QObject {
public:
    CardButtons(QWidget* host, CardControls controls, CardActions actions);

    [[nodiscard]] CardMode mode() const { return mode_; }
    [[nodiscard]] bool is_browsing() const { return mode_ == CardMode::browsing; }
    [[nodiscard]] bool is_adding() const { return mode_ == CardMode::adding; }

    /// What the buttons do.
    void add();
    void edit();
    void save();
    void cancel();
    /// Reloads the list and the card, unless the card is being edited.
    void refresh();
    /// Ends an edit without saving it, and reloads the list and the card.
    void back_to_list() { is_browsing() ? refresh() : cancel(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(CardMode mode, const std::function<bool()>& allowed);
    void follow_list();
    void show_mode();
    void enable_controls();

    CardControls controls_;
    CardActions actions_;
    CardMode mode_ = CardMode::browsing;
    bool holding_card_ = false; // the list moves, and the card must not follow yet
};

} // namespace hrb
