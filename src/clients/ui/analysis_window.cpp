/*
 * Runs three client analyses from one dialog: a ranking, a structure by visit frequency and
 * turnover by receptionist, each over the period typed at the top. The ranking is computed once
 * into ranking_ and then printed, listed or exported from there; editing a parameter drops it and
 * turns those buttons off. The structure is computed anew for each print, while the turnover stays
 * in the grid together with the period it belongs to. enable_buttons derives the state of the
 * buttons from these results and the user's rights, so it must run after a change to them.
 */
#include "clients/ui/analysis_window.h"

#include "clients/client.h"
#include "clients/ui/analysis_prints.h"
#include "clients/ui/breakdown_window.h"
#include "data/row_sheet.h"
#include "platform/paths.h"
#include "printing/print_report.h"
#include "widgets/boxes.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"
#include "widgets/wait_notice.h"

#include <QDir>

namespace hrb {

namespace {

const QString computing = u"Czekaj, przeliczam dane do raportu..."_s;

QString caption_for(Database& db, int klient)
{
    if (klient == all_clients)
        return u"Ranking klientów"_s;
    // An unknown client is not an error here: the name is then made from an empty Klienci.
    return u"Analiza obrotu: "_s + client_name(find_client(db, klient).value_or(Klienci{}));
}

class RankKli : public MalyForm {
public:
    RankKli(QWidget* parent, Workstation& ws, int klient);

protected:
    void on_activate() override { enable_buttons(); }

private:
    Item ranking_section();
    Item structure_section();
    Item receptionist_section();

    // The compute methods ask this again themselves and do not rely on the buttons being off.
    [[nodiscard]] bool may_compute() const { return ws_.user->has(Right::administrator, Right::manager); }
    void enable_buttons();
    void forget_ranking();
    [[nodiscard]] std::vector<RobRank> shown_rows() const;

    void compute_ranking();
    void show_ranking();
    void export_ranking();
    void print_structure();
    void compute_turnover();

    Workstation& ws_;
    // klient is fixed by the constructor; compute_ranking fills in the rest, so while ranking_
    // holds a value this describes how it was made.
    RankingRequest request_;
    // Empty while no ranking fits the parameters on screen. The print, list and export code
    // dereferences it without a check and relies on its buttons being off until it is set.
    std::optional<Ranking> ranking_;
    bool with_details_ = false; ///< after a look at the breakdown, lists and files hold its rows too
    Period turnover_period_;

