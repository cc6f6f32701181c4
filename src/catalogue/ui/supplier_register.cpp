/*
 * Runs the supplier register as a dialog that returns the chosen or just saved supplier. The grid
 * drives the card: the current row is copied into `supplier`, and the fields are shown from it.
 * `buttons_` switches between browsing, adding and editing and calls back into the form, while the
 * search field and "szukaj" move the grid and end in end_search(). Choosing, or a successful save,
 * accepts the dialog, and dostawcy() then returns `supplier`; cancelling gives an empty optional.
 */
#include "catalogue/ui/supplier_register.h"

#include "catalogue/suppliers.h"
#include "common/search_keys.h"
#include "widgets/binding.h"
#include "widgets/boxes.h"
#include "widgets/card_buttons.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/wait_notice.h"

namespace hrb {

namespace {

class SupplierRegister : public MalyForm {
public:
    SupplierRegister(QWidget* parent, Workstation& ws);

    /// On the card; blank while a search has found nothing, and for a new supplier.
    Dostawcy supplier;

private:
    void lay_out();
    void set_up_list();
    void bind_card();
    void connect_actions();

    void show_supplier(const Dostawcy& shown);
    void show_current() { show_supplier(grid->current().value_or(Dostawcy{})); }
    void adjust_buttons();
    void end_search(bool found);
    void seek_typed();
    void find_next();
    void choose();
    bool save();

    // Members are initialised in the order they are declared, so `ws_` must stay above `grid`, and
    // the widgets above `buttons_`, which takes their pointers.
    Workstation& ws_;
    bool search_running_ = false; ///< "szukaj" goes on from the current supplier
    Binding<Dostawcy> card_;

    TableGrid<Dostawcy>* grid = new TableGrid<Dostawcy>("Grid1", ws_.db, tags::dostaw1);
    TextField* pole_seek = text_field("pole_seek", 40);
    QLabel* lab_kod = bold(label("lab_kod"));
    TextField* pole_nazwa = text_field("pole_nazwa", 15, {.upper = true});
    TextField* pole_nazwa_1 = text_field("pole_nazwa_1", 40);
    TextField* pole_nazwa_2 = text_field("pole_nazwa_2", 40);
    TextField* pole_kod_poczt = text_field("pole_kod_poczt", 6);
    TextField* pole_miasto = text_field("pole_miasto", 40);
    TextField* pole_adres = text_field("pole_adres", 40);
    TextField* pole_nip = text_field("pole_nip", 14);
    TextField* pole_regon = text_field("pole_regon", 30);
    TextField* pole_tel = text_field("pole_tel", 20);
    TextField* pole_fax = text_field("pole_fax", 20);
    IntegerField* pole_kart_cent = integer_field("pole_kart_cent", 6);
    Memo* pole_inf_dod = memo("pole_inf_dod", 2);
    QPushButton* bt_seek = with_tip(button("bt_seek", u"szukaj"_s), u"Następny z tym tekstem w nazwie lub adresie"_s);
    QPushButton* bt_new = button("bt_new", u"&Nowy"_s);
    QPushButton* bt_p = with_tip(button("bt_p", u"<"_s), u"Poprzedni dostawca"_s);
    QPushButton* bt_n = with_tip(button("bt_n", u">"_s), u"Następny dostawca"_s);
    QPushButton* bt_kor = button("bt_kor", u"&Edycja"_s);
    QPushButton* bt_del = danger_button("bt_del", u"Usuń"_s);
    QPushButton* bt_save = primary_button("bt_save", u"Zapi&sz"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);

