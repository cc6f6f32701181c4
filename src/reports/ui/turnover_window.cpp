/*
 * Lets the user choose a period, a scope and a commission method, prints the turnover and then
 * writes the same figures to a spreadsheet. Printing computes the lines for all employees and
 * keeps them; the print may pick out one employee, while the spreadsheet takes everything kept.
 * The spreadsheet therefore depends on an earlier print, and a successful write uses the figures
 * up. Rights are applied on opening, on activation and again just before printing, as they limit
 * the period.
 */
#include "reports/ui/turnover_window.h"

#include "common/people.h"
#include "data/row_sheet.h"
#include "platform/paths.h"
#include "printing/print_report.h"
#include "reports/ui/figures.h"
#include "reports/ui/turnover_prints.h"
#include "staff/work_history.h"
#include "widgets/boxes.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"

namespace hrb {

namespace {

// The caption of the chosen option goes on the print, so its wording there is the same as in the
// window.
QString chosen_text(const RadioGroup* group)
{
    return group->option(group->value())->text();
}

class ObrPrac : public MalyForm {
public:
    ObrPrac(QWidget* parent, Workstation& ws, int kdpr);

protected:
    // The user or the day may have changed while the window was in the background.
    void on_activate() override { apply_rights(); }

private:
    void lay_out();
    void apply_rights();
    void show_file_period();
    [[nodiscard]] StaffPrint print_of(Period period) const;

    void print();
    void write_sheet();

    /// The figures of the last print, which are what the spreadsheet holds.
    struct Printed {
        // The period is kept with the lines, because the date fields can be edited after the
        // print.
        Period period;
        std::vector<TurnoverLine> lines;
    };

    // Members are initialised in the order written: the name and the head office flag read the two
    // above them, and the boxes further down read the flag.
    Workstation& ws_;
    const int kdpr_;
    const QString name_ = Employees(ws_.db).full_name(kdpr_);
    const bool head_office_ = keeps_work_history(ws_.db);
    std::optional<Printed> printed_;

