/*
 * Shows the stock movements of one item, prints them, and opens a summary of its use by service.
 * The list reads the table through a filter on the item and on mg_tmp, the warehouse chosen, and
 * print() reads the same selection anew with item_history(). The dates under the list do not
 * filter it: they serve the summary, and the print when a long history is to be cut down. Opening
 * the window changes no movement.
 */
#include "warehouse/ui/item_history.h"

#include "catalogue/items.h"
#include "printing/print_report.h"
#include "warehouse/movements.h"
#include "warehouse/ui/stock_fields.h"
#include "widgets/boxes.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"
#include "widgets/wait_notice.h"

namespace hrb {

namespace {

const QColor kol_zi = colours::mixed(QColor(30, 200, 128), colours::paper, 75);
const QColor kol_in = colours::mixed(QColor(0, 128, 192), colours::paper, 75);

/// Some twenty pages. A salon's everyday material has tens of thousands of lines.
constexpr int long_history = 1000;

Report rap_test(Workstation& ws, const Katalog& item, const QString& magazyn, std::optional<Period> period)
{
    using Head = ReportColumn;
    // The nine headings and the nine values given to table.row() below must keep the same order.
    ReportTable table({Head::code(u"Dnia"_s), Head::centred(u"Mag."_s), Head::centred(u"Rodz."_s),
                       Head::code(u"Dokument"_s), Head::text(u"Kontrahent"_s, 2),
                       Head::quantity(u"Ilość "_s + item.jedn_m1), Head::quantity(u"Stan"_s),
                       Head::amount(u"Cena zak."_s), Head::text(u"Uwaga"_s)});
    // Names already looked up, by contractor number and movement kind. The kind is part of the key
    // because op_ktr() needs both: the same number can mean an order under one kind and a reason
    // for issue under another.
    std::map<std::pair<int, QString>, QString> contractors;
    for (const Obroty& line : item_history(ws.db, item.indeks, magazyn, period)) {
        // try_emplace() adds an empty name only for a new pair and says whether it did. Two
        // hundred lines with one pair therefore cost a single lookup, and a name that turns out
        // empty is not looked up again.
        const auto [contractor, is_new] = contractors.try_emplace({line.kontrahent, line.rodzaj});
        if (is_new)
            contractor->second = op_ktr(ws.db, line.kontrahent, line.rodzaj);
        table.row({line.data, line.magazyn, line.rodzaj, line.dokument, contractor->second, line.ilosc, line.stan,
                   line.cenaz, line.uwaga});
    }
    Report report(u"rap_test"_s, u"Historia obrotów"_s);
    report.subtitle(item_title(item))
        .subtitle(magazyn.isEmpty() ? u"Wszystkie magazyny"_s : u"Magazyn "_s + warehouse_title(ws, magazyn));
    // Without a period the report covers the whole history and its heading gives no dates.
    if (period)
        report.period(*period);
    return report.table(std::move(table.small_print()));
}

void pok_zuz(QWidget* parent, const Katalog& item, const ItemUse& use)
{
    // One arg() call fills in the six texts in a single pass, so a "%2" inside an item's name
    // stays as it is. Chained calls would replace it. The last three texts give the conversion,
    // for example a box = 12 x piece.
    MalyForm form(parent, "pok_zuz",
                  u"Zużycie wg usług - produkt: %1 %2 [%3]  (%4 = %5 x %6)"_s.arg(
                      item.nazwa.trimmed(), item.oznaczenie.trimmed(), QString::number(item.indeks),
                      item.jedn_m1.trimmed(), amount_text(item.przelicz, 3), item.jedn_m2.trimmed()));
    auto* grid = new ListGrid<ServiceUse>("grid_zuz");
    grid->column(u"Kod.usł."_s, &ServiceUse::kod, 10);
    grid->column(u"Nazwa"_s, &ServiceUse::nazwa, 28).stretch();
    grid->column(u"Oznaczenie"_s, &ServiceUse::oznaczenie, 12);
    grid->column(u"Normatyw"_s, &ServiceUse::normatyw).decimals(3);
    grid->column(u"Ilość zab."_s, &ServiceUse::ilosc_zab, 6);
    grid->column(u"Zużycie norm."_s, &ServiceUse::by_norm).decimals(1);
    grid->column(u"Zużycie rzecz."_s, &ServiceUse::zuzycie2).decimals(1);
    grid->set_empty_text(u"Tej pozycji nie ma w zestawie żadnej usługi"_s);
    grid->set_rows(use.services);

    // The totals come ready in `use`; only the unit is chosen here. by_norm and zuzycie2 are
    // labelled in jedn_m2, and zuzycie1 in jedn_m1 with three decimals, since a small use is often
    // a fraction of the main unit.
    const auto total = [](const char* name, Decimal quantity, int decimals, const QString& unit) {
        return bold(label(name, amount_text(quantity, decimals) + u' ' + unit));
    };
    QPushButton* bt_drukuj = button("bt_drukuj", u"Drukuj"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
    Column{
        Grow{grid},
        Row{bold(label("lab_razem", u"RAZEM:"_s)), u"wg normatywu"_s, total("lab_norma", use.by_norm, 1, item.jedn_m2),
            Gap{}, u"rzeczywiste"_s, total("lab_zuzycie2", use.zuzycie2, 1, item.jedn_m2), u"czyli"_s,
            total("lab_zuzycie1", use.zuzycie1, 3, item.jedn_m1), stretch, bt_drukuj, bt_end},
    }
        .attach_to(&form);
    form.resize(980, 500);
    bt_drukuj->setEnabled(false);
    on_click(bt_end, [&] { form.reject(); });
    form.run();
}

class HistoryWindow : public MalyForm {
public:
    HistoryWindow(QWidget* parent, Workstation& ws, const Katalog& item);

private:
    // The list opens at the last row of history_order.
    void on_open() override { grid->last(); }

    void set_up_list();
    void show_movement();
    void show_warehouse(const QString& magazyn);
    void print();
    void show_material_use();

    // Must stay declared before grid and okres. Members are initialised in order of declaration,
    // and those two use ws_.db and ws_.clock.
    Workstation& ws_;
    const Katalog item_;
    QString mg_tmp; ///< the one warehouse shown; empty for all

    TableGrid<Obroty>* grid = new TableGrid<Obroty>("grid_obr", ws_.db, history_order);
    Memo* pole_zapis = read_only(memo("pole_zapis", 4));
    QPushButton* bt_drukuj = button("bt_drukuj", u"Wydrukuj historię"_s);
    QPushButton* bt_uklad = with_tip(button("bt_uklad", u"Zmień układ"_s), u"Pokazuje wskazany zapis pod listą"_s);
    QPushButton* bt_magazyn = button("bt_magazyn", {});
    PeriodFields okres{"pole_od", "pole_do", {Period::year_of(ws_.clock.today()).from, ws_.clock.today()}};
    QPushButton* bt_zuzycie = button("bt_zuzycie", u"Struktura zużycia"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

HistoryWindow::HistoryWindow(QWidget* parent, Workstation& ws, const Katalog& item)
    : MalyForm(parent, "obroty", u" Historia obrotów na indeksie "_s + item_title(item)), ws_(ws), item_(item)
{
    set_up_list();
    set_visible(false, {pole_zapis});
    Column{
        Grow{grid},
        pole_zapis,
        Row{bt_drukuj, bt_uklad, bt_magazyn, stretch, bt_zuzycie, okres.row(u"w okresie:"_s, u"do:"_s), Gap{20},
            bt_end},
    }
        .attach_to(this);
    resize(1320, 640);
    show_warehouse({});

    // show_movement() runs even while pole_zapis is hidden, so the text is already right when
    // bt_uklad shows it, and that button only has to switch the visibility.
    grid->on_current_changed([this] { show_movement(); });
    on_click(bt_drukuj, [this] { print(); });
    on_click(bt_uklad, [this] { pole_zapis->setVisible(!pole_zapis->isVisible()); });
    // Switches between one warehouse and all of them. While all are shown, the warehouse of the
    // current row is picked; with no current row the code is empty, so the list goes on showing
    // all.
    on_click(bt_magazyn,
             [this] { show_warehouse(mg_tmp.isEmpty() ? grid->current().value_or(Obroty{}).magazyn : QString()); });
    on_click(bt_zuzycie, [this] { show_material_use(); });
    on_click(bt_end, [this] { reject(); });
}

void HistoryWindow::set_up_list()
{
    // These three columns are worked out for each line, as Obroty holds quantities in the main
    // unit and only the contractor's number. The moved quantity is cut to two places, not rounded,
    // so 1.667 appears as 1.66; the stock is not cut.
    const auto quantity2 = [this](const Obroty& o) { return in_operational_unit(item_, o.ilosc).truncated(2); };
    const auto stock2 = [this](const Obroty& o) { return in_operational_unit(item_, o.stan); };
    const auto contractor = [this](const Obroty& o) { return op_ktr(ws_.db, o.kontrahent, o.rodzaj); };
    grid->column(u"Dnia"_s, &Obroty::data);
    grid->column(u"Magazyn"_s, &Obroty::magazyn, 3).centred();
    grid->column(u"Il."_s + item_.jedn_m1, &Obroty::ilosc, 6);
    grid->column(u"St.po op.1"_s, &Obroty::stan, 6);
    grid->column(u"Il."_s + item_.jedn_m2, quantity2, 7);
    grid->column(u"St.po op.2"_s, stock2, 7);
    grid->column(u"Cena zak. w zł"_s, &Obroty::cenaz, 7).decimals(3);
    grid->column(u"Dokument"_s, &Obroty::dokument, 20);
    grid->column(u"data dok.źród."_s, &Obroty::z_dnia);
    grid->column(u"Kod ktr."_s, &Obroty::kontrahent, 5);
    grid->column(u"Kontrahent"_s, contractor, 18).stretch(2);
    grid->column(u"Rodzaj"_s, &Obroty::rodzaj, 3).centred();
    grid->column(u"Uwaga"_s, &Obroty::uwaga, 8).stretch();
    // Sales have a colour of their own; the other kinds share the second one.
    grid->set_row_colour([](const Obroty& o) { return o.rodzaj == stock_document::sale ? kol_zi : kol_in; });
    grid->set_empty_text(u"Ta pozycja nie ma jeszcze żadnych obrotów"_s);
}

void HistoryWindow::show_movement()
{
    // There is no current line when the filter leaves the list empty. The text is cleared then, so
    // that it does not go on describing a line no longer shown.
    const auto line = grid->current();
    if (!line)
        return pole_zapis->set_value({});
    // Gives a quantity in the main unit with the operational one in brackets: 3 bottles of 500 ml
    // each read as 3 bottles (1500 ml).
    const auto in_both_units = [this](Decimal base) {
        return u"%1 %2 (%3 %4)"_s.arg(quantity_text(base), item_.jedn_m1,
                                      quantity_text(in_operational_unit(item_, base), 2), item_.jedn_m2);
    };
    // Four lines under the list, so that its columns keep their widths.
    const QString gap = u"     "_s;
    const QStringList lines{
        u"Dnia: "_s + dtoc(line->data) + gap + u"Magazyn: "_s + warehouse_title(ws_, line->magazyn) + gap +
            u"Rodzaj: "_s + line->rodzaj + gap + u"Zapisał: "_s + line->user,
        u"Dokument: %1 z dnia %2"_s.arg(line->dokument, dtoc(line->z_dnia)) + gap + u"Kontrahent: "_s +
            op_ktr(ws_.db, line->kontrahent, line->rodzaj),
        u"Ilość: "_s + in_both_units(line->ilosc) + gap + u"Stan po operacji: "_s + in_both_units(line->stan) + gap +
            u"Cena zakupu: %1 zł"_s.arg(amount_text(line->cenaz, 3)),
        u"Uwaga: "_s + line->uwaga,
    };
    pole_zapis->set_value(lines.join(u'\n'));
}

void HistoryWindow::show_warehouse(const QString& magazyn)
{
    // The only place that changes mg_tmp. The filter and the button's caption are set along with
    // it, so list, button and print agree. The caption names what the next click will do, not what
    // is shown now.
    mg_tmp = magazyn;
    grid->set_filter(history_filter(item_.indeks, mg_tmp));
    bt_magazyn->setText(mg_tmp.isEmpty() ? u"Pokaż jeden magazyn"_s : u"Pokaż wszystkie magazyny"_s);
    grid->setFocus();
}

void HistoryWindow::print()
{
    std::optional<Period> period;
    // Counts the lines of the selection now shown. Up to 1000 lines are printed without a
    // question; from 1001 on the user chooses between the period and the whole.
    if (const qint64 lines = history_length(ws_.db, item_.indeks, mg_tmp); lines > long_history) {
        const Answer only_period = ask_or_cancel(this, u"Wydrukować tylko zapisy z okresu podanego pod listą?"_s,
                                                 u"Liczba zapisów w całej historii: %1"_s.arg(lines));
        if (only_period == Answer::yes)
            period = okres.checked();
        // Stops after a cancel, and after a yes when okres.checked() gave no period. Only a no
        // goes on without one, and that prints the whole history.
        if (only_period != Answer::no && !period)
            return;
    }
    print_report(this, ws_, rap_test(ws_, item_, mg_tmp, period));
}

void HistoryWindow::show_material_use()
{
    const auto period = okres.checked();
    if (!period)
        return;
    // The lambda gives the wait notice a scope of its own. The notice is destroyed once the result
    // is ready, before the next window opens; declared in the method itself, it would stay until
    // that window closed.
    const ItemUse use = [&] {
        const WaitNotice notice(this, u"Czekaj, przeliczam dane do raportu... analiza obrotu"_s);
        return struk_zuz(ws_.db, item_.indeks, *period);
    }();
    pok_zuz(this, item_, use);
}

} // namespace

void pok_obroty(QWidget* parent, Workstation& ws, const Katalog& item)
{
    HistoryWindow(parent, ws, item).run();
}

} // namespace hrb
