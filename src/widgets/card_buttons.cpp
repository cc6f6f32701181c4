/*
 * Takes a list and its card from browsing to adding or editing and back, keeping the buttons, the
 * fields and the list's lock in step with the mode. add() and edit() enter through begin(); save()
 * leaves through cancel(), whose refresh() reloads the list and shows its current row by way of
 * follow_list(). While holding_card_ is set, row changes in the list do not reach the card.
 */
#include "widgets/card_buttons.h"

#include "widgets/controls.h"
#include "widgets/grid_view.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace hrb {

namespace {

void run(const Action& action)
{
    if (action)
        action();
}

} // namespace

void show_archiving(QPushButton* button, bool archived)
{
    button->setText(archived ? u"Przywróć"_s : u"Usuń"_s);
}

void connect_arrows(Grid* grid, QPushButton* previous, QPushButton* next, const Action& then)
{
    for (const auto& [arrow, step] : {std::pair(previous, &Grid::previous), std::pair(next, &Grid::next)})
        on_click(arrow, [grid, step = step, then] {
            (grid->*step)();
            then();
        });
}

CardButtons::CardButtons(QWidget* host, CardControls controls, CardActions actions)
    : QObject(host), controls_(std::move(controls)), actions_(std::move(actions))
{
    const auto connect_button = [](QPushButton* button, Action action) {
        if (button)
            on_click(button, std::move(action));
    };
    connect_button(controls_.add, [this] { add(); });
    connect_button(controls_.edit, [this] { edit(); });
    connect_button(controls_.save, [this] { save(); });
    connect_button(controls_.cancel, [this] { cancel(); });
    connect_button(controls_.remove, [this] {
        // The action does not say whether anything was deleted, so the list is reloaded even if
        // the user declined.
        run(actions_.remove);
        refresh();
        controls_.grid->setFocus();
    });
    controls_.grid->on_current_changed([this] { follow_list(); });
    host->installEventFilter(this);
}

void CardButtons::add()
{
    begin(CardMode::adding, actions_.begin_adding);
}

void CardButtons::edit()
{
    if (!controls_.grid->is_empty())
        begin(CardMode::editing, actions_.begin_editing);
}

void CardButtons::save()
{
    if (is_browsing())
        return;
    {
        // If saving reloads the list or selects the written row, follow_list() must not end the
        // edit before the result is known.
        const QScopedValueRollback holding(holding_card_, true);
        if (actions_.save && !actions_.save())
            return;
    }
    // Runs after the hold above is released, or follow_list() would return at once and leave the
    // old card on show.
    cancel();
}

void CardButtons::cancel()
{
    if (is_browsing())
        return;
    controls_.grid->setFocus(); // first, as the button that has the cursor is about to be disabled
    // The mode changes before refresh(), which does nothing outside browsing, and show_mode()
    // unlocks the list before it is reloaded.
    mode_ = CardMode::browsing;
    show_mode();
    refresh();
}

void CardButtons::refresh()
{
    if (!is_browsing())
        return;
    {
        // However many row changes the reload reports, the card is filled once, by the call below.
        const QScopedValueRollback holding(holding_card_, true);
        controls_.grid->reload();
    }
    follow_list();
}

bool CardButtons::eventFilter(QObject*, QEvent* event)
{
    if (is_browsing() || event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    event->accept();
    guarded(this, [this] { cancel(); });
    // Swallowing the key keeps a dialog from also closing on the Esc that ended the edit.
    return true;
}

void CardButtons::begin(CardMode mode, const std::function<bool()>& allowed)
{
    // `allowed` runs before anything changes, so a refusal leaves the list, card and buttons as
    // they were.
    if (!is_browsing() || (allowed && !allowed()))
        return;
    mode_ = mode;
    // The clicked button is about to be disabled, so the list holds the focus until the first
    // field is enabled and can take it.
    controls_.grid->setFocus();
    enable_controls();
    if (!controls_.fields.isEmpty())
        controls_.fields.first()->setFocus();
    run(actions_.mode_shown);
}

void CardButtons::follow_list()
{
    // With a locked list, a row change while adding would overwrite the new card with an existing
    // row.
    if (holding_card_ || (is_adding() && controls_.locks_list))
        return;
    // An edit ends when code moves the list, or one row's card could be saved over another row.
    mode_ = CardMode::browsing;
    run(actions_.show);
    show_mode();
}

void CardButtons::show_mode()
{
    enable_controls();
    run(actions_.mode_shown);
}

void CardButtons::enable_controls()
{
    const bool browsing = is_browsing();
    const auto enable = [](QPushButton* button, bool enabled) {
        if (button)
            button->setEnabled(enabled);
    };
    controls_.grid->set_locked(!browsing && controls_.locks_list);
    enable(controls_.add, browsing);
    enable(controls_.edit, browsing && !controls_.grid->is_empty());
    enable(controls_.remove, browsing && !controls_.grid->is_empty());
    enable(controls_.save, !browsing);
    enable(controls_.cancel, !browsing);
    set_editable(!browsing, controls_.fields);
    set_enabled(browsing, controls_.browsing_only);
}

} // namespace hrb
