/*
 * Shows the staff list beside a card and returns the list's current row when the user accepts.
 * `CardButtons` runs the browsing, adding and editing through the callbacks given to it, and these
 * call the methods of the dialog. `show_card` keeps the record shown in `card_`, from which a save
 * starts and archiving takes its record number. Typing in the search box moves the list, so Enter
 * there can pick at once.
 */
#include "staff/ui/employee_picker.h"

#include "base/code_pages.h"
#include "staff/ui/employee_fields.h"
#include "staff/ui/staff_prints.h"
#include "widgets/card_buttons.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class GetPrac : public MalyForm {
public:
    GetPrac(QWidget* parent, Workstation& ws);

    // Taken from the list and not from `card_`, which may hold a new employee not yet saved. Empty
    // when the list has no current row.
    [[nodiscard]] std::optional<Prac> employee() const { return grid->current(); }

private:
    void set_up_list();
    void lay_out();
    void connect_actions();

    void show_card(const Prac& employee);
    void adjust_to_mode();
    void search();
    bool save();

    Workstation& ws_;
    Prac card_;

    TextField* pole_seek = text_field("pole_seek", width_of(&Prac::nazwa));
    TableGrid<Prac>* grid = new TableGrid<Prac>("grid", ws_.db, tags::prac6);
    IntegerField* pole_kod = integer_field("pole_kod", 6);
    TextField* pole_dzial = text_field("pole_dzial", width_of(&Prac::dzial), {.upper = true});
    EmployeeFields fields_{u"99-999"_s};
    QTabWidget* pf_dod = tabs("pf_dod");
    QPushButton* bt_previous = with_tip(button("Command3", u"<"_s), u"Poprzedni pracownik"_s);
    QPushButton* bt_next = with_tip(button("Command4", u">"_s), u"Następny pracownik"_s);
    QPushButton* bt_print = button("Command5", u"drukuj listę"_s);
    QPushButton* bt_new = button("bt_new", u"&Nowy"_s);
    QPushButton* bt_kor = button("bt_kor", u"&Edycja"_s);
    QPushButton* bt_save = button("bt_save", u"&Zapisz"_s);
    QPushButton* comm_usun = danger_button("comm_usun", u"Usuń"_s);
    QPushButton* bt_ok = primary_button("Command1", u"OK"_s);
    QPushButton* bt_end = button("Command2", u"Koniec"_s);

    // Must stay below the list, the buttons and `fields_`: members are initialised in the order of
    // declaration, and this one copies their pointers.
    CardButtons buttons_{this,
                         {.grid = grid,
                          .add = bt_new,
                          .edit = bt_kor,
                          .remove = comm_usun,
                          .save = bt_save,
                          .fields = {fields_.pole_nazwisko},
                          .locks_list = false},
                         {.show = [this] { show_card(employee().value_or(Prac{})); },
                          .begin_adding =
                              [this] {
                                  // The right is tested here too, and not left to the disabled
                                  // button alone.
                                  if (!manages_staff(*ws_.user))
                                      return false;
                                  // The group comes from the card shown so far, which saves
                                  // retyping it when several people of one group are added. The
                                  // argument is built before `show_card` replaces `card_`, so the
                                  // old group is still there to read.
                                  show_card({.kod = proposed_employee_code(ws_.db),
                                             .grupa = card_.grupa,
                                             .data_zat = ws_.clock.today()});
                                  return true;
                              },
                          .begin_editing = [this] { return manages_staff(*ws_.user); },
                          .save = [this] { return save(); },
                          .remove = [this] { archive_or_restore_employee(ws_.db, card_.recno); },
                          .mode_shown = [this] { adjust_to_mode(); }}};
};

GetPrac::GetPrac(QWidget* parent, Workstation& ws) : MalyForm(parent, "get_prac", u"Kartoteka pracowników"_s), ws_(ws)
{
    // Bound before the first card is shown, so the department is filled with the other fields.
    fields_.bind(pole_dzial, &Prac::dzial);
    set_up_list();
    lay_out();
    connect_actions();
    grid->first();
    buttons_.refresh();
    pole_seek->setFocus();
}

void GetPrac::set_up_list()
{
    grid->column(u"Imię"_s, &Prac::imie, 10);
    grid->column(u"Nazwisko"_s, &Prac::nazwisko, 13);
    grid->column(u"Stanowisko"_s, listed_position, 12);
    grid->column(u"Skrót"_s, &Prac::nazwa, 14);
    grid->column(u"Kod"_s, &Prac::kod, 4);
    grid->column(u"Dział"_s, &Prac::dzial, 7);
    grid->set_row_colour([](const Prac& employee) { return is_archived(employee) ? colours::grey : QColor(); });
    grid->take_keys_from(pole_seek);
    pole_seek->setPlaceholderText(u"początek nazwy skróconej"_s);
}

