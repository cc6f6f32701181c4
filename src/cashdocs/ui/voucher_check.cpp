/*
 * Shows the open vouchers in a grid beside the details of the current one and the orders it paid.
 * A change of row leads to show_voucher(), and refresh() reads the list again and ends there too.
 * The voucher kept in shown_ is the one that the expiry, owner, merge and write-off actions work
 * on. Expiry and owner are read-only except while they are being edited, and that state doubles as
 * the edit flag for the whole window.
 */
#include "cashdocs/ui/voucher_check.h"

#include "cashdocs/ui/voucher_grid.h"
#include "cashdocs/ui/voucher_merge_dialog.h"
#include "cashdocs/ui/voucher_orders.h"
#include "common/lookups.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class TestBon : public MalyForm {
public:
    TestBon(QWidget* parent, Workstation& ws);

    void focus_end_button() { bt_end->setFocus(); }

protected:
    void on_activate() override;

private:
    void lay_out();
    void connect_actions();

    void refresh();
    void show_voucher();
    void offer_actions();
    void edit_or_save_expiry();
    void edit_owner();
    void save_owner();
    void merge();

    // Must stay declared above tables_, grid and orders, whose initialisers use it; members are
    // initialised in the order of declaration.
    Workstation& ws_;
    ChangeWatch tables_{ws_.db};
    Zaliczki shown_; ///< blank when there is none

    VoucherGrid* grid = new VoucherGrid(ws_, open_vouchers());
    TextField* pole_numer = bold(read_only(text_field("pole_numer", 12)));
    TextField* pole_kwota = read_only(text_field("pole_kwota", 20));
    TextField* pole_reszta = bold(read_only(text_field("pole_reszta", 20)));
    DateField* pole_termin = read_only(date_field("pole_termin"));
    QPushButton* bt_termin = button("bt_termin", u"zmień"_s);
    IntegerField* pole_klient = read_only(integer_field("pole_klient", 6));
    TextField* pole_klient_opis = read_only(text_field("pole_klient_opis", 30));
    TextField* pole_opis = read_only(text_field("pole_opis", 100));
    VoucherOrders* orders = new VoucherOrders(ws_);
    QPushButton* bt_polacz = button("bt_polacz", u"Połącz bony klienta"_s);
    QPushButton* bt_usun = danger_button("bt_usun", u"Usuń bon"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

TestBon::TestBon(QWidget* parent, Workstation& ws)
    : MalyForm(parent, "test_bon", u"Sprawdzenie stanu rozliczenia bonu"_s), ws_(ws)
{
    grid->add_number_column();
    grid->add_client_column();
    grid->add_value_columns();
    lay_out();
    connect_actions();
    // Comes after the columns and connections are in place, since it fills the grid and shows the
    // first details.
    refresh();
    grid->pole_seek->setFocus();
}

void TestBon::lay_out()
{
    for (TextField* amount : {pole_kwota, pole_reszta}) {
        amount->setAlignment(Qt::AlignRight);
        amount->set_width_in_characters(16);
    }
    const Form card{
        {u"Nr.bonu"_s, pole_numer, u"Nominalna wartość bonu"_s, pole_kwota},
        {u"Termin ważności bonu"_s, Row{pole_termin, bt_termin}, u"Pozostała wartość"_s, pole_reszta},
        {u"Właściciel"_s, Span{Row{pole_klient, pole_klient_opis}, 3}},
        {u"Zlecenia"_s, Span{pole_opis, 3}},
    };
    Column{
        Row{Grow{Column{Row{u"Wprowadź numer bonu"_s, grid->pole_seek, stretch}, Grow{grid}, Group{{}, card}}, 5},
            Grow{orders, 4}},
        Row{bt_polacz, bt_usun, stretch, bt_end},
    }
        .attach_to(this);
    resize(1300, 660);
}

void TestBon::connect_actions()
{
    grid->on_current_changed([this] { show_voucher(); });
    // The window can stay open across a change of user, so the buttons have to follow the rights
    // of the present one.
    ws_.user.watch(this, [this] { offer_actions(); });

    on_click(bt_termin, [this] { edit_or_save_expiry(); });
    on_right_click(pole_klient, u"zmiana właściciela bonu"_s, [this] { edit_owner(); });
    on_leave(pole_klient, [this] { save_owner(); });
    on_click(bt_polacz, [this] { merge(); });
    // The window closes only when the voucher was really written off; a refused question leaves it
    // open.
    on_click(bt_usun, [this] {
        if (offer_write_off(this, ws_, shown_))
            reject();
    });
    on_click(bt_end, [this] { reject(); });
}

/// The window stays open beside the cash desk, where its vouchers get spent.
void TestBon::on_activate()
{
    // A refresh locks both fields and overwrites them, so it must not run in the middle of an
    // edit. tables_.changed() stands last so that it is not even asked then, and the change is
    // still there to be noticed later.
    if (pole_termin->isReadOnly() && pole_klient->isReadOnly() && tables_.changed())
        refresh();
}

void TestBon::refresh()
{
    // The answer is dropped on purpose: the read below takes in what has changed so far, so the
    // next activation need not read it again.
    tables_.changed();
    grid->refill();
    show_voucher();
}

void TestBon::show_voucher()
{
    // With no current row this is a blank record, and recno 0 is what the other methods test to
    // see that there is no voucher.
    shown_ = grid->current().value_or(Zaliczki{});
    const auto if_shown = [this](const QString& text) { return shown_.recno ? text : QString(); };
    const int owner = owner_of(shown_);

    // Locking the fields here also abandons an expiry date that was typed but not saved, when
    // another voucher gets shown. The button text set below has to go back with it.
    set_editable(false, {pole_termin, pole_klient});
    pole_numer->set_value(voucher_number_text(shown_.numer_bonu));
    pole_kwota->set_value(if_shown(voucher_amount_text(shown_)));
    pole_reszta->set_value(if_shown(voucher_rest_text(shown_)));
    pole_termin->set_value(shown_.termin);
    pole_klient->set_value(owner);
    pole_klient_opis->set_value(if_shown(owner == 0 ? u"na okaziciela"_s : opis_kli(ws_.db, owner)));
    pole_opis->set_value(shown_.opis.trimmed());
    bt_termin->setText(u"zmień"_s);
    orders->show_voucher(shown_);
    grid->highlight_client(owner);
    offer_actions();
}

// A voucher without an expiry date cannot be given one here, as the button needs a valid date. The
// write-off button disappears without a voucher and is greyed without the manager's right.
void TestBon::offer_actions()
{
    bt_termin->setEnabled(shown_.termin.isValid());
    set_visible(shown_.recno != 0, {bt_usun});
    set_enabled(ws_.user->has(Right::manager), {bt_usun, bt_polacz});
}

// One button does both steps. The first press unlocks the field and renames the button; the second
// checks the date, stores it and refreshes, which locks the field again. A date that fails the
// check leaves the field open.
void TestBon::edit_or_save_expiry()
{
    if (pole_termin->isReadOnly()) {
        set_editable(true, {pole_termin});
        bt_termin->setText(u"zapisz"_s);
        pole_termin->setFocus();
    } else if (check_fields({pole_termin})) {
        change_expiry(ws_.db, shown_.recno, pole_termin->value());
        refresh();
    }
}

void TestBon::edit_owner()
{
    // Both rights are needed, not either of them. The question stands last in the condition below,
    // so nobody is asked about a change that could not be made.
    const bool allowed = ws_.user->has(Right::administrator) && ws_.user->has(Right::manager);
    if (!allowed || shown_.recno == 0 || !pole_klient->isReadOnly() ||
        !ask(this, u"Czy rzeczywiście chcesz zmienić kod klienta?"_s, u"Na pewno?!"_s))
        return;
    set_editable(true, {pole_klient});
    pole_klient->setFocus();
    pole_klient->selectAll();
}

// Runs each time the focus leaves the field, hence the early return when no edit is under way.
void TestBon::save_owner()
{
    if (pole_klient->isReadOnly())
        return;
    // Locked before anything else, so that losing the focus once more, say to the warning box,
    // ends at the test above.
    set_editable(false, {pole_klient});
    const int typed = pole_klient->int_value();
    // Should the write fail, the field must not go on showing an owner who was never stored.
    pole_klient->set_value(owner_of(shown_));
    // An unchanged owner is not written: with owner 12, typing 12 goes straight to the refresh,
    // while typing 99 calls change_owner(), and a false result brings the warning.
    if (typed != owner_of(shown_) && !change_owner(ws_.db, shown_.recno, typed))
        warn(this, u"Nie ma klienta o kodzie %1."_s.arg(typed), u"Nic z tego..."_s, 4);
    refresh();
}

void TestBon::merge()
{
    if (shown_.recno == 0 || !ws_.user->has(Right::manager))
        return;
    // Closing the dialog without a merge gives no voucher, and the selection stays where it was.
    if (const auto merged = bon_con(this, ws_, shown_.klient))
        grid->select(merged->recno);
}

} // namespace

void test_bon(QWidget* parent, Workstation& ws)
{
    auto& bdane_obj = ws.remembered<SingleWindow<TestBon>>();
    // Has to be read before open(), after which there is a window in either case. A new window
    // keeps the focus in the search field; one that was already open gets it on the closing
    // button.
    const bool was_open = bdane_obj.get() != nullptr;
    TestBon* window = bdane_obj.open(parent, ws);
    if (was_open)
        window->focus_end_button();
}

} // namespace hrb
