/*
 * Lists a client's prepaid series with what has been used and what is left, and in refund mode
 * returns the one chosen. old_ser() filters the series and deals with an empty list before any
 * dialog is built. In the dialog, a change of the current row drives show_series(), which fills
 * the details and ends any correction in progress. Saving a correction closes the dialog as
 * rejected, so it never yields a series.
 */
#include "cashdocs/ui/series_list.h"

#include "cashdocs/series.h"
#include "common/lookups.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class OldSer : public MalyForm {
public:
    OldSer(QWidget* parent, Workstation& ws, const QString& caption, SeriesMode mode, std::vector<Zaliczki> series);

    [[nodiscard]] std::optional<Zaliczki> series() const { return grid->current(); }

private:
    void set_up_list();
    void lay_out();
    void show_series();
    void set_correcting(bool correcting);
    void save_correction();

    Workstation& ws_;

    ListGrid<Zaliczki>* grid = new ListGrid<Zaliczki>("grid");
    TextField* pole_nazwa = read_only(text_field("pole_nazwa", 60));
    IntegerField* pole_ilosc = read_only(integer_field("pole_ilosc", 8));
    IntegerField* pole_wyk = read_only(integer_field("pole_wyk", 8));
    IntegerField* pole_poz = read_only(integer_field("pole_poz", 8));
    DecimalField* pole_kwota = read_only(decimal_field("pole_kwota", 10, 2));
    DecimalField* pole_kw_wyk = read_only(decimal_field("pole_kw_wyk", 10, 2));
    DecimalField* pole_kw_poz = read_only(decimal_field("pole_kw_poz", 10, 2));
    DecimalField* pole_razem = read_only(decimal_field("pole_razem", 10, 2));
    DecimalField* pole_razem_poz = bold(read_only(decimal_field("pole_razem_poz", 10, 2)));
    QPushButton* bt_zmien = with_tip(button("bt_zmien", u"Zmień"_s), u"Korekta liczby pozostałych zabiegów"_s);
    QPushButton* bt_zapisz = button("bt_zapisz", u"Zapisz zmiany"_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"Potwierdź"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
};

OldSer::OldSer(QWidget* parent, Workstation& ws, const QString& caption, SeriesMode mode, std::vector<Zaliczki> series)
    : MalyForm(parent, "old_ser", caption), ws_(ws)
{
    set_up_list();
    lay_out();
    // Since activating a row is also bound only for a refund, the plain list offers no way to
    // confirm, and closing it returns nothing.
    set_visible(mode == SeriesMode::refund, {bt_ok});

    // Registered before the rows are loaded, so that a row made current by the loading also
    // reaches show_series().
    grid->on_current_changed([this] { show_series(); });
    if (mode == SeriesMode::refund)
        grid->on_activate(u"wybór serii do zwrotu"_s, [this] { accept(); });
    on_click(bt_zmien, [this] {
        set_correcting(true);
        pole_poz->setFocus();
        pole_poz->selectAll();
    });
    on_click(bt_zapisz, [this] { save_correction(); });
    on_click(bt_ok, [this] { accept(); });
    on_click(bt_esc, [this] { reject(); });

    // The totals must be taken before the rows are moved into the grid, as the vector may be empty
    // afterwards. For a refund they cover only the series that old_ser() let through.
    const SeriesTotals totals = totals_of(series);
    pole_razem->set_value(totals.paid);
    pole_razem_poz->set_value(totals.left);
    grid->set_rows(std::move(series));
    grid->setFocus();
}

void OldSer::set_up_list()
{
    grid->column(u"Z dnia"_s, &Zaliczki::time_rej);
    grid->column(u"Zabieg"_s, &Zaliczki::nazwa, 28).stretch();
    // This column shows the value still left, while the field with the same caption below the list
    // shows the full amount of the series.
    grid->column(u"Kwota"_s, value_left);
    grid->column(u"Ilość"_s, &Zaliczki::ilosc, 4);
    grid->column(u"Pozostało"_s, treatments_left, 4);
    grid->column(u"Kto"_s, &Zaliczki::user, 6);
    // The orders that used the series: wide enough for those of a five-visit series.
    grid->column(
            {}, [](const Zaliczki& series) { return series.opis.trimmed(); }, 40)
        .stretch();
    grid->column(u"Korekta"_s, &Zaliczki::time_upd);
    grid->column(u"Kto"_s, &Zaliczki::user_upd, 6);
    // Yellow marks a series that has been started: 3 treatments settled out of 10 colours the row,
    // none leaves it plain.
    grid->set_row_colour([](const Zaliczki& s) { return s.rozliczono == 0 ? colours::read_only : colours::yellow; });
}