void GetPrac::lay_out()
{
    const Form names{
        {u"Kod:"_s, pole_kod},
        {u"Nazwisko"_s, fields_.pole_nazwisko},
        {u"Imię"_s, fields_.pole_imie},
        {u"Nazwa skrócona"_s, fields_.pole_nazwa},
        {u"Stanowisko"_s, Row{fields_.pole_stanowisko, u"Grupa"_s, fields_.pole_grupa, u"Dział"_s, pole_dzial}},
    };
    const Tabs details{pf_dod,
                       {{u"Informacje i telefony"_s, fields_.contact_form()},
                        {u"Ważne daty"_s, fields_.dates_form()},
                        {u"Grafik dyżurów, czynności, raporty"_s, new QWidget}}};
    Column{
        Row{
            Grow{Column{pole_seek, grid, Row{bt_previous, bt_next, stretch, bt_print}}},
            Column{names, Grow{details}, Row{bt_new, bt_kor, bt_save, stretch, comm_usun}},
        }
            .spacing(12),
        separator,
        Row{stretch, bt_ok, bt_end},
    }
        .attach_to(this);
    // Counted from the end, so the duties tab has to stay the last one in the list above.
    pf_dod->setTabEnabled(pf_dod->count() - 1, false); // duties are kept on the employees page only
    resize(1200, 560);
}

void GetPrac::connect_actions()
{
    on_edit(pole_seek, [this] { search(); });
    // Picks the row that the search has moved to, without leaving the box.
    on_key(pole_seek, Qt::Key_Return, [this] { accept(); });
    grid->on_click([this] { buttons_.back_to_list(); });
    grid->on_activate(u"wybór pracownika"_s, [this] { accept(); });
    // Each edit of the surname rewrites the short name in upper case, cut to the width of its
    // column: Nowak gives NOWAK. A different short name therefore has to be typed after the
    // surname, or it is lost.
    on_edit(fields_.pole_nazwisko, [this] {
        const QString short_name = plain_letters(fields_.pole_nazwisko->value()).toUpper();
        fields_.pole_nazwa->set_value(short_name.left(width_of(&Prac::nazwa)));
    });

    connect_arrows(grid, bt_previous, bt_next, [this] {
        buttons_.back_to_list();
        grid->setFocus();
    });
    on_click(bt_print, [this] { print_employee_list(this, ws_); });
    on_click(bt_ok, [this] { accept(); });
    on_click(bt_end, [this] { reject(); });
}

// Also serves a new employee, and then `card_` holds proposed values and not a stored row.
void GetPrac::show_card(const Prac& employee)
{
    card_ = employee;
    pole_kod->set_value(card_.kod);
    fields_.show(card_);
}

void GetPrac::adjust_to_mode()
{
    fields_.set_editable(!buttons_.is_browsing());
    // The code can be typed only for a new employee; an edit leaves it as it is.
    set_editable(buttons_.is_adding(), {pole_kod});
    show_archiving(comm_usun, is_archived(card_));
    // Comes last, so that no mode leaves these buttons enabled for a user who may not manage
    // staff.
    if (!manages_staff(*ws_.user))
        set_enabled(false, {bt_new, bt_kor, comm_usun});
}

void GetPrac::search()
{
    // The list opens in another order, so the order by short name is set before seeking. The short
    // name field takes upper case, hence the same for the text sought.
    grid->set_order(tags::prac2);
    grid->seek(pole_seek->value().trimmed().toUpper());
}

bool GetPrac::save()
{
    if (!fields_.check())
        return false;
    // Starting from the whole record keeps the members that have no field on the card.
    Prac edited = card_;
    // The code is not among the bound fields, so it is read separately.
    edited.kod = pole_kod->int_value();
    fields_.read_changes_into(edited);

    // An edit passes both the record as it was shown and the changed one.
    if (!buttons_.is_adding())
        return confirm_saved(this, save_employee(ws_.db, card_, edited));
    // After a refusal the focus goes to the code, the one field that the user can correct for a
    // code that is taken or out of range.
    if (!confirm_saved(this, add_employee(ws_.db, edited))) {
        pole_kod->setFocus();
        return false;
    }
    // The new row is found by its code, which is unambiguous because a taken code was refused
    // above.
    grid->select(find_employee(ws_.db, edited.kod).value_or(Prac{}).recno);
    return true;
}

} // namespace

std::optional<Prac> get_prac(QWidget* parent, Workstation& ws)
{
    GetPrac dialog(parent, ws);
    // Accepting an empty list also gives no employee, just as cancelling does.
    return dialog.run() ? dialog.employee() : std::nullopt;
}

} // namespace hrb
