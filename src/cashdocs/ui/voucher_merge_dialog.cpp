/*
 * Shows the vouchers of one client that can be merged, lets some be marked and merges them into
 * one. The marks live in marks_ as record numbers, and marked() turns them back into vouchers for
 * the totals, the colour of the button and the merge itself. A successful merge fills merged and
 * closes the window; a failed one goes back to start_afresh().
 */
#include "cashdocs/ui/voucher_merge_dialog.h"

#include "cashdocs/voucher_merge.h"
#include "cashdocs/vouchers.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <set>

namespace hrb {

namespace {

class BonCon : public MalyForm {
public:
    BonCon(QWidget* parent, Workstation& ws, int klient);

    // Stays empty unless merge() succeeds, so the caller needs no other sign of how the window was
    // closed.
    std::optional<Zaliczki> merged;

private:
    void set_up_list();
    void start_afresh();
    [[nodiscard]] std::vector<Zaliczki> marked() const;
    void toggle_mark();
    void show_totals();
    void merge();

    Workstation& ws_;
    int klient_;
    std::set<Recno> marks_;

    ListGrid<Zaliczki>* grid = new ListGrid<Zaliczki>("grid");
    DecimalField* pole_suma = read_only(decimal_field("pole_suma", 12, 2));
    DecimalField* pole_zazn = bold(read_only(decimal_field("pole_zazn", 12, 2)));
    QPushButton* bt_zazn = with_tip(button("bt_zazn", u"<>"_s), u"Zaznacza lub odznacza bon"_s);
    QPushButton* bt_polacz = button("bt_polacz", u"Połącz zaznaczone bony"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

BonCon::BonCon(QWidget* parent, Workstation& ws, int klient)
    : MalyForm(parent, "bon_con", u"Łączenie bonów klienta..."_s), ws_(ws), klient_(klient)
{
    set_up_list();
    Column{
        heading("lab_klient", merge_client_text(ws.db, klient)),
        grid,
        Row{Column{bt_zazn}, stretch,
            Form{{u"Suma nierozliczonych bonów"_s, pole_suma},
                 {u"Suma bonów zaznaczonych do połączenia"_s, pole_zazn}}},
        Row{stretch, bt_polacz, bt_end},
    }
        .attach_to(this);

    // Activating a row and pressing the button lead to the same toggle.
    grid->on_activate(u"zaznaczenie lub odznaczenie bonu"_s, [this] { toggle_mark(); });
    on_click(bt_zazn, [this] { toggle_mark(); });
    on_click(bt_polacz, [this] { merge(); });
    on_click(bt_end, [this] { reject(); });
    start_afresh();
}

void BonCon::set_up_list()
{
    // The remark and the row colour both look into marks_ when a row is drawn, so a change of
    // marks needs a reload of the grid but no new rows.
    const auto remark = [this](const Zaliczki& v) {
        return marks_.contains(v.recno) ? u"bon do połączenia"_s : QString();
    };
    grid->column(
        u"Nr.bonu"_s, [](const Zaliczki& v) { return voucher_number_text(v.numer_bonu); }, 12);
    grid->column(u"Rabat"_s, &Zaliczki::rabat, 6).quantity(2).blank_zero();
    grid->column(u"Kwota"_s, voucher_amount_text, 15).right();
    grid->column(u"Pozostało"_s, voucher_rest_text, 15).right();
    grid->column(u"Termin"_s, &Zaliczki::termin);
    grid->column(u"Uwagi"_s, remark, 17).stretch();
    grid->set_row_colour(
        [this](const Zaliczki& v) { return marks_.contains(v.recno) ? colours::yellow : colours::read_only; });
}

void BonCon::start_afresh()
{
    // Old marks must go before the new rows come, or a voucher marked earlier would reappear as
    // marked without anybody's choice.
    marks_.clear();
    grid->set_rows(vouchers_to_merge(ws_.db, klient_));
    show_totals();
}

std::vector<Zaliczki> BonCon::marked() const
{
    // Works on a copy of the rows, so the result keeps the order of the list and not the order of
    // marking.
    std::vector<Zaliczki> vouchers = grid->rows();
    std::erase_if(vouchers, [this](const Zaliczki& voucher) { return !marks_.contains(voucher.recno); });
    return vouchers;
}

void BonCon::toggle_mark()
{
    // erase() returns 1 when the voucher was marked, which unmarks it and ends there; 0 means it
    // was not, and it gets inserted. Without a current row the marks stay as they are.
    if (const auto voucher = grid->current(); voucher && marks_.erase(voucher->recno) == 0)
        marks_.insert(voucher->recno);
    grid->reload();
    show_totals();
}

void BonCon::show_totals()
{
    // With rests of 50 and 30 in the list and only the first one marked, the fields show 80 and
    // 50.
    pole_suma->set_value(sum_of_rests(grid->rows()));
    pole_zazn->set_value(sum_of_rests(marked()));
    // Red does not disable the button: pressing it then makes merge() say what stands in the way.
    set_colour(bt_polacz, merge_obstacle(marked()) == MergeObstacle::none ? colours::green : colours::red);
}

void BonCon::merge()
{
    const QString no_way = u"Nic z tego..."_s;
    // Only MergeObstacle::none gets past this switch; the other cases explain themselves and leave
    // the marks for correction.
    switch (merge_obstacle(marked())) {
    case MergeObstacle::too_few:
        return warn(this, u"Musisz zaznaczyć nierozliczone bony do połączenia..."_s, no_way, 4);
    case MergeObstacle::discounts_differ:
        return warn(this, u"Łączone ze sobą bony muszą mieć ten sam rabat..."_s, no_way, 4);
    case MergeObstacle::none:
        break;
    }
    if (!ask(this, u"Jesteś gotów by połączyć wskazane bony w jeden?"_s, u"Na pewno?"_s))
        return;

    // The marked vouchers are passed as they were when the list was read. An empty result is taken
    // to mean that another desk changed one of them meanwhile.
    merged = merge_vouchers(ws_, klient_, marked());
    if (merged)
        return accept();
    warn(this, u"Jeden z zaznaczonych bonów został właśnie zmieniony na innym stanowisku. Zaznacz bony ponownie."_s,
         no_way);
    // The list is read again and the marks are dropped, so that the user decides anew on the
    // present amounts.
    start_afresh();
}

} // namespace

std::optional<Zaliczki> bon_con(QWidget* parent, Workstation& ws, int klient)
{
    BonCon dialog(parent, ws, klient);
    // The result of run() is not needed, as merged tells whether anything was done.
    dialog.run();
    return dialog.merged;
}

} // namespace hrb
