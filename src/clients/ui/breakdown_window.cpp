/*
 * Displays a computed ranking in two ways: client by client, broken down by service mark and
 * employee, or as a plain grid of its rows. RankKliSum holds the client totals and a position in
 * them; step moves the position and ref_obr_klt redraws the title, counters, grid and amounts for
 * that client. The figures come from the Ranking passed in, while the database is asked only for
 * the client's name.
 */
#include "clients/ui/breakdown_window.h"

#include "clients/client.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/list_dialog.h"

#include <QVBoxLayout>

namespace hrb {

namespace {

DecimalField* amount_box(QAnyStringView name)
{
    // Margins can fall below zero, so the boxes have to accept negative values.
    return read_only(decimal_field(name, 12, 2, {.negative = true}));
}

Grid* grid_of(const Breakdown& breakdown)
{
    using Line = Breakdown::Line;
    auto* grid = new ListGrid<Line>("grid");
    grid->column(u"Oznaczenie"_s, &Line::oznaczenie, 16);
    // Each employee adds four columns, so two employees give nine with the mark. The lambdas copy
    // place, because the grid calls them after the loop has ended; cells in each line must follow
    // the order of employees.
    for (int place = 0; place < breakdown.employees.size(); ++place) {
        // Names are cut to five characters, abcdefg to abcde, so two employees may share a
        // caption.
        const QString name = breakdown.employees[place].left(5);
        grid->column(name + u"-Zlec."_s, [place](const Line& l) { return l.cells[place].visits; }).blank_zero();
        grid->column(name + u"-Zlec.s."_s, [place](const Line& l) { return l.cells[place].deleted_visits; })
            .blank_zero();
        grid->column(name + u"-Obr.brt."_s, [place](const Line& l) { return l.cells[place].gross; }).blank_zero();
        grid->column(name + u"-Obr.net."_s, [place](const Line& l) { return l.cells[place].net; }).blank_zero();
    }
    grid->set_empty_text(u"Brak zleceń w tym okresie"_s);
    grid->set_rows(breakdown.lines);
    return grid;
}

class RankKliSum : public MalyForm {
public:
    RankKliSum(QWidget* parent, Database& db, const Ranking& ranking, int klient);

private:
    void step(int by);
    void ref_obr_klt(const RobRank& totals);

    Database& db_;
    // Only a reference, so the ranking must outlive the window. It has to be declared before
    // clients_, which is computed from it.
    const Ranking& ranking_;
    std::vector<RobRank> clients_ = client_totals(ranking_);
    int place_ = 0;

