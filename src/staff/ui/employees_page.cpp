/*
 * Keeps the staff register: a list, a card for the current row, and tabs with further details.
 * `stored_` is the row as last read, and `editor_` is the user who is editing, empty while
 * browsing. `show_current` leads back to browsing: it drops an edit, reads the row and fills the
 * card. `start_editing` opens the card and `save` writes it, while status, archiving, the place on
 * the board and a first photo are written at once.
 */
#include "staff/ui/employees_page.h"

#include "platform/paths.h"
#include "staff/ui/absence_windows.h"
#include "staff/ui/duties_tab.h"
#include "staff/ui/history_tab.h"
#include "staff/ui/statistics_tab.h"
#include "staff/work_history.h"
#include "widgets/card_buttons.h"
#include "widgets/photos.h"

#include <QShowEvent>

namespace hrb {

namespace {

/// The register is short enough to be sorted without an index.
constexpr Tag by_first_name{"by_first_name", "UPPER_PL(imie)", ""};

// The order of the tests decides: an employee on the board is yellow whatever the other tests
// would say. Blue is left for those who are neither working nor archived.
QColor row_colour(const Prac& employee)
{
    if (is_on_board(employee))
        return colours::yellow;
    if (is_working(employee))
        return {};
    return is_archived(employee) ? colours::grey : colours::blue;
}

} // namespace

EmployeesPage::EmployeesPage(Workstation& ws)
    : Page("pracownicy"), ws_(ws), duties(new DutiesTab(ws)), statistics(new EmployeeStatisticsTab(ws)),
      history(new WorkHistoryTab(ws))
{
    fields_.bind(pole_kod_cent, &Prac::kod_cent);
    fields_.bind(pole_pic, &Prac::pic_plk);
    set_up_list();
    lay_out();
    connect_list();
    connect_card();
}

void EmployeesPage::set_up_list()
{
    grid->column(u"Kod"_s, &Prac::kod, 4).order(tags::prac1);
    grid->column(u"Skrót"_s, &Prac::nazwa, 13).order(tags::prac2);
    grid->column(u"Imię"_s, &Prac::imie, 10).order(by_first_name);
    grid->column(u"Nazwisko"_s, &Prac::nazwisko, 12).order(tags::prac4);
    grid->column(u"Stanowisko"_s, listed_position, 12).order(tags::prac5);
    grid->column(u"Kod cent."_s, &Prac::kod_cent, 4).blank_zero();
    grid->set_row_colour(row_colour);
    grid->set_empty_text(u"Nie ma jeszcze żadnego pracownika"_s);
}

void EmployeesPage::lay_out()
{
    const Form names{
        {u"Kod:"_s, lab_kod},
        {u"Status"_s, Row{lab_status, stretch, bt_status}},
        {u"Imię"_s, fields_.pole_imie},
        {u"Nazwisko"_s, fields_.pole_nazwisko},
        {u"Nazwa skrócona"_s, fields_.pole_nazwa},
        {u"Stanowisko"_s, Row{fields_.pole_stanowisko, stretch, u"Grupa"_s, fields_.pole_grupa}},
        {u"Kod k.centr."_s, Row{pole_kod_cent, stretch, chk_prac}},
    };
    const Row dates{Column{fields_.dates_form(), stretch}, Gap{20},
                    Grow{Column{Row{u"Zdjęcie:"_s, pole_pic, bt_pic}, Row{pic_prac, stretch}, stretch}}};
    Column{
        Grow{Row{
            Grow{Column{grid, Row{bt_previous, bt_next, stretch, bt_absences, bt_leave_plan}}},
            Column{names, stretch, Row{bt_new, bt_kor, bt_save, stretch, comm_usun}},
        }
                 .spacing(12)},
        Grow{Tabs{pf_dod,
                  {{u"Informacje i telefony"_s, fields_.contact_form()},
                   {u"Ważne daty"_s, dates},
                   {u"Grafik dyżurów, czynności, raporty"_s, duties},
                   {u"Statystyka"_s, statistics},
                   {u"Historia"_s, history}}}},
    }
        .attach_to(this);
    // Set before `connect_card` attaches the tab handler, so this first choice does not call it.
    pf_dod->setCurrentIndex(duties_tab);
}

void EmployeesPage::connect_list()
{
    grid->on_current_changed([this] { show_current(); });
    // A click on the row that is already current changes no row, so it needs its own handler to
    // end an edit.
    grid->on_click([this] { show_current(); });
    connect_arrows(grid, bt_previous, bt_next, [this] { back_to_list(); });
    on_right_click(bt_status, u"lista wszystkich pracowników, także archiwalnych"_s,
                   [this] { grid->set_order(tags::prac6); });
    on_click(bt_absences, [this] {
        przerw_ewid(this, ws_, stored_);
        grid->setFocus();
    });
    on_click(bt_leave_plan, [this] { plan_urlop(this, ws_, ws_.clock.today().year()); });
    on_key(this, Qt::Key_Escape, [this] { back_to_list(); });
}

void EmployeesPage::connect_card()
{
    on_click(bt_new, [this] { add_card(); });
    on_click(bt_kor, [this] {
        // Reads the row again, so the edit starts from its present contents and not from those
        // shown earlier.
        show_current();
        if (stored_.kod != 0)
            start_editing(stored_);
    });
    on_click(bt_save, [this] { save(); });
    on_click(comm_usun, [this] { change_standing(archive_or_restore_employee); });
    on_click(bt_status, [this] { change_standing(advance_employee_status); });
    on_click(chk_prac, [this] {
        // The click has already flipped the box, so this is the state that the user wants.
        const bool ticked = chk_prac->isChecked();
        chk_prac->setChecked(!ticked); // until it is stored
        change_standing([ticked](Database& db, Recno employee) { set_on_board(db, employee, ticked); });
    });
    on_click(pic_prac, [this] { add_missing_photo(); });
    // The path only goes into its bound field here and is written by `save`, unlike in
    // `add_missing_photo`.
    on_click(bt_pic, [this] {
        if (const auto path =
                choose_photo(this, u"Wyszukiwanie pliku ze zdjęciem pracownika"_s, width_of(&Prac::pic_plk)))
            show_photo(*path);
    });
    on_commit(pole_pic, [this] { show_photo(pole_pic->value()); });
    on(pf_dod, &QTabWidget::currentChanged, this, [this] { fill_open_tab(); });
}

// An empty `editor_` never equals a user, so a page that is only browsed is reloaded, while an
// edit by the same user survives.
void EmployeesPage::refresh()
{
    // A card begun by one user is not left to the next, whose rights may differ.
    if (editor_ == *ws_.user)
        return;
    grid->reload();
    show_current();
}

void EmployeesPage::showEvent(QShowEvent* event)
{
    // Such events come from the window system, for example when a minimised window is restored.
    // The user has not left the page, so the focus stays where it was.
    if (event->spontaneous())
        return;
    guarded(this, [this] { ws_.client_filter.set({}); });
    if (editor_)
        fields_.pole_imie->setFocus();
    else
        grid->setFocus();
}

/// Reads the row afresh, and ends an edit without saving it.
void EmployeesPage::show_current()
{
    const Recno listed = grid->current().value_or(Prac{}).recno;
    // The history tab is left when another employee is chosen, but a second reading of the same
    // one keeps it open. The test needs the old `stored_`, so it comes before the reading.
    if (listed != stored_.recno && pf_dod->currentIndex() == history_tab)
        pf_dod->setCurrentIndex(duties_tab);
    // Has to precede `show_card`, which takes from it whether the fields are editable.
    editor_.reset();
    // With no current row, or a row that is gone, the card becomes empty.
    stored_ = ws_.db.at<Prac>(listed).value_or(Prac{});
    set_current_employee(ws_, stored_.kod);
    show_card(stored_);
    if (stored_.recno != 0 && settle_employee_status(ws_.db, stored_))
        stored_.stat_acc = employee_status::active;
}

// `shown` can differ from `stored_`: a new card shows terms taken from another employee that are
// not saved yet. The fields follow `shown`, while the status and the buttons that act on the row
// follow `stored_`.
void EmployeesPage::show_card(const Prac& shown)
{
    const bool editing = editor_.has_value();
    const bool manages = manages_staff(*ws_.user);
    lab_kod->setText(QString::number(shown.kod));
    fields_.show(shown);
    fields_.set_editable(editing);
    duties->show_employee(shown, editing);
    chk_prac->setChecked(is_on_board(shown));
    show_photo(shown.pic_plk);
    show_status();

    set_enabled(editing, {bt_save, bt_pic});
    set_enabled(manages && !editing, {bt_new, bt_kor});
    // These stay enabled during an edit, since they do not wait for `save`.
    set_enabled(stored_.recno != 0, {chk_prac, bt_status, bt_absences});
    comm_usun->setEnabled(manages && stored_.kod != 0);
    enable_tabs();
    // Moving to another row does not change the tab, so its handler would not run and the figures
    // would stay those of the previous employee.
    if (pf_dod->currentIndex() == statistics_tab)
        fill_open_tab();
}

void EmployeesPage::show_status()
{
    lab_status->setText(stored_.recno == 0 ? u"...."_s : employee_status_text(stored_));
    show_archiving(comm_usun, is_archived(stored_));
}

void EmployeesPage::show_photo(const QString& path)
{
    // The field keeps the path as given and only the picture gets the converted one, so a save
    // does not write the converted form.
    pole_pic->set_value(path);
    pic_prac->set_path(native_path(path));
    set_tip(pic_prac, path.isEmpty() ? u"Kliknij, aby wskazać zdjęcie"_s : QString());
}

void EmployeesPage::enable_tabs()
{
    for (const auto& [tab, allowed] :
         {std::pair{statistics_tab, manages_staff(*ws_.user)}, std::pair{history_tab, keeps_work_history(ws_.db)}}) {
        // Moves away first, because disabling the open tab would let Qt choose the next one.
        if (!allowed && pf_dod->currentIndex() == tab)
            pf_dod->setCurrentIndex(duties_tab);
        pf_dod->setTabEnabled(tab, allowed);
    }
}

void EmployeesPage::fill_open_tab()
{
    if (pf_dod->currentIndex() == statistics_tab)
        statistics->show_employee(stored_.kod);
    else if (pf_dod->currentIndex() == history_tab)
        history->show_employee(stored_.kod);
}

void EmployeesPage::back_to_list()
{
    grid->setFocus();
    // The list is reloaded first, as `show_current` takes the row from it.
    grid->reload();
    show_current();
}

void EmployeesPage::start_editing(const Prac& shown)
{
    // The user is kept, and not just a flag, so that `refresh` can tell whose edit it is.
    editor_ = *ws_.user;
    show_card(shown);
    fields_.pole_imie->setFocus();
}

void EmployeesPage::add_card()
{
    // Copied before the selection below moves the list, which replaces `stored_`.
    const Prac model = stored_.recno != 0 ? stored_ : usual_terms();
    // The employee is registered before the card is filled in, so leaving the edit drops the
    // copied terms but not the new row.
    const Prac added = register_employee(ws_);
    // This order also lists archived employees, so the new row can be found whatever order was set
    // before.
    grid->set_order(tags::prac6);
    if (grid->select(added.recno))
        start_editing(with_terms_of(added, model));
}

void EmployeesPage::save()
{
    if (!fields_.check())
        return;
    // Members without a field, and those that `duties` leaves alone for this user, keep their
    // stored values.
    Prac edited = stored_;
    fields_.read_into(edited);
    duties->read_into(edited);
    // The box was set from the record shown, which on a new card need not match the stored one.
    if (chk_prac->isChecked())
        edited.plan = flag::yes;
    // A refused save leaves the card open with everything typed in it.
    if (confirm_saved(this, save_employee(ws_.db, stored_, edited)))
        back_to_list();
}

/// The status and the place on the board are written at once, also under a card that is being filled in.
void EmployeesPage::change_standing(const std::function<void(Database&, Recno)>& rule)
{
    rule(ws_.db, stored_.recno);
    grid->reload();
    if (!editor_)
        return show_current();

    // Only these two members are taken over, because `show_current` would throw away what the user
    // has typed. Without them `save` would start from the old status and place on the board.
    const Prac now = ws_.db.at<Prac>(stored_.recno).value_or(stored_);
    stored_.stat_acc = now.stat_acc;
    stored_.plan = now.plan;
    chk_prac->setChecked(is_on_board(stored_));
    show_status();
}

void EmployeesPage::add_missing_photo()
{
    // Another row may be current once the file is chosen. The photo still goes to the employee it
    // was meant for, and the card changes only if it still shows that employee.
    const Recno employee = stored_.recno;
    if (employee == 0 || !stored_.pic_plk.isEmpty())
        return;
    const auto path = choose_photo(this, u"Wyszukiwanie pliku ze zdjęciem"_s, width_of(&Prac::pic_plk));
    if (!path)
        return;
    set_employee_photo(ws_.db, employee, *path);
    if (stored_.recno == employee) {
        stored_.pic_plk = *path;
        show_photo(*path);
    }
}

} // namespace hrb