    // ws_ has to stay declared above this member, because members are initialised in order of
    // declaration and this one reads the clock.
    PeriodFields okres{"data_od", "data_do", {Period::year_of(ws_.clock.today()).from, ws_.clock.today()}};
    IntegerField* pole_ile = integer_field("pole_ile", 4);
    RadioGroup* opt_kryterium =
        radio_group("opt_kryterium", {u"wielkość obrotu"_s, u"wielkość marży"_s, u"ilość wizyt"_s});
    IntegerField* pole_prac = integer_field("pole_prac", 4);
    RadioGroup* opt_poziom = radio_group(
        "opt_poziom", {u"kwoty zbiorcze"_s, u"w rozbiciu na rodzaje usług"_s, u"z uwzględnieniem pracowników"_s});
    QPushButton* bt_przelicz = primary_button("bt_przelicz", u"Przelicz"_s);
    QPushButton* bt_wydrukuj = button("bt_wydrukuj", u"Wydrukuj"_s);
    QPushButton* bt_zestawienie = button("bt_zestawienie", u"Pokaż zestawienie"_s);
    RadioGroup* opt_zestawienie = radio_group("opt_zestawienie", {u"szczegółowe"_s, u"zbiorówka"_s});
    QPushButton* bt_plik = button("bt_plik", u"Wyślij do pliku"_s);
    TextField* pole_folder = text_field("pole_folder", 120);
    TextField* pole_plik = text_field("pole_plik", 40);
    RadioGroup* opt_format = radio_group("opt_format", {u"XLS"_s, u"DBF"_s});
    RadioGroup* opt_strona = radio_group("opt_strona", {u"1250"_s, u"852"_s});
    std::array<IntegerField*, 4> limits{};
    QPushButton* bt_struktura = button("bt_struktura", u"Drukuj"_s);
    ListGrid<ReceptionistTurnover>* grid = new ListGrid<ReceptionistTurnover>("grid");
    QPushButton* bt_obrot = button("bt_obrot", u"Pokaż"_s);
    QPushButton* bt_obrot_drukuj = button("bt_obrot_drukuj", u"Drukuj"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

RankKli::RankKli(QWidget* parent, Workstation& ws, int klient)
    : MalyForm(parent, "rank_kli", caption_for(ws.db, klient)), ws_(ws), request_{.klient = klient}
{
    // Building the sections here also fills limits, whose pointers are null until
    // structure_section has run; the loop below needs them.
    Column{
        okres.row(u"Analiza zleceń otwartych w okresie od:"_s, u"do dnia:"_s),
        hint_label("lab_okres",
                   u"(wg rzeczywistej daty otwarcia zlecenia - zegar systemowy - tylko zlecenia już zamknięte)"_s),
        Group{u"Ranking"_s, ranking_section()},
        Group{u"Struktura"_s, structure_section()},
        Grow{Group{u"Obrót wg grafika (netto)"_s, receptionist_section()}},
        Row{stretch, bt_end},
    }
        .attach_to(this);

    for (EntryField* parameter :
         QList<EntryField*>{okres.from, okres.to, pole_ile, pole_prac, limits[0], limits[1], limits[2], limits[3]})
        on_edit(parameter, [this] { forget_ranking(); });
    on_edit(opt_kryterium, [this] { forget_ranking(); });
    on_click(bt_end, [this] { reject(); });
    enable_buttons();
}

Item RankKli::ranking_section()
{
    pole_ile->set_value(100);
    opt_poziom->setEnabled(false);
    opt_zestawienie->set_value(1);
    pole_folder->set_value(uR"(C:\raporty)"_s);
    pole_plik->set_value(u"A_"_s + strzero(request_.klient, 6));
    on_click(bt_przelicz, [this] { compute_ranking(); });
    on_click(bt_wydrukuj, [this] {
        // Printing puts the list and the export back to client totals, even if the breakdown was
        // opened before.
        with_details_ = false;
        print_report(this, ws_, ranking_report(*ranking_, request_, pole_ile->int_value()));
    });
    on_click(bt_zestawienie, [this] { show_ranking(); });
    on_click(bt_plik, [this] { export_ranking(); });

    // One client has no place to take among others, so the count and the criterion are hidden;
    // their values are still read.
    QWidget* how_many = Row{u"pierwszych:"_s, pole_ile, u"klientów, wg kryterium:"_s, opt_kryterium}.to_widget();
    set_visible(request_.klient == all_clients, {how_many});
    const Form file{
        {u"katalog dyskowy"_s, pole_folder, u"format pliku"_s, opt_format},
        {u"nazwa pliku"_s, pole_plik, u"strona kodowa"_s, opt_strona, bt_plik},
    };
    return Column{
        how_many,
        Row{u"tylko pracownik nr:"_s, pole_prac, Gap{}, opt_poziom},
        Row{bt_przelicz, bt_wydrukuj, bt_zestawienie, opt_zestawienie},
        separator,
        file,
    };
}

Item RankKli::structure_section()
{
    constexpr IntervalLimits usual{14, 30, 60, 120};
    Row row{u"raz na:"_s};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits[i] = integer_field(u"pole_dni%1"_s.arg(i + 1), 4);
        limits[i]->set_value(usual[i]);
        row.add(limits[i]);
        row.add(i + 1 < limits.size() ? u"dni"_s : u"dni lub rzadziej"_s);
    }
    on_click(bt_struktura, [this] { print_structure(); });
    return Row{row, stretch, bt_struktura};
}

Item RankKli::receptionist_section()
{
    using Line = ReceptionistTurnover;
    grid->column(u"Kod"_s, &Line::pracownik);
    grid->column(u"Pracownik"_s, &Line::prac_nazwa, 15).stretch();
    grid->column(u"Ogółem"_s, &Line::obrot);
    grid->column(u"il.zleceń"_s, &Line::wizyty);
    grid->column(u"na zlecenie"_s, &Line::per_order).decimals(1);
    grid->column(u"il.klientów"_s, &Line::klienci);
    grid->column(u"na klienta"_s, &Line::per_client).decimals(1);
    grid->set_height_in_rows(6);
    // Blank until the first query, so that an untouched grid does not claim that nothing was
    // found.
    grid->set_empty_text({});
    on_click(bt_obrot, [this] { compute_turnover(); });
    on_click(bt_obrot_drukuj, [this] { print_report(this, ws_, obr_dor(grid->rows(), turnover_period_)); });
    return Row{Grow{grid}, Column{bt_obrot, bt_obrot_drukuj, stretch}};
}

void RankKli::enable_buttons()
{
    // In this order the cursor passes from "Przelicz" to "Wydrukuj".
    set_enabled(ranking_.has_value(), {bt_wydrukuj, bt_zestawienie, bt_plik});
    // Qt moves the focus on when the focused button is disabled, so its successors must be enabled
    // by now. The button stays off while a ranking exists, until an edited parameter calls for a
    // new one.
    bt_przelicz->setEnabled(may_compute() && !ranking_);
    set_enabled(may_compute(), {bt_struktura, bt_obrot});
    bt_obrot_drukuj->setEnabled(grid->count() > 0);
}

void RankKli::forget_ranking()
{
    ranking_.reset();
    enable_buttons();
}

std::vector<RobRank> RankKli::shown_rows() const
{
    // Needs a ranking: both branches dereference it.
    return with_details_ ? *ranking_ : client_totals(*ranking_);
}

void RankKli::compute_ranking()
{
    const auto period = okres.checked();
    if (!period || !may_compute())
        return;
    const WaitNotice notice(this, computing);
    request_.period = *period;
    // The option index becomes the enum value, so the order of the options, turnover, margin,
    // visits, must match the numbering of RankBy.
    request_.criterion = static_cast<RankBy>(opt_kryterium->value());
    request_.pracownik = pole_prac->int_value();
    ranking_ = rank_kli2(ws_.db, request_);
    with_details_ = false;
    enable_buttons();
}

void RankKli::show_ranking()
{
    // Option 0 is the detailed list and option 1, the default, the breakdown by client.
    if (opt_zestawienie->value() == 0)
        return show_ranking_rows(this, shown_rows());
    rank_kli_sum(this, ws_.db, *ranking_, request_.klient);
    with_details_ = true;
}

void RankKli::export_ranking()
{
    // A blank folder means sys_dir; mkpath below also succeeds when the folder already exists.
    const QString folder = is_blank(pole_folder->value()) ? ws_.sys_dir : native_path(pole_folder->value().trimmed());
    if (is_blank(pole_plik->value()))
        return warn(this, u"Podaj nazwę pliku..."_s, u"Nie udało się!"_s);
    if (!QDir().mkpath(folder))
        return warn(this, u"Nie mogę utworzyć wskazanego foldera"_s, u"Nie udało się!"_s);

    // The path returned by export_sheet is the one shown to the user, not the one typed.
    const QString path = export_sheet(ws_.db, sheet_of(shown_rows()), path_in(folder, pole_plik->value().trimmed()),
                                      opt_format->value() == 0 ? SheetFormat::xls : SheetFormat::dbf,
                                      opt_strona->value() == 0 ? CodePage::windows_1250 : CodePage::latin_852);
    tell(this, u"Plik został wygenerowany\n"_s + path, u"Gotowe..."_s);
}

void RankKli::print_structure()
{
    const auto period = okres.checked();
    if (!period || !may_compute())
        return;
    IntervalLimits days{};
    std::ranges::transform(limits, days.begin(), &IntegerField::int_value);
    std::vector<StruKl2> employees;
    {
        // Leaving the block destroys the notice, so it is gone before print_report starts.
        const WaitNotice notice(this, computing);
        employees = stru_kli(ws_.db, *period, days);
    }
    print_report(this, ws_, kli_stru(employees, *period, days));
}

void RankKli::compute_turnover()
{
    const auto period = okres.checked();
    if (!period || !may_compute())
        return;
    const WaitNotice notice(this, u"Analiza archiwum - czekaj..."_s);
    grid->set_rows(turnover_by_receptionist(ws_.db, *period));
    grid->set_empty_text(u"W tym okresie nie zapłacono za żadną wizytę z grafiku"_s);
    // Set after the rows, so a query that throws leaves the old rows with their old period.
    // Printing uses this value, as the fields may have been edited since.
    turnover_period_ = *period;
    enable_buttons();
}

} // namespace

void rank_kli(QWidget* parent, Workstation& ws, int klient)
{
    RankKli(parent, ws, klient).run();
}

} // namespace hrb