    QLabel* lab_wizyty = bold(label("lab_wizyty"));
    QLabel* lab_skasowane = bold(label("lab_skasowane"));
    QWidget* table = new QWidget; ///< holds the grid, which is made anew because each client has her own columns
    Grid* grid = nullptr;
    DecimalField* pole_usl_b = amount_box("pole_usl_b");
    DecimalField* pole_usl_n = amount_box("pole_usl_n");
    DecimalField* pole_rabat = amount_box("pole_rabat");
    DecimalField* pole_mat = amount_box("pole_mat");
    DecimalField* pole_usl_marza = amount_box("pole_usl_marza");
    DecimalField* pole_tow_b = amount_box("pole_tow_b");
    DecimalField* pole_tow_n = amount_box("pole_tow_n");
    DecimalField* pole_tow_marza = amount_box("pole_tow_marza");
    QPushButton* bt_poprzedni = with_tip(button("bt_poprzedni", u"<"_s), u"Poprzedni klient"_s);
    QPushButton* bt_nastepny = with_tip(button("bt_nastepny", u">"_s), u"Następny klient"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

RankKliSum::RankKliSum(QWidget* parent, Database& db, const Ranking& ranking, int klient)
    : MalyForm(parent, "rank_kli_sum", u"Analiza obrotu "_s), db_(db), ranking_(ranking)
{
    (new QVBoxLayout(table))->setContentsMargins({});
    const Form amounts{
        {u"USŁUGI - z vat-em"_s, pole_usl_b, u"USŁUGI - netto"_s, pole_usl_n, u"Marża - netto"_s, pole_usl_marza,
         u"MATERIAŁY - koszt"_s, pole_mat, u"RABAT - netto"_s, pole_rabat},
        {u"TOWARY - z vat-em"_s, pole_tow_b, u"TOWARY - netto"_s, pole_tow_n, u"Marża - netto"_s, pole_tow_marza},
    };
    Column{
        Row{u"Ilość zleceń:"_s, lab_wizyty, Gap{}, u"w tym skasowane:"_s, lab_skasowane, stretch},
        Grow{table},
        amounts,
        Row{bt_poprzedni, bt_nastepny, stretch, bt_end},
    }
        .attach_to(this);
    resize(1280, 520);
    set_visible(klient == all_clients, {bt_poprzedni, bt_nastepny});

    on_click(bt_poprzedni, [this] { step(-1); });
    on_click(bt_nastepny, [this] { step(1); });
    on_click(bt_end, [this] { reject(); });
    // A ranking without rows still opens the window, on one line of zeros. step needs this line,
    // because std::clamp is undefined when the upper bound, which would be -1, is below the lower.
    if (clients_.empty())
        clients_.push_back({.klient = klient == all_clients ? 0 : klient});
    step(0);
    (klient == all_clients ? bt_nastepny : bt_end)->setFocus();
}

void RankKliSum::step(int by)
{
    // Stops at both ends: with three clients, a step on from place 2 gives 3, which is cut back to
    // 2 and redraws the same client.
    place_ = std::clamp(place_ + by, 0, static_cast<int>(clients_.size()) - 1);
    ref_obr_klt(clients_[place_]);
}

void RankKliSum::ref_obr_klt(const RobRank& totals)
{
    const QString name = client_name(find_client(db_, totals.klient).value_or(Klienci{}));
    setWindowTitle(u"Analiza obrotu - klient: [%1] %2"_s.arg(totals.klient).arg(name));
    lab_wizyty->setText(QString::number(totals.wizyty));
    lab_skasowane->setText(QString::number(totals.wizyty_s));

    // Deleting null is harmless the first time; later the destructor also takes the old grid out
    // of the layout.
    delete grid;
    grid = grid_of(breakdown_of(ranking_, totals.klient));
    // The layout given to table in the constructor takes the grid in and makes table its owner, so
    // the grid also goes when the window is destroyed.
    table->layout()->addWidget(grid);
    // Gives each new grid the same place in the tab order, right after bt_end.
    setTabOrder(bt_end, grid);

    // Gross amounts and the material cost are shown as stored; net amounts, discounts and margins
    // are derived here from the same totals.
    const NetAmounts net(totals);
    pole_usl_b->set_value(totals.obrot_un);
    pole_usl_n->set_value(net.services);
    pole_rabat->set_value(net.service_discounts);
    pole_mat->set_value(totals.obrot_mz);
    pole_usl_marza->set_value(net.service_margin);
    pole_tow_b->set_value(totals.obrot_tn);
    pole_tow_n->set_value(net.goods);
    pole_tow_marza->set_value(net.goods_margin);
}

} // namespace

void rank_kli_sum(QWidget* parent, Database& db, const Ranking& ranking, int klient)
{
    RankKliSum(parent, db, ranking, klient).run();
}

void show_ranking_rows(QWidget* parent, std::vector<RobRank> rows)
{
    auto* grid = new ListGrid<RobRank>("Grid1");
    grid->column(u"Kod"_s, &RobRank::klient, 5).sortable();
    grid->column(u"Klient"_s, &RobRank::kli_ops, 22).stretch().sortable();
    grid->column(u"Typ"_s, &RobRank::typ_rek, 1).centred();
    grid->column(u"Oznaczenie"_s, &RobRank::oznaczenie, 10);
    grid->column(u"Pracownik"_s, &RobRank::prac_nazwa, 14);
    grid->column(u"Obrót\nnetto"_s, &RobRank::obrot, 8).sortable();
    grid->column(u"Usługi\nprzed rab."_s, &RobRank::obrot_ub, 8).blank_zero();
    grid->column(u"Usługi\npo rabacie"_s, &RobRank::obrot_un, 8).blank_zero();
    grid->column(u"Towary\nprzed rab."_s, &RobRank::obrot_tb, 8).blank_zero();
    grid->column(u"Towary\npo rabacie"_s, &RobRank::obrot_tn, 8).blank_zero();
    grid->column(u"Koszt\ntowarów"_s, &RobRank::obrot_tz, 7).blank_zero();
    grid->column(u"Koszt\nmateriałów"_s, &RobRank::obrot_mz, 7).blank_zero();
    grid->column(u"Wizyty"_s, &RobRank::wizyty, 4).sortable();
    grid->column(u"Skas."_s, &RobRank::wizyty_s, 3).blank_zero();
    grid->column(u"Udział %"_s, &RobRank::udzial, 6).decimals(3).blank_zero().sortable();
    // The rows were passed by value, so they can be moved into the grid without touching the
    // caller's ranking.
    grid->set_rows(std::move(rows));

    ListDialog window(parent, {"rank_kli_rows", u"Zestawienie szczegółowe"_s}, grid, ListDialog::Purpose::show);
    window.resize(1280, 640);
    window.run();
}

} // namespace hrb