void OldSer::lay_out()
{
    const QString zl = u"zł"_s;
    Column{
        grid,
        Row{Grow{Group{{},
                       Column{Row{u"Zabieg"_s, pole_nazwa},
                              Form{{u"Ilość"_s, pole_ilosc, u"Kwota:"_s, Row{pole_kwota, zl}},
                                   {u"Wykorzystano:"_s, pole_wyk, {}, Row{pole_kw_wyk, zl}},
                                   {u"Pozostało:"_s, pole_poz, {}, Row{pole_kw_poz, zl}, bt_zmien, bt_zapisz}}}}},
            Group{{},
                  Form{{u"Wartość całego pakietu"_s, Row{pole_razem, zl}},
                       {u"Pozostało do wykorzystania"_s, Row{pole_razem_poz, zl}}}}},
        Row{stretch, bt_ok, bt_esc},
    }
        .attach_to(this);
}

void OldSer::show_series()
{
    // With no current row a blank series is shown, which clears the details of the previous one.
    const Zaliczki shown = series().value_or(Zaliczki{});
    pole_nazwa->set_value(shown.nazwa);
    pole_ilosc->set_value(shown.ilosc);
    pole_wyk->set_value(shown.rozliczono);
    pole_poz->set_value(treatments_left(shown));
    pole_kwota->set_value(shown.kwota);
    pole_kw_wyk->set_value(value_used(shown));
    pole_kw_poz->set_value(value_left(shown));
    // Must come after pole_poz is filled, because set_correcting() reads that field to decide
    // whether a correction may begin. It also locks the field again when the user leaves a row
    // halfway through a correction.
    set_correcting(false);
}

void OldSer::set_correcting(bool correcting)
{
    set_editable(correcting, {pole_poz, bt_zapisz});
    // Only a manager can begin, and only on a series with treatments left; a used-up one cannot be
    // reopened here. The button is off during a correction, so the way on is to save, change rows
    // or close.
    bt_zmien->setEnabled(!correcting && pole_poz->value() > 0 && ws_.user->has(Right::manager));
}

void OldSer::save_correction()
{
    // value() throws without a current row. Saving is enabled only during a correction, and that
    // starts from a row whose remaining count is above 0.
    const Zaliczki shown = series().value();
    switch (correct_series(ws_, shown, pole_poz->int_value())) {
    case SeriesCorrection::out_of_range:
        warn(this, u"Z tej serii może pozostać od 0 do %1 zabiegów."_s.arg(shown.ilosc), u"Nic z tego..."_s, 4);
        pole_poz->setFocus();
        // The only outcome that keeps the dialog open, with the correction still active so that
        // the number can be retyped. For a series of 10 the message names the range 0 to 10.
        return;
    case SeriesCorrection::changed_meanwhile:
        warn(this, u"Ta seria została właśnie zmieniona na innym stanowisku. Otwórz listę ponownie."_s,
             u"Nic z tego..."_s);
        break;
    case SeriesCorrection::saved:
        break;
    }
    // The rows were read once, before the dialog opened, and no longer match after a correction or
    // a change made elsewhere. Closing makes the user open a fresh list, and rejecting keeps a
    // refund from going ahead with the old record.
    reject();
}

} // namespace

std::optional<Zaliczki> old_ser(QWidget* parent, Workstation& ws, int klient, SeriesMode mode)
{
    std::vector<Zaliczki> series = client_series(ws, klient);
    // Done before the test for an empty list, so a client whose series are all used up gets the
    // message and not an empty dialog.
    if (mode == SeriesMode::refund)
        std::erase_if(series, [](const Zaliczki& one) { return treatments_left(one) <= 0; });
    if (series.empty()) {
        tell(parent, u"Nie znalazłem żadnych nierozliczonych serii, które możnaby zamienić na bony..."_s,
             u"Nie da rady"_s);
        return std::nullopt;
    }

    const QString purpose = mode == SeriesMode::refund ? u"  -  zwrot przedpłaty"_s : u"  - serie do wykorzystania"_s;
    OldSer list(parent, ws, opis_kli(ws.db, klient) + purpose, mode, std::move(series));
    // The dialog object is still alive after run(), so the current row can be read from its grid;
    // any other way of closing gives nullopt.
    return list.run() ? list.series() : std::nullopt;
}

} // namespace hrb
