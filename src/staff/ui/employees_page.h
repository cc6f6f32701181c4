/*
 * Declares the page that joins a table of employees to a card of fields, a photo and a set of
 * tabs. The card has two states, told apart by editor_: it either shows stored_, the record as
 * last read, or is being filled in by a user. Most widgets are created by the member initialisers,
 * so the constructor is left with arranging and connecting them.
 */
#pragma once

#include "staff/ui/employee_fields.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

class DutiesTab;
class EmployeeStatisticsTab;
class WorkHistoryTab;

/// The page "Pracownicy": the employees, and the current one's card.
class EmployeesPage : public Page {
public:
    explicit EmployeesPage(Workstation& ws);

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The values count from 0 for contact_tab to 4 for history_tab, so a value inserted in the
    // middle shifts those after it.
    enum Tab { contact_tab, dates_tab, duties_tab, statistics_tab, history_tab };

    void set_up_list();
    void lay_out();
    void connect_list();
    void connect_card();

    void show_current();
    void show_card(const Prac& shown);
    void show_status();
    void show_photo(const QString& path);
    void enable_tabs();
    void fill_open_tab();
    void back_to_list();

    void start_editing(const Prac& shown);
    void add_card();
    void save();
    // The rule is given a record number and not a Prac, so whatever it needs to know of the
    // employee it has to read from the database itself.
    void change_standing(const std::function<void(Database&, Recno)>& rule);
    void add_missing_photo();

    // Has to stay above the grid: members are initialised in the order of declaration, and the
    // grid's initialiser already reads ws_.db.
    Workstation& ws_;
    Prac stored_;                ///< the employee on the card, as last read
    std::optional<User> editor_; ///< who is filling in the card; nobody while it is only shown

    TableGrid<Prac>* grid = new TableGrid<Prac>("grid", ws_.db, tags::prac1);
    EmployeeFields fields_;
    QLabel* lab_kod = bold(label("lab_kod"));
    QLabel* lab_status = bold(label("lab_status"));
    QPushButton* bt_status = button("Command1", u"Zmień"_s);
    IntegerField* pole_kod_cent = integer_field("pole_kod_cent", width_of(&Prac::kod_cent));
    QCheckBox* chk_prac = check_box("chk_prac", u"podlega planowaniu"_s);
    Picture* pic_prac = picture("pic_prac");
    TextField* pole_pic = text_field("pole_pic", width_of(&Prac::pic_plk));
    QPushButton* bt_pic = with_tip(button("bt_pic", u"?"_s), u"Wybór pliku ze zdjęciem"_s);
    QTabWidget* pf_dod = tabs("pf_dod");
    // These three tabs have no initialiser here, so the pointers may not be used until the
    // constructor has assigned them.
    DutiesTab* duties;
    EmployeeStatisticsTab* statistics;
    WorkHistoryTab* history;

    QPushButton* bt_previous = with_tip(button("Command3", u"<"_s), u"Poprzedni pracownik"_s);
    QPushButton* bt_next = with_tip(button("Command4", u">"_s), u"Następny pracownik"_s);
    QPushButton* bt_absences = button("Command6", u"Ewidencja przerw"_s);
    QPushButton* bt_leave_plan = button("Command2", u"Plan urlopów"_s);
    QPushButton* bt_new = button("bt_new", u"&Nowy"_s);
    QPushButton* bt_kor = button("bt_kor", u"&Edycja"_s);
    QPushButton* bt_save = primary_button("bt_save", u"&Zapisz"_s);
    QPushButton* comm_usun = danger_button("comm_usun", u"Usuń"_s);
};

} // namespace hrb
