/*
 * Runs the stocktake of one warehouse at a time: a grid sets counted quantities beside the book
 * stock, and post() hands them over for posting. Until then the counts live only in the grid's
 * rows, so changing the warehouse asks through may_close() before dropping them. kc_mag names the
 * warehouse those rows belong to, and must change together with them. Sheets are shown through
 * show_sheet(), which also brings the totals up to date.
 */
#include "warehouse/ui/stocktake_form.h"

#include "warehouse/stocktake.h"
#include "warehouse/ui/stock_fields.h"
#include "widgets/boxes.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/wait_notice.h"

namespace hrb {

namespace {

// A line without a count keeps the default colour. A typed 0 is a count too, so with a book stock
// of 5 that line is coloured as a difference rather than left plain.
QColor difference_colour(const StocktakeLine& line)
{
    if (!line.remanent)
        return {};
    return line.difference() == 0 ? colours::green : line.difference() > 0 ? colours::blue : colours::red;
}

class StocktakeForm : public MalyForm {
public:
    StocktakeForm(QWidget* parent, Workstation& ws);

private:
    bool may_close() override;

    void set_up_list();
    void show_sheet(StocktakeSheet sheet);
    void show_totals();
    void change_warehouse();
    void seek();
    void forget_count();
    void post();
    void show_moved_stock();

