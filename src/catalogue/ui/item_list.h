#pragma once

#include "catalogue/items.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

namespace hrb {

QColor item_colour(const Katalog& item);

/// The catalogue to choose from, with its search field and its kind and prefix buttons.
class ItemList : public QWidget {
public:
    enum class FirstColumn { name, symbol };

    ItemList(Workstation& ws, FirstColumn first, const ItemView& view = {});

    /// As it was read: `reload` after changing it. Nothing while a search has found nothing.
    [[nodiscard]] std::optional<Katalog> item() const { return missed_ ? std::nullopt : grid->current(); }
    void reload() { grid->reload(); }

    /// `item` has changed; also when the list is first shown.
    Action on_pick = [] {};
    /// A double-click on an item, or Enter.
    void on_activate(const QString& hint, const Action& action);

private:
    void add_columns(FirstColumn first);
    QPushButton* filter_button(const QString& caption, const std::function<Sql()>& filter);
    void seek_typed();
    void find_next();
    /// Picks the row that `move` goes to, or nothing when it fails.
    void search(const std::function<bool()>& move);
    void pick_by_hand();

    Workstation& ws_;
    Sql filter_;
    bool missed_ = false;
    bool searching_ = false;
    size_t hits_shown_ = 0; ///< by "Szukaj"
    Action activated_ = [] {};

    TextField* pole_seek = text_field("pole_seek", 40);
    QPushButton* bt_seek = with_tip(button("bt_seek", u"Szukaj"_s),
                                    u"Następna pozycja, która ma ten tekst w nazwie, oznaczeniu, kodach lub uwagach"_s);
    QLabel* lab_missed = label("lab_missed", u"Nie znaleziono"_s);
    TableGrid<Katalog>* grid;
};

} // namespace hrb
