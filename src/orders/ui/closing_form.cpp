/*
 * Opens a form that closes an order by cash, by card or by handing it to the cash desk. `kon_obsl`
 * revalues the order, reads it and runs the form on that copy. While the form is open, `discount_`
 * holds the agreed discount; the fields feed it, and `show_discount` writes its figures back to
 * them. Each ending button goes through `finish`, which asks for confirmation, calls `close_order`
 * and reports the outcome or prints the receipt.
 */
#include "orders/ui/closing_form.h"

#include "clients/client.h"
#include "orders/closing.h"
#include "orders/debts.h"
#include "orders/order.h"
#include "orders/ui/order_messages.h"
#include "orders/ui/payment_prints.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

const QString refusal_title = u"Nic z tego..."_s;
// In pixels, as is the preset size below.
constexpr int ending_height = 40;
constexpr QSize preset_size{52, 34};

/// One line of the debt panel; an amount other than 0 stands out in `signal`.
void add_amount(Cells& panel, const QString& caption, QAnyStringView name, Decimal amount, QColor signal)
{
    DecimalField* field = read_only(decimal_field(name, 11, 2));
    field->set_value(amount);
    if (amount != 0)
        set_text_colour(bold(field), signal);
    panel.add({Grow{caption}, field, u"zł"_s});
}

// Debts are marked in the danger colour and unused prepayments in the success colour; zero amounts
// stay plain. The figures are for information and do not enter the amount due.
Item standing_panel(const ClientStanding& standing)
{
    Cells debts;
    add_amount(debts, u"z tytuły wykonanych usług"_s, "p_du", standing.owed_for_services, colours::danger);
    add_amount(debts, u"z tytułu przedpłat na serie"_s, "p_ds", standing.owed_for_series, colours::danger);
    add_amount(debts, u"z tytułu zakupu bonów:"_s, "p_db", standing.owed_for_vouchers, colours::danger);
    Cells unused;
    add_amount(unused, u"serie:"_s, "p_ns", standing.unused_series, colours::success);
    add_amount(unused, u"bony:"_s, "p_nb", standing.unused_vouchers, colours::success);

    // Arrears are paid at the cash desk, never with an order.
    QCheckBox* ch_zaleglosci = check_box("ch_zaleglosci", u"klient rozlicza również zaległości"_s);
    QPushButton* bt_pokaz = button("bt_pokaz", u"pokaż"_s);
    set_enabled(false, {ch_zaleglosci, bt_pokaz});
    return Column{Group{u"Zadłużenie klienta:"_s, Column{debts, Row{ch_zaleglosci, stretch, bt_pokaz}}},
                  Group{u"Niewykorzystane przedpłaty"_s, unused}};
}

// Works on a snapshot of the order taken when the form opens. Nothing is stored until `finish` has
// been confirmed, so leaving by `bt_end` drops the discount and the typed notes.
class KonObsl : public MalyForm {
public:
    KonObsl(QWidget* parent, Workstation& ws, const Zlecenia& order, const Klienci& client);

protected:
    // The state of the buttons is worked out again from the amount due whenever the form is
    // activated.
    void on_activate() override { enable_endings(); }

private:
    Item preset_buttons();
    void lay_out();
    void show_order(const Klienci& client);
    /// All but the field that is being typed into.
    void show_discount(const DecimalField* typed = nullptr);
    void enable_endings();
    bool confirms(Ending ending);
    void finish(Ending ending);

    Workstation& ws_;
    // Constant, because `finish` passes it to `close_order` as the order the user saw, and that
    // call can answer that it was changed meanwhile.
    const Zlecenia order_;
    // The one source for percent, amount and sum due; the fields merely mirror it.
    OrderDiscount discount_;