    Workstation& ws_;
    // Must stand after ws_, which it reads, and before kc_mag, which takes its first value from
    // it: members are initialised in the order of declaration.
    WarehouseBox* com_mag = new WarehouseBox("com_mag", ws_, 99);
    QString kc_mag = com_mag->value(); ///< the warehouse of the sheet
    TextField* pole_seek = text_field("pole_seek", 40);
    ListGrid<StocktakeLine>* grid = new ListGrid<StocktakeLine>("grid_rem");
    QLabel* lab_razem = bold(label("lab_razem"));
    QPushButton* bt_cofnij = with_tip(button("bt_cofnij", u"&Cofnij wpis"_s), u"Pozycja znów będzie niepoliczona"_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"&Zatwierdź remanent"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

StocktakeForm::StocktakeForm(QWidget* parent, Workstation& ws) : MalyForm(parent, "rem_rob", u"Remanent"_s), ws_(ws)
{
    set_up_list();
    pole_seek->setPlaceholderText(u"nazwa, oznaczenie lub kod EAN"_s);
    Column{
        Row{u"Magazyn"_s, com_mag, Gap{20}, u"Szukaj"_s, Grow{pole_seek}},
        hint_label("lab_opis",
                   u"Wpisz policzone ilości w kolumnie „Policzono”. Pozycje bez wpisu zostaną bez zmian."_s),
        Grow{grid},
        Row{bt_cofnij, Gap{}, lab_razem, stretch, bt_ok, bt_end},
    }
        .attach_to(this);
    resize(1120, 660);
    show_sheet(stocktake_sheet(ws.db, kc_mag));
    grid->setFocus();

    grid->on_edit([this] { show_totals(); });
    grid->take_keys_from(pole_seek);
    // Typing in the grid starts a search: the letter moves to the search field, and end(false)
    // puts the cursor behind it with nothing selected, so that the next key adds to the letter
    // instead of replacing it.
    grid->on_typed([this](const QString& letter) {
        pole_seek->setFocus();
        pole_seek->set_value(letter);
        pole_seek->end(false);
        seek();
    });
    on_edit(com_mag, [this] { change_warehouse(); });
    on_edit(pole_seek, [this] { seek(); });
    on_click(bt_cofnij, [this] { forget_count(); });
    on_click(bt_ok, [this] { post(); });
    on_click(bt_end, [this] { reject(); });
}

void StocktakeForm::set_up_list()
{
    using Counted = StocktakeLine;
    grid->identify_by(of_item(&Katalog::recno));
    grid->column(u"Indeks"_s, of_item(&Katalog::indeks), 5).sortable();
    grid->column(u"Oznaczenie"_s, of_item(&Katalog::oznaczenie), 12).sortable();
    grid->column(u"Nazwa"_s, of_item(&Katalog::nazwa), 26).stretch().sortable();
    grid->column(u"Jm."_s, of_item(&Katalog::jedn_m1), 5);
    grid->column(u"Stan ks."_s, &Counted::stan, 8).quantity();
    // An edit changes only the row in memory; the database hears of it in post().
    grid->column(u"Policzono"_s, &Counted::remanent, 8)
        .quantity()
        .editable([](Counted& line, Decimal typed) { line.remanent = typed; }, 11);
    // A zero difference is left blank, so the row's green colour is what tells a count that agrees
    // from an item not counted yet.
    grid->column(u"Różnica"_s, &Counted::difference, 8).quantity().blank_zero();
    grid->column(u"Cena"_s, &Counted::cost, 7);
    grid->column(u"Wartość różn."_s, &Counted::difference_value, 8).blank_zero();
    grid->column(u"Ost. remanent"_s, &Counted::rem_dat).sortable();
    grid->set_row_colour(difference_colour);
}

void StocktakeForm::show_sheet(StocktakeSheet sheet)
{
    grid->set_rows(std::move(sheet));
    show_totals();
}

void StocktakeForm::show_totals()
{
    const StocktakeTotals totals = stocktake_totals(grid->rows());
    lab_razem->setText(u"Policzonych pozycji: %1, nadwyżki: %2 zł, niedobory: %3 zł"_s.arg(totals.counted)
                           .arg(amount_text(totals.surplus), amount_text(totals.shortage)));
}

// With nothing counted there is nothing to lose and no question is asked. Otherwise No is the
// default button, so a hasty Enter keeps the counts.
bool StocktakeForm::may_close()
{
    return stocktake_totals(grid->rows()).counted == 0 ||
           ask(this, u"Porzucić wpisane ilości?"_s, u"Remanent nie został zatwierdzony"_s, {.default_no = true});
}

void StocktakeForm::change_warehouse()
{
    const QString chosen = com_mag->value();
    // The box goes back to the sheet's own warehouse before the question, so that both agree while
    // it is open and after a refusal.
    com_mag->set_value(kc_mag);
    if (chosen == kc_mag || !may_close())
        return;
    // The sheet is read before kc_mag changes: if reading throws, the old rows still stand under
    // their old warehouse. Otherwise post() could book one warehouse's counts to another.
    show_sheet(stocktake_sheet(ws_.db, chosen));
    kc_mag = chosen;
    com_mag->set_value(chosen);
}

// Name, mark and EAN code are joined into one string, so a single field searches all three,
// ignoring case. Empty text matches every line.
void StocktakeForm::seek()
{
    const QString text = pole_seek->value().trimmed();
    grid->select_where([&](const StocktakeLine& line) {
        return join_filled({line.item.nazwa, line.item.oznaczenie, line.item.kod_ean})
            .contains(text, Qt::CaseInsensitive);
    });
}

void StocktakeForm::forget_count()
{
    // An empty grid has no current line to index.
    if (grid->is_empty())
        return;
    // The count is taken off a copy of the rows, and the copy is shown as a new sheet, which
    // recounts the totals as well. reset() makes the line uncounted, which differs from a count of
    // 0.
    StocktakeSheet sheet = grid->rows();
    sheet[grid->current_index()].remanent.reset();
    show_sheet(std::move(sheet));
    grid->setFocus();
}

void StocktakeForm::post()
{
    if (stocktake_totals(grid->rows()).counted == 0)
        return warn(this, u"Nie wpisano jeszcze żadnej policzonej ilości."_s, u"Nic z tego..."_s);
    if (!ask(this, lab_razem->text() + u".\nZaksięgować różnice?"_s, u"Remanent magazynu "_s + kc_mag,
             {.default_no = true}))
        return;

    // The lambda bounds the life of the wait notice: it is gone before any of the message boxes
    // below opens.
    const bool posted = [&] {
        const WaitNotice notice(this, u"Księguję remanent..."_s);
        return post_stocktake(ws_, kc_mag, grid->rows());
    }();
    if (posted) {
        // The posted counts are dropped before the sheet is read again. Should that reading throw,
        // they are no longer in the grid to be posted a second time.
        grid->set_rows({});
        show_sheet(stocktake_sheet(ws_.db, kc_mag));
        tell(this, u"Remanent został zaksięgowany."_s, u"Gotowe..."_s, 4);
    } else {
        // The list is refreshed first, so the new stock already stands behind the message that
        // speaks of it.
        show_moved_stock();
        warn(this,
             u"W trakcie liczenia zmienił się stan księgowy którejś z policzonych pozycji. Lista pokazuje już nowe "
             "stany: sprawdź różnice i zatwierdź remanent jeszcze raz."_s,
             u"Niczego nie zaksięgowano"_s);
    }
}

/// Reads the book stock again, keeping the counts, and stands on the first counted item that has moved.
void StocktakeForm::show_moved_stock()
{
    // The old stock has to be noted before show_sheet() replaces the rows. An item counted at a
    // book stock of 10 that now has 9 is selected; one that moved without being counted is not.
    std::map<Recno, Decimal> stock_before;
    for (const StocktakeLine& line : grid->rows())
        stock_before[line.item.recno] = line.stan;
    show_sheet(stocktake_sheet(ws_.db, kc_mag, grid->rows()));
    grid->select_where(
        [&](const StocktakeLine& line) { return line.remanent && line.stan != stock_before[line.item.recno]; });
    grid->setFocus();
}

} // namespace

void rem_rob(QWidget* parent, Workstation& ws)
{
    StocktakeForm(parent, ws).run();
}

} // namespace hrb