    CardButtons buttons_{this,
                         {.grid = grid,
                          .add = bt_new,
                          .edit = bt_kor,
                          .remove = bt_del,
                          .save = bt_save,
                          .fields = {pole_nazwa_1, pole_nazwa_2, pole_nazwa, pole_kod_poczt, pole_miasto, pole_adres,
                                     pole_nip, pole_regon, pole_tel, pole_fax, pole_kart_cent, pole_inf_dod},
                          .browsing_only = {bt_p, bt_n},
                          .locks_list = false},
                         {.show = [this] { show_current(); },
                          .begin_adding =
                              [this] {
                                  // The blank record has number 0, so save() passes it on as a new
                                  // supplier.
                                  show_supplier({});
                                  lab_kod->setText(u"?"_s);
                                  return true;
                              },
                          .begin_editing =
                              [this] {
                                  buttons_.refresh();
                                  return supplier.recno != 0;
                              },
                          .save =
                              [this] {
                                  // A saved supplier closes the whole dialog, so there is no
                                  // return to browsing; after a failed save the form stays open.
                                  // Either way the answer is false.
                                  if (save())
                                      accept();
                                  return false;
                              },
                          .remove = [this] { remove_or_restore_supplier(ws_.db, supplier.recno); },
                          .mode_shown = [this] { adjust_buttons(); }}};
};

SupplierRegister::SupplierRegister(QWidget* parent, Workstation& ws)
    : MalyForm(parent, "dostawcy", u"Kartoteka dostawców"_s), ws_(ws)
{
    set_up_list();
    bind_card();
    lay_out();
    connect_actions();
    buttons_.refresh();
    pole_seek->setFocus();
}

void SupplierRegister::lay_out()
{
    const Form names{
        {u"Kod:"_s, lab_kod},
        {u"Nazwa - 1"_s, pole_nazwa_1},
        {u"Nazwa - 2"_s, pole_nazwa_2},
        {u"Skrót"_s, pole_nazwa},
        {u"Kod poczt."_s, Row{pole_kod_poczt, u"Miasto"_s, pole_miasto}},
        {u"Adres"_s, pole_adres},
    };
    const Form details{
        {u"NIP:"_s, pole_nip, u"Regon:"_s, pole_regon},
        {u"Tel:"_s, pole_tel, u"Fax:"_s, pole_fax},
        {Span{Row{u"Kod w kartotece centralnej"_s, pole_kart_cent}, 4}},
        {u"Informacje"_s, Span{pole_inf_dod, 3}},
    };
    Column{
        Row{Grow{pole_seek}, bt_seek},
        Grow{grid},
        Group{{}, Row{Grow{names}, Gap{}, Grow{details}}},
        Row{bt_new, bt_p, bt_n, bt_kor, bt_del, stretch, bt_save, bt_esc},
    }
        .attach_to(this);
    pole_seek->setPlaceholderText(u"początek skrótu lub numeru NIP"_s);
}

void SupplierRegister::set_up_list()
{
    grid->column(u"ID."_s, &Dostawcy::kod, 5);
    grid->column(u"Nazwa-1"_s, &Dostawcy::nazwa_1, 30).stretch();
    grid->column(u"Nazwa-2"_s, &Dostawcy::nazwa_2, 24).stretch();
    grid->column(u"Skrót"_s, &Dostawcy::nazwa, 18);
    grid->column(u"NIP"_s, &Dostawcy::nip, 14);
    grid->set_row_colour([](const Dostawcy& d) { return d.stat_acc == stat_acc::archived ? colours::grey : QColor(); });
    grid->set_empty_text(u"Nie ma jeszcze żadnego dostawcy"_s);
    grid->set_height_in_rows(10);
    grid->take_keys_from(pole_seek);
}

void SupplierRegister::bind_card()
{
    card_.bind(pole_nazwa, &Dostawcy::nazwa);
    card_.bind(pole_nazwa_1, &Dostawcy::nazwa_1);
    card_.bind(pole_nazwa_2, &Dostawcy::nazwa_2);
    card_.bind(pole_kod_poczt, &Dostawcy::kod_poczt);
    card_.bind(pole_miasto, &Dostawcy::miasto);
    card_.bind(pole_adres, &Dostawcy::adres);
    card_.bind(pole_nip, &Dostawcy::nip);
    card_.bind(pole_regon, &Dostawcy::regon);
    card_.bind(pole_tel, &Dostawcy::tel);
    card_.bind(pole_fax, &Dostawcy::fax);
    card_.bind(pole_kart_cent, &Dostawcy::kart_cent);
    card_.bind(pole_inf_dod, &Dostawcy::inf_dod);
}

void SupplierRegister::connect_actions()
{
    on_edit(pole_seek, [this] { seek_typed(); });
    // Enter takes the supplier on the card. When the search has left the card blank, it looks for
    // the text inside names and addresses instead.
    on_key(pole_seek, Qt::Key_Return, [this] { supplier.recno ? choose() : find_next(); });
    on_click(bt_seek, [this] { find_next(); });
    grid->on_click([this] { buttons_.back_to_list(); });
    // Returning to the list first makes choose() judge the activated row, not a supplier left on
    // the card by an edit.
    grid->on_activate(u"wybór dostawcy"_s, [this] {
        buttons_.back_to_list();
        choose();
    });
    connect_arrows(grid, bt_p, bt_n, [this] {
        buttons_.back_to_list();
        grid->setFocus();
    });
    // Rewrites the abbreviation at each edit of the first name, so one typed by hand lasts until
    // that name is changed again.
    on_edit(pole_nazwa_1, [this] { pole_nazwa->set_value(supplier_short_name(pole_nazwa_1->value())); });
    on_click(bt_esc, [this] { reject(); });
}

void SupplierRegister::show_supplier(const Dostawcy& shown)
{
    // The whole record is kept, because save() lays the fields over it. With no record the code
    // label is cleared, and callers set their own text afterwards.
    supplier = shown;
    card_.show(supplier);
    lab_kod->setText(supplier.recno ? QString::number(supplier.kod) : QString());
}

void SupplierRegister::adjust_buttons()
{
    show_archiving(bt_del, supplier.stat_acc == stat_acc::archived);
    // Runs after `buttons_` has set the buttons for the mode, and can only take away: without a
    // record there is nothing to edit or remove.
    if (supplier.recno == 0)
        set_enabled(false, {bt_kor, bt_del});
}

void SupplierRegister::end_search(bool found)
{
    // Has to come first: it shows the current row, which would overwrite the blank card and the
    // message set below for a failed search.
    buttons_.back_to_list();
    if (found)
        return;
    show_supplier({});
    lab_kod->setText(u"nie znaleziono"_s);
    adjust_buttons();
}

void SupplierRegister::seek_typed()
{
    const QString text = pole_seek->value().trimmed();
    // The order decides which key is sought: a tax number goes through cnv_nip() in `dostaw3`, and
    // other text, such as "abc", is sought as "ABC" in `dostaw2`.
    const bool by_tax_number = is_tax_number_search(text);
    grid->set_order(by_tax_number ? tags::dostaw3 : tags::dostaw2);
    // The next "szukaj" then starts from the beginning of the list.
    search_running_ = false;
    end_search(grid->seek(by_tax_number ? cnv_nip(text) : text.toUpper()));
    pole_seek->setFocus();
}

void SupplierRegister::find_next()
{
    const WaitNotice notice(this, u"Poczekaj chwilę... szukam..."_s);
    // With record 7 as the single match, the first click searches from 0 and finds it, and the
    // second searches after 7 and blanks the card. The third sees a running search with 0 and just
    // clears the flag; the fourth starts from the beginning.
    const Recno after = search_running_ ? supplier.recno : 0;
    // The click after the last match only rewinds the search.
    search_running_ = !search_running_ || after != 0;
    const auto found =
        search_running_ ? next_supplier_containing(ws_.db, grid->order(), pole_seek->value(), after) : std::nullopt;
    // The row is selected before end_search() shows the current one. A match the grid cannot
    // select counts as not found.
    end_search(found && grid->select(found->recno));
    grid->setFocus();
}

void SupplierRegister::choose()
{
    if (supplier.recno != 0)
        accept();
}

bool SupplierRegister::save()
{
    for (TextField* required : {pole_nazwa_1, pole_nazwa}) {
        if (is_blank(required->value())) {
            warn(this, u"Zbyt mało danych..."_s, u"Błąd"_s);
            required->setFocus();
            return false;
        }
    }
    // Starting from `supplier` keeps the record number, which is 0 for a new one, and members
    // without a field.
    Dostawcy edited = supplier;
    card_.read_into(edited);
    const auto saved = save_supplier(ws_, edited);
    // The saved record replaces the one on the card, so that dostawcy() returns what was stored.
    if (saved)
        supplier = *saved;
    else
        warn(this, u"Tego dostawcę usunięto na innym stanowisku, więc nie można zapisać zmian."_s, u"Nic z tego..."_s);
    return saved.has_value();
}

} // namespace

std::optional<Dostawcy> dostawcy(QWidget* parent, Workstation& ws)
{
    // Done before the form is built, so that its grid does not list the dropped record.
    drop_supplier_without_code(ws.db);
    SupplierRegister form(parent, ws);
    return form.run() ? std::optional(form.supplier) : std::nullopt;
}

} // namespace hrb