    IntegerField* pole_zlec = read_only(integer_field("pole_zlec", 6));
    TextField* pole_z_dnia = read_only(text_field("pole_z_dnia", 19));
    IntegerField* pole_klient = read_only(integer_field("pole_klient", 6));
    TextField* pole_klient_opis = bold(read_only(text_field("pole_klient_opis", 40)));
    QLabel* lab_kto = hint_label("lab_kto");
    QLabel* lab_rabat = hint_label("lab_rabat");
    DecimalField* pole_wart = read_only(decimal_field("pole_wart", 9, 2));
    DecimalField* pole_rabat = decimal_field("pole_rabat", 5, 1, {.negative = true});
    DecimalField* pole_rabat_zl = decimal_field("pole_rabat_zl", 9, 2, {.negative = true});
    DecimalField* pole_wartosc = bold(read_only(decimal_field("pole_wartosc", 9, 2)), 24);
    Memo* pole_zalecenia = memo("pole_zalecenia", 3);
    // Worded as a refusal to print, so `finish` passes its negation to `print_payment`.
    QCheckBox* ch_kp = check_box("ch_kp", u"nie drukuj KP"_s, true);
    QPushButton* bt_gotowka = primary_button("bt_gotowka", {});
    QPushButton* bt_karta = primary_button("bt_karta", {});
    QPushButton* bt_kasa = button("bt_kasa", u"&Płatność złożona - przekaż do kasy"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec - powrót bez zamykania obsługi"_s);
};

KonObsl::KonObsl(QWidget* parent, Workstation& ws, const Zlecenia& order, const Klienci& client)
    : MalyForm(parent, "kon_obsl", u"Zamykanie zlecenia - rejestracja płatności"_s), ws_(ws), order_(order),
      discount_(order.wartosc, client.rabat, ws.desk.std_dkl)
{
    // The layout comes first, then the order's data, then the discount figures. The handlers are
    // connected last, so filling the fields here cannot run them.
    lay_out();
    show_order(client);
    show_discount();
    // `show_discount` makes this call only when something is due. An order worth 0 needs it here
    // to start with card and hand-over disabled.
    enable_endings();
    (discount_.can_be_typed() ? static_cast<QWidget*>(pole_rabat) : bt_gotowka)->setFocus();

    on_edit(pole_rabat, [this] {
        discount_.set_percent(pole_rabat->value());
        // While the discount accepts the typed percent, the field is left alone so that typing is
        // not disturbed. If 15 is typed and the discount holds 10, the null pointer makes the
        // field show 10.
        show_discount(discount_.percent() == pole_rabat->value() ? pole_rabat : nullptr);
    });
    on_edit(pole_rabat_zl, [this] {
        // Typing an amount updates the percent and the sum due, but leaves the typed text as it is
        // until the field is committed.
        discount_.set_amount(pole_rabat_zl->value());
        show_discount(pole_rabat_zl);
    });
    // Now the amount field is rewritten too, with the figure that `discount_` holds.
    on_commit(pole_rabat_zl, [this] { show_discount(); });
    on_click(bt_gotowka, [this] { finish(Ending::cash); });
    on_click(bt_karta, [this] { finish(Ending::card); });
    on_click(bt_kasa, [this] { finish(Ending::hand_over); });
    on_click(bt_end, [this] { reject(); });
}

Item KonObsl::preset_buttons()
{
    Row row;
    // The last preset, 0, takes the discount off again.
    for (const Decimal preset : {2.5_d, 5_d, 10_d, 0_d}) {
        QPushButton* bt_preset = button(u"bt_rabat_"_s + preset.to_string(), preset.to_string());
        bt_preset->setFixedSize(preset_size);
        set_tip(bt_preset, u"Rabat %1 %"_s.arg(quantity_text(preset)));
        // Decided once, when the form is built, from the preset and the user's rights.
        bt_preset->setEnabled(discount_.offers(preset, *ws_.user));
        // `preset` is captured by value because the loop variable is gone when the button is
        // pressed.
        on_click(bt_preset, [this, preset] {
            discount_.set_percent(preset);
            show_discount();
        });
        row.add(bt_preset);
    }
    return row;
}

void KonObsl::lay_out()
{
    for (QPushButton* ending : {bt_gotowka, bt_karta, bt_kasa})
        ending->setFixedHeight(ending_height);

    const Column amounts{
        Row{u"Wartość:"_s, stretch, pole_wart, u"zł"_s},
        separator,
        Row{u"Rabat"_s, pole_rabat, u"%"_s, stretch, u"kwota:"_s, pole_rabat_zl, u"zł"_s},
        Row{preset_buttons(), stretch, lab_rabat},
        stretch,
        separator,
        Row{bold(label("lab_wartosc", u"Kwota do zapłaty w zł"_s), 15), stretch, pole_wartosc},
    };
    // The standing panel is filled while the layout is built, by reading the client's debts and
    // prepayments from the database. It is not read again while the form is open.
    Column{
        Group{u"Bieżące zlecenie"_s, Row{label("lab_zlec", u"Zlecenie"_s), pole_zlec, u"z dnia:"_s, pole_z_dnia, Gap{},
                                         u"Klient"_s, pole_klient, Grow{pole_klient_opis}}},
        Row{Grow{Group{u"Do zapłaty"_s, amounts}}, standing_panel(client_standing(ws_.db, order_.klient))},
        Group{u"Uwagi i zalecenia"_s, pole_zalecenia},
        Row{Grow{Group{u"Zamknięcie i rozliczenie zlecenia"_s, Column{Row{Grow{bt_gotowka}, Grow{bt_karta}}, ch_kp}}},
            Group{u"Tylko zamknięcie (wpłata w 'KASA')"_s, Column{bt_kasa, stretch}}},
        Row{lab_kto, stretch, bt_end},
    }
        .attach_to(this);
}

void KonObsl::show_order(const Klienci& client)
{
    pole_zlec->set_value(order_.zlecenie);
    pole_z_dnia->set_value(ttoc(order_.time_rej));
    pole_klient->set_value(order_.klient);
    pole_klient_opis->set_value(client_name(client));
    lab_rabat->setText(u"Max.rabat: "_s + amount_text(client.rabat, 1));
    lab_kto->setText(ws_.user->name());
    pole_wart->set_value(order_.wartosc);
    pole_zalecenia->set_value(order_.zalecenia);
    // This caption is fixed, unlike that of the cash button, which depends on the amount due and
    // is set in `show_discount`.
    bt_karta->setText(u"&KARTA PŁATNICZA - pełna wpłata - kasa nr.%1"_s.arg(own_desk(*ws_.user)));
    // Typing is barred in both fields together, as either one would change the same discount. The
    // presets have their own test.
    set_editable(discount_.can_be_typed(), {pole_rabat, pole_rabat_zl});
}

// `typed` names the field to leave untouched; null rewrites both. The sum due and the cash caption
// are renewed in either case.
void KonObsl::show_discount(const DecimalField* typed)
{
    if (typed != pole_rabat)
        pole_rabat->set_value(discount_.percent());
    if (typed != pole_rabat_zl)
        pole_rabat_zl->set_value(discount_.amount());
    pole_wartosc->set_value(discount_.due());
    // With nothing to pay, the cash button becomes the way to register the order, so its caption
    // stops speaking of cash.
    bt_gotowka->setText(discount_.due() == 0 ? u"Do zapłaty 'zero' - zare&jestruj"_s
                                             : u"&GOTÓWKA - pełna wpłata - kasa nr.%1"_s.arg(own_desk(*ws_.user)));
    if (discount_.due() != 0)
        enable_endings();
}

void KonObsl::enable_endings()
{
    // A card payment or a hand-over makes no sense for 0, so the cash button remains as the
    // ending.
    set_enabled(discount_.due() != 0, {bt_karta, bt_kasa});
}

bool KonObsl::confirms(Ending ending)
{
    // A hand-over takes no payment here, so it has its own question and title.
    if (ending == Ending::hand_over)
        return ask(this, u"Na pewno? Wszystko się zgadza?"_s, u"GOTÓW DO PRZEKAZANIA ZLECENIA"_s);
    // Card is tested before the zero amount, so the question about paying nothing belongs to the
    // cash ending.
    const QString question = ending == Ending::card ? u"Na pewno? Wszystko się zgadza? Klient płaci kartą?"_s
                             : discount_.due() == 0 ? u"Na pewno? Wszystko się zgadza? Klient nic nie płaci?"_s
                                                    : u"Na pewno? Wszystko się zgadza? Klient płaci gotówką?"_s;
    return ask(this, question, u"GOTÓW DO ZAMKNIĘCIA ZLECENIA"_s);
}

void KonObsl::finish(Ending ending)
{
    show_discount(); // a hot key leaves the cursor in an amount that is not rounded yet
    // A "no" leaves the form open with its discount and notes intact.
    if (!confirms(ending))
        return;

    // Passes the order as it was shown together with the agreed figures. The percent and the sum
    // due both come from `discount_`, so they belong to the same state.
    const CloseResult result = close_order(ws_, {.shown = order_,
                                                 .ending = ending,
                                                 .rabat = discount_.percent(),
                                                 .due = discount_.due(),
                                                 .zalecenia = pole_zalecenia->value()});
    // The two refusals are handled first. Without a receipt there is nothing to print, and the
    // form closes without a message.
    if (result.outcome == CloseResult::Outcome::no_longer_open)
        refuse_without_order(this, order_.zlecenie);
    else if (result.outcome == CloseResult::Outcome::changed_meanwhile)
        warn(this,
             u"To zlecenie zmieniono na innym stanowisku, więc nie zostało zamknięte. Sprawdź je i zamknij ponownie."_s,
             refusal_title);
    else if (result.receipt)
        print_payment(this, ws_, *result.receipt, !ch_kp->isChecked());
    // Reached after a refusal as well: the snapshot is out of date by then, so the order has to be
    // opened again.
    accept();
}

} // namespace

void kon_obsl(QWidget* parent, Workstation& ws, int zlecenie)
{
    // 0 stands for no order chosen and is answered before the database is touched.
    if (zlecenie == 0)
        return warn(parent, u"Nie wybrano żadnego zlecenia..."_s, refusal_title);

    // Must come before the read below, so that the form and its discount start from the new value.
    revalue_order(ws, zlecenie);
    const std::optional<Zlecenia> order = find_open_order(ws.db, zlecenie);
    // The order may have been closed or removed from another workstation since the list was read.
    if (!order)
        return refuse_without_order(parent, zlecenie);
    // If the client's card is not found, a blank one is used, so the order can still be closed.
    KonObsl(parent, ws, *order, find_client(ws.db, order->klient).value_or(Klienci{})).run();
}

} // namespace hrb
