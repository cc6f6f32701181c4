/*
 * Moves through one catalogue grid by typed prefix, by repeated text search and by hand. Each way
 * ends in `search`, which records whether the move failed, shows or hides the label and calls
 * on_pick. After a failed search item() gives nothing, even if the grid still has a current row,
 * because it looks at missed_ first. The filter buttons replace filter_, which the text search
 * uses as well as the grid.
 */
#include "catalogue/ui/item_list.h"

#include "catalogue/symbols.h"
#include "widgets/layout.h"

#include <QScopedValueRollback>

namespace hrb {

QColor item_colour(const Katalog& item)
{
    // Tested before the kind, so that archived goods turn grey and not yellow.
    if (item.stat_acc == stat_acc::archived)
        return colours::grey;
    if (item.stat_tm == item_kind::goods)
        return colours::yellow;
    return item.stat_tm == item_kind::other ? colours::blue : QColor();
}

ItemList::ItemList(Workstation& ws, FirstColumn first, const ItemView& view)
    : ws_(ws), filter_(view.filter), grid(new TableGrid<Katalog>("grid_kat", ws.db, view.order, view.filter))
{
    add_columns(first);
    pole_seek->setPlaceholderText(u"początek oznaczenia lub kod EAN; nazwę znajdzie „Szukaj”"_s);
    set_text_colour(lab_missed, colours::danger);
    set_visible(false, {lab_missed});

    Row filters{
        filter_button(u"Całość"_s, [] { return Sql{}; }),
        filter_button(u"Towary"_s, [] { return item_filter::of_kind(item_kind::goods); }),
        filter_button(u"Materiały"_s, [] { return item_filter::of_kind(item_kind::material); }),
        filter_button(u"Pozostałe"_s, [] { return item_filter::of_kind(item_kind::other); }),
        stretch,
        u"Początek oznaczenia:"_s,
    };
    for (const int letters : {1, 2, 3, 4}) {
        // Runs at the click, so it takes the row that is current then: on "ABC12" button 2 asks
        // for symbols like "AB". An empty grid has no such row and keeps its filter.
        const auto alike = [=, this] {
            return grid->is_empty() ? filter_ : symbol_like(grid->current()->oznaczenie, letters);
        };
        filters.add(with_tip(filter_button(QString::number(letters), alike),
                             u"Tylko pozycje, których oznaczenie zaczyna się tak samo jak wskazanej"_s));
    }
    Column{Row{Grow{pole_seek}, lab_missed, bt_seek}, Grow{grid}, filters}.attach_to(this, 0);
    setFocusProxy(pole_seek);

    grid->take_keys_from(pole_seek);
    grid->on_current_changed([this] { pick_by_hand(); });
    // A click on the row that is already current need not count as a change, so it has to end a
    // failed search itself.
    grid->on_click([this] {
        if (missed_)
            pick_by_hand();
    });
    grid->on_typed([this](const QString& text) {
        pole_seek->setFocus();
        pole_seek->set_value(text);
        pole_seek->end(false);
        seek_typed();
    });
    on_edit(pole_seek, [this] { seek_typed(); });
    // After a miss Enter goes on to the text search; otherwise it activates the item, like Enter
    // in the grid.
    on_key(pole_seek, Qt::Key_Return, [this] { missed_ ? find_next() : activated_(); });
    on_click(bt_seek, [this] { find_next(); });
}

void ItemList::on_activate(const QString& hint, const Action& action)
{
    activated_ = action;
    grid->on_activate(hint, action);
}

void ItemList::add_columns(FirstColumn first)
{
    const auto add_name = [this] { grid->column(u"Nazwa"_s, &Katalog::nazwa, 24).stretch().order(tags::katalog3); };
    if (first == FirstColumn::name)
        add_name();
    grid->column(u"Oznaczenie"_s, &Katalog::oznaczenie, 12).order(tags::katalog2);
    if (first == FirstColumn::symbol)
        add_name();
    grid->column(u"Kod EAN"_s, &Katalog::kod_ean, 14).order(tags::katalog4);
    grid->column(u"Indeks"_s, &Katalog::indeks, 5).order(tags::katalog1);
    grid->column(u"Jm.1."_s, &Katalog::jedn_m1, 5);
    grid->column(u"Przelicz."_s, &Katalog::przelicz, 6).quantity();
    grid->column(u"Jm.2."_s, &Katalog::jedn_m2, 5);
    grid->column(u"Cena"_s, &Katalog::cenab, 7);
    grid->column(u"St."_s, &Katalog::stat_tm, 2).centred();
    grid->set_row_colour(item_colour);
    grid->set_empty_text(u"Nie ma takich towarów ani materiałów"_s);
}

QPushButton* ItemList::filter_button(const QString& caption, const std::function<Sql()>& filter)
{
    QPushButton* bt_filtr = button("bt_filtr", caption);
    on_click(bt_filtr, [this, filter] {
        filter_ = filter();
        hits_shown_ = 0;
        grid->set_filter(filter_);
        grid->setFocus();
        if (missed_)
            pick_by_hand();
    });
    return bt_filtr;
}

void ItemList::seek_typed()
{
    hits_shown_ = 0;
    const QString text = pole_seek->value().trimmed();
    search([&] {
        if (text.isEmpty())
            return true;
        // The first character picks the index to seek in: "590" goes to the EAN codes, "ab1" to
        // the symbols as "AB1".
        grid->set_order(text.front().isDigit() ? tags::katalog4 : tags::katalog2);
        return grid->seek(text.toUpper());
    });
}

void ItemList::find_next()
{
    const std::vector<Recno> hits = items_containing(ws_.db, {grid->order(), filter_}, pole_seek->value());
    // hits_shown_ is the index of the next hit. With three hits, three calls select 0, 1 and 2;
    // the fourth fails on 3 < 3, reports a miss and resets the counter, so the fifth starts again
    // from the first.
    search([&] { return hits_shown_ < hits.size() && grid->select(hits[hits_shown_++]); });
    if (missed_)
        hits_shown_ = 0;
    else
        grid->setFocus();
}

void ItemList::search(const std::function<bool()>& move)
{
    {
        // Moving the grid can call pick_by_hand, which would reset hits_shown_ in the middle of a
        // search; the flag makes it return at once. The scope ends before on_pick runs.
        const QScopedValueRollback quiet(searching_, true);
        missed_ = !move();
    }
    lab_missed->setVisible(missed_);
    on_pick();
}

void ItemList::pick_by_hand()
{
    if (searching_)
        return;
    hits_shown_ = 0;
    search([] { return true; });
}

} // namespace hrb