    PeriodFields okres{"odd", "ddo", {Period::month_of(ws_.clock.today()).from, ws_.clock.today()}};
    QCheckBox* ch_centrala =
        read_only(check_box("ch_centrala", u"TRYB CENTRALA (gotowe wyniki z serwera)"_s, head_office_));
    QCheckBox* czy_zl = check_box("czy_zl", u"z listą zleceń"_s, true);
    QCheckBox* czy_op = check_box("czy_op", u"z listą czynności i towarów"_s, true);
    QCheckBox* czy_mat = check_box("czy_mat", u"z listą materiałów"_s);
    QCheckBox* czy_all = check_box("czy_all", u"wszyscy pracownicy"_s);
    QCheckBox* czy_koszt = check_box("czy_koszt", u"dodaj podsumowanie kosztów"_s);
    RadioGroup* met_u = radio_group("met_u",
                                    {u"wg grup prowizyjnych usług i pracowników - obrót po obu rabatach"_s,
                                     u"wg grupy prowizyjnej nr.1 pracownika - obrót po obu rabatach"_s,
                                     u"wg grupy prow.nr.1 pracownika - obrót niepomniejszany o rabat nr.1"_s},
                                    Qt::Vertical);
    // An employee has one percentage for all goods, so both methods give the same figures.
    RadioGroup* met_t = radio_group("met_t",
                                    {u"wg grup prowizyjnych towarów i pracowników - obrót po rabacie"_s,
                                     u"wg grupy prowizyjnej nr.1 pracownika - obrót po rabacie"_s},
                                    Qt::Vertical);
    // print casts the chosen value of this group, and of the one for services, to an enumeration.
    // Reordering the options without the enumerators would compute by another method than the
    // caption says.
    RadioGroup* baz_p = radio_group(
        "baz_p",
        {u"ceny sprzedaży netto (obrót rzeczywisty)"_s, u"ceny sprzedaży brutto (obrót powiększony o podatek VAT)"_s},
        Qt::Vertical);
    QPushButton* bt_drukuj = primary_button("bt_drukuj", u"Drukuj"_s);
    QLabel* lab_plik = bold(label("lab_plik", u"Raport do pliku"_s));
    TextField* pole_folder = text_field("pole_folder", 200);
    QPushButton* bt_generuj =
        with_tip(button("bt_generuj", u"Generuj"_s), u"Zapisuje pozycje wszystkich pracowników z ostatniego wydruku"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

// The title is passed empty and set in the body, since name_ does not exist yet while the base
// class is being built.
ObrPrac::ObrPrac(QWidget* parent, Workstation& ws, int kdpr) : MalyForm(parent, "obr_prac", {}), ws_(ws), kdpr_(kdpr)
{
    setWindowTitle(u"Obrót - "_s + name_);
    lay_out();
    pole_folder->set_value(ws.user->has_folder);
    set_visible(head_office_, {ch_centrala});
    // At the head office the results come ready from the server, so a choice of method would
    // change nothing.
    set_enabled(!head_office_, {met_u, met_t, baz_p});
    bt_generuj->setEnabled(false);
    apply_rights();

    on_click(czy_zl, [this] {
        // Dropping the list of orders also unticks services and materials; ticking it brings back
        // the services but not the materials. Materials can still be ticked alone afterwards, and
        // then go with the summary by employee.
        czy_op->setChecked(czy_zl->isChecked());
        czy_mat->setChecked(czy_mat->isChecked() && czy_zl->isChecked());
    });
    for (DateField* date : {okres.from, okres.to})
        on_edit(date, [this] { show_file_period(); });
    on_click(bt_drukuj, [this] { print(); });
    on_click(bt_generuj, [this] { write_sheet(); });
    on_click(bt_end, [this] { reject(); });
}

void ObrPrac::lay_out()
{
    Column{
        okres.row(u"W okresie (wg daty otwarcia zlecenia) od:"_s, u"do:"_s),
        ch_centrala,
        Cells{{czy_zl, Gap{20}, czy_all}, {czy_op, {}, czy_koszt}, {czy_mat}},
        Group{u"Metoda naliczania prowizji - USŁUGI"_s, met_u},
        Group{u"Metoda naliczania prowizji - TOWARY"_s, met_t},
        Group{u"Baza naliczania prowizji"_s, baz_p},
        Row{stretch, bt_drukuj},
        separator,
        lab_plik,
        Row{u"folder"_s, pole_folder, bt_generuj},
        separator,
        Row{stretch, bt_end},
    }
        .attach_to(this);
}

/// Only an administrator may look beyond today.
void ObrPrac::apply_rights()
{
    // Without the right both dates are locked and set to today, which overwrites any period left
    // by an earlier user.
    const bool any_period = ws_.user->has(Right::administrator);
    set_editable(any_period, {okres.from, okres.to});
    if (!any_period)
        okres.set_value({ws_.clock.today(), ws_.clock.today()});
}

void ObrPrac::show_file_period()
{
    // Once something is printed the label names that period and ignores edits of the dates,
    // because the file would hold the printed figures. Before that it follows the fields, and an
    // incomplete period leaves the old text.
    if (const auto period = printed_ ? printed_->period : okres.value())
        lab_plik->setText(u"Raport do pliku za okres: %1 do: %2"_s.arg(dtoc(period->from), dtoc(period->to)));
}

StaffPrint ObrPrac::print_of(Period period) const
{
    using enum StaffPrint::Detail;
    // Orders and services ticked give lines, orders alone give orders, and without orders the
    // result is the summary by employee, whatever the services box says.
    StaffPrint print{.period = period, .with_materials = czy_mat->isChecked(), .with_costs = czy_koszt->isChecked()};
    if (czy_zl->isChecked())
        print.detail = czy_op->isChecked() ? lines : orders;
    else
        print.detail = employees;
    if (!czy_all->isChecked())
        print.pracownik = kdpr_;

    // The terms tell the reader of the print how its figures came about, in the order in which
    // they are added here.
    print.terms << (print.pracownik ? u"Pracownik: %1 %2"_s.arg(kdpr_).arg(name_) : u"Wszyscy pracownicy"_s);
    QStringList additions;
    if (print.with_materials)
        additions << u"z listą materiałów"_s;
    if (print.with_costs)
        additions << u"z podsumowaniem kosztów"_s;
    // With both boxes ticked this reads "Wydruk z listą materiałów i z podsumowaniem kosztów";
    // with neither the line is left out.
    if (!additions.isEmpty())
        print.terms << u"Wydruk "_s + additions.join(u" i "_s);
    // The methods in the disabled groups were not used, so the head office caption stands in their
    // place.
    if (head_office_)
        print.terms << ch_centrala->text();
    else
        print.terms << u"Usługi: "_s + chosen_text(met_u) << u"Towary: "_s + chosen_text(met_t)
                    << u"Baza prowizji: "_s + chosen_text(baz_p);
    return print;
}

void ObrPrac::print()
{
    // Has to come before the period is read, so that a user without the right gets today even if
    // the window was open past midnight.
    apply_rights();
    const auto period = okres.checked();
    if (!period)
        return;
    const TurnoverRules rules{static_cast<ServiceCommission>(met_u->value()),
                              static_cast<CommissionBase>(baz_p->value())};
    // The wait and the print dialog keep a second click out. Disabling "Drukuj" meanwhile would move the focus on
    // to the folder field, where the next key would land.
    const Report report = while_waiting(this, [&] {
        // The employee is not passed on here; the choice of one is made later by staff_report. If
        // staff_lines throws, the figures of the previous print remain.
        printed_ = {*period, staff_lines(ws_, *period, rules, head_office_)};
        return staff_report(printed_->lines, print_of(*period));
    });
    bt_generuj->setEnabled(true);
    show_file_period();
    print_report(this, ws_, report);
}

void ObrPrac::write_sheet()
{
    // After a written file the figures are gone while the button is still enabled; the next click
    // ends here and disables it until another print.
    if (!printed_)
        return bt_generuj->setEnabled(false);
    // A blank folder field means the workstation's sys_dir.
    const QString folder = is_blank(pole_folder->value()) ? ws_.sys_dir : pole_folder->value().trimmed();
    QString file;
    try {
        // Lives only inside the try block, so the waiting notice is gone before a warning or the
        // final message appears.
        const WaitNotice notice(this, u"Czekaj, trwa generowanie..."_s);
        file = export_sheet(ws_.db, staff_sheet(printed_->lines), path_in(folder, staff_sheet_name(printed_->period)));
    } catch (const Failure& failure) {
        // Leaves before the reset, so the figures are kept and the user can try again with another
        // folder.
        return warn(this, u"Plik nie został zapisany.\n"_s + failure.detail(), u"Nic z tego..."_s);
    }
    // From here the label follows the date fields again.
    printed_.reset();
    show_file_period();
    tell(this, u"Plik: %1 został wygenerowany..."_s.arg(file), u"Gotowe..."_s, 4);
}

} // namespace

void obr_prac(QWidget* parent, Workstation& ws, int kdpr)
{
    ObrPrac(parent, ws, kdpr).run();
}

} // namespace hrb
