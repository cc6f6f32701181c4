/*
 * Runs the dialog for taking money into the till or paying it out, including sales made through
 * the panel, refunds of a series and surcharges on a sales document. Three things steer what is
 * shown and what is locked: the side, the form of payment and the series held for a refund. On
 * saving, the fields are gathered into one document that is checked, confirmed, stored and
 * printed, in that order. A refusal keeps the form open and moves the user to the place concerned.
 */
#include "cashdocs/ui/cash_operations_form.h"

#include "cashdocs/series.h"
#include "cashdocs/ui/cash_document_messages.h"
#include "cashdocs/ui/cash_document_print.h"
#include "cashdocs/ui/contractor_fields.h"
#include "cashdocs/ui/sale_panel.h"
#include "cashdocs/ui/series_list.h"
#include "cashdocs/ui/voucher_picker.h"
#include "cashdocs/ui/voucher_print.h"
#include "clients/client.h"
#include "common/lookups.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QCoreApplication>
#include <QScreen>

namespace hrb {

namespace {

// These are positions in the `rodzaj` group, so they must follow the order of its labels.
constexpr int option_kp = 0;
constexpr int option_kw = 1;
/// Room for the lines of a series, so that choosing a mode changes only the height.
constexpr int form_width = 940;

/// The voucher that a saved document has issued or named.
std::optional<VoucherPrint> voucher_to_print(Database& db, const CashDocument& document, const CashOutcome& saved)
{
    // A sold voucher is printed with its nominal value and discount, not with the sum taken for
    // it.
    if (const auto* sale = std::get_if<VoucherSale>(&document.purpose))
        return VoucherPrint{saved.issued, sale->kwota_nom, sale->rabat, sale->buyer.prezent};
    // The print carries the price of the whole package, even when only part of it is paid now.
    if (const auto* sale = std::get_if<SeriesSale>(&document.purpose))
        return VoucherPrint{saved.issued, sale->offer.price(), 0, sale->buyer.prezent};
    // Other documents that issued a voucher, as a refund does, print it for their own amount.
    if (saved.issued != voucher_number::none)
        return VoucherPrint{saved.issued, document.kwota};

    // Nothing new was issued here. `front` needs at least one cash row, so this may run only for a
    // document that was saved.
    const auto named = find_voucher(db, saved.cash_rows.front().numer_bonu);
    if (!named || !std::holds_alternative<PlainDocument>(document.purpose))
        return std::nullopt;
    return duplicate_of(*named);
}

class KasaKpw : public MalyForm {
public:
    KasaKpw(QWidget* parent, Workstation& ws, CashDocument opening);

private:
    [[nodiscard]] bool is_surcharge() const { return std::holds_alternative<Surcharge>(opening_.purpose); }
    [[nodiscard]] bool is_kp() const { return rodzaj->value() == option_kp; }
    [[nodiscard]] PaymentKind payment() const { return static_cast<PaymentKind>(gotkart->value()); }
    [[nodiscard]] Contractor acting_contractor() const;
    [[nodiscard]] CashDocument document() const;

    void lay_out();
    void fit_height();
    void show_side();
    void show_payment();
    void change_side();
    void change_payment();
    void toggle_refund();
    void show_refund(std::optional<Zaliczki> series);
    Decimal pick_voucher();
    void press_voucher_button();
    void save();
    void refuse(const CashDocument& document, const CashOutcome& outcome);
    void print(const CashDocument& document, const CashOutcome& saved);

    Workstation& ws_;
    // Kept unchanged while the user edits, as the till, a surcharge's purpose and the fallback
    // values are read back from it.
    const CashDocument opening_;
    // Holds a series only while its refund is being prepared; the amount, description and
    // contractor are locked meanwhile.
    std::optional<Zaliczki> refunded_;

    RadioGroup* rodzaj = radio_group("rodzaj", {u"KP kasa przyjmie"_s, u"KW kasa wyda"_s});
    QCheckBox* ch_ser = check_box("ch_ser", u"zwrot za serię zabiegów"_s);
    QLabel* lab_kpw = big_label("lab_kpw");
    IntegerField* pole_kasa = read_only(integer_field("pole_kasa", 2));
    DecimalField* pole_kwota = bold(decimal_field("pole_kwota", 11, 2), 16);
    ContractorFields contractor{this, ws_};
    TextField* pole_opis = text_field("pole_opis", width_of(&OperKas::opis));
    // Must stay declared below the amount, description and contractor, which it receives: members
    // are initialised in the order of declaration.
    SalePanel* sale = new SalePanel(ws_, {pole_kwota, pole_opis, contractor}, [this] { fit_height(); });
    // In the order of `PaymentKind`.
    RadioGroup* gotkart = radio_group(
        "gotkart", {u"Gotówka"_s, u"Karta płatnicza"_s, u"bon upominkowy"_s, u"kredyt typu:"_s, u"Gratis"_s});
    IntegerField* pole_nrb = integer_field("pole_nrb", 10, {.blank_zero = true});
    QPushButton* bt_bon = with_tip(button("bt_bon", u"?"_s), u"Wybierz bon z listy"_s);
    QLabel* lab_max = label("lab_max", u"..."_s);
    QCheckBox* ch_dr = check_box("ch_dr", u"pomiń wydruk"_s, true);
    QPushButton* comm_zap2 = primary_button("comm_zap2", {});
    QPushButton* comm_esc = button("comm_esc", u"Rezygnacja"_s);
};

KasaKpw::KasaKpw(QWidget* parent, Workstation& ws, CashDocument opening)
    : MalyForm(parent, "kasa_kpw", u"Operacje kasowe"_s), ws_(ws), opening_(std::move(opening))
{
    lay_out();
    rodzaj->set_value(opening_.strona == cash_side::in ? option_kp : option_kw);
    pole_kasa->set_value(opening_.kasa);
    pole_kwota->set_value(opening_.kwota);
    contractor.set_value(opening_.contractor);
    pole_opis->set_value(opening_.opis);
    pole_nrb->set_value(opening_.numer_bonu);
    // Only a user with the manager's right can choose gratis.
    gotkart->option(static_cast<int>(PaymentKind::gratis))->setEnabled(ws.user->has(Right::manager));
    show_side();
    show_payment();
    // The height is measured after `show_side` has hidden what the opening side does not use.
    resize(form_width, sizeHint().height());
    pole_kwota->setFocus();

    // The handlers are attached after the opening values are in, so filling the form cannot run
    // them and wipe those values.
    on_edit(rodzaj, [this] { change_side(); });
    on_edit(gotkart, [this] { change_payment(); });
    on_click(ch_ser, [this] { toggle_refund(); });
    // The maximum shown belongs to the voucher that was picked, so it goes once another number is
    // typed.
    on_edit(pole_nrb, [this] { lab_max->clear(); });
    // The list stays shut while the number is locked, or a payment of another kind could be given
    // a voucher.
    on_double_click(pole_nrb, u"wybór bonu z listy"_s, [this] {
        if (!pole_nrb->isReadOnly())
            pick_voucher();
    });
    on_click(bt_bon, [this] { press_voucher_button(); });
    on_click(comm_zap2, [this] { save(); });
    on_click(comm_esc, [this] { reject(); });
}

/// A change of the payment kind empties the contractor. Unless another is named, it is the client being served.
Contractor KasaKpw::acting_contractor() const
{
    Contractor typed = contractor.value();
    // A kind other than client, a code or a name is enough to count as naming someone.
    if (typed.typ_ktr != party_kind::client || typed.kod != 0 || !is_blank(typed.nazwa))
        return typed;
    if (is_surcharge())
        return opening_.contractor;
    return {.kod = sale->client().kod, .nazwa = client_name(sale->client())};
}

// A surcharge keeps its purpose whatever else is set, and a held series comes before anything
// entered in the sale panel.
CashDocument KasaKpw::document() const
{
    return {.kasa = opening_.kasa,
            .strona = is_kp() ? cash_side::in : cash_side::out,
            .kwota = pole_kwota->value(),
            .contractor = acting_contractor(),
            .opis = pole_opis->value(),
            .payment = payment(),
            .numer_bonu = pole_nrb->value(),
            .platnik = contractor.platnik(),
            .purpose = is_surcharge() ? opening_.purpose
                       : refunded_    ? SeriesRefund{*refunded_}
                                      : sale->purpose()};
}

// The sale panel and the refund box are placed for every mode; `show_side` merely hides them.
void KasaKpw::lay_out()
{
    const ContractorFields& c = contractor;
    Column{
        Row{heading({}, u"Rodzaj operacji"_s), Gap{}, rodzaj, stretch, label("lab_kasa", u"Kasa"_s), pole_kasa, Gap{},
            lab_kpw},
        sale,
        Group{{},
              Form{{u"Kwota"_s, Row{pole_kwota, u"zł"_s, Gap{}, sale->lab_rab, sale->pole_rab, stretch}},
                   {c.lab_kto, Row{c.bt_typ, c.pole_kontr, c.bts_o, c.pole_kontrahent, ch_ser}},
                   {u"Opis zdarzenia"_s, pole_opis},
                   {u"Rodz.płatności"_s, gotkart},
                   {{}, Row{u"Numer bonu"_s, pole_nrb, bt_bon, Grow{lab_max}, u"Płatnik"_s, c.pole_plt, c.bt_plt}}}},
        stretch,
        Row{stretch, ch_dr, Gap{}, comm_zap2, comm_esc},
    }
        .attach_to(this);
}

void KasaKpw::fit_height()
{
    // The layouts learn of what was shown or hidden only through their posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Only the height follows the contents. The form is centred again, as it would otherwise grow
    // downwards from its old place.
    QRect place(0, 0, width(), sizeHint().height());
    place.moveCenter(screen()->availableGeometry().center());
    setGeometry(place);
}

/// A surcharge is about its document alone: it sells and refunds nothing.
void KasaKpw::show_side()
{
    lab_kpw->setText(is_kp() ? u"KP"_s : u"KW"_s);
    set_text_colour(lab_kpw, is_kp() ? colours::success : colours::danger);
    comm_zap2->setText(u"Zapisz i wydrukuj "_s + lab_kpw->text());
    set_visible(is_kp() && !is_surcharge(), {sale});
    set_visible(!is_kp() && !is_surcharge(), {ch_ser});
}

void KasaKpw::show_payment()
{
    // A refund's voucher is a new one.
    const bool needs_number = payment() == PaymentKind::voucher && !refunded_;
    set_editable(needs_number, {pole_nrb});
    // On a surcharge the button stays enabled for every form of payment, and
    // `press_voucher_button` explains when it does not apply.
    bt_bon->setEnabled(needs_number || is_surcharge());
    // A payer is chosen only for credit, and a refund is not paid on credit.
    contractor.bt_plt->setEnabled(payment() == PaymentKind::credit && !refunded_);
    sale->set_paid_by_voucher(payment() == PaymentKind::voucher);
}

void KasaKpw::change_side()
{
    // A refund belongs to the side that pays out. Without one the call is skipped, because
    // `show_refund` would also empty the amount and description.
    if (refunded_)
        show_refund({});
    contractor.set_editable(true);
    show_side();
    sale->reset();
}

void KasaKpw::change_payment()
{
    const bool in_money = payment() == PaymentKind::cash || payment() == PaymentKind::card;
    // Going back to cash or card restores the voucher number the form was opened with; the other
    // forms of payment start without one.
    pole_nrb->set_value(in_money ? opening_.numer_bonu : voucher_number::none);
    lab_max->clear();
    // Credit is owed by a payer, while the rest concern a client. During a refund the contractor
    // stays as chosen, since the series is that client's.
    if (!in_money && !refunded_)
        contractor.set_kind(payment() == PaymentKind::credit ? party_kind::payer : party_kind::client);
    show_payment();
}

void KasaKpw::toggle_refund()
{
    // Read the tick first: the next line unticks the box.
    const bool wanted = ch_ser->isChecked();
    // Starts from no refund, so a missing client or a list closed without a choice leaves the box
    // unticked and the fields open.
    show_refund({});
    if (!wanted)
        return;

    const Contractor client = contractor.value();
    // The list is drawn up by client code, so a name alone or a contractor of another kind is not
    // enough.
    if (client.kod == 0 || client.typ_ktr != party_kind::client)
        return tell(this, u"Najpierw wskaż kontrahenta..."_s, u"Hm..."_s);
    if (auto series = old_ser(this, ws_, client.kod, SeriesMode::refund)) {
        // A typed code brings no name, and the field is about to be locked.
        if (is_blank(client.nazwa))
            contractor.pole_kontrahent->set_value(opis_kli(ws_.db, client.kod));
        gotkart->set_value(static_cast<int>(PaymentKind::voucher));
        show_refund(std::move(series));
        // Comes last on purpose: with the series already held, it clears the voucher number but
        // does not empty the contractor.
        change_payment();
    }
}

// Sets the held series, the tick, the texts and the locks together, so they cannot disagree. An
// empty argument ends the refund and unlocks the fields.
void KasaKpw::show_refund(std::optional<Zaliczki> series)
{
    refunded_ = std::move(series);
    ch_ser->setChecked(refunded_.has_value());
    // The amount is fixed at what is left, since `refund_series` turns down any other sum.
    pole_kwota->set_value(refunded_ ? value_left(*refunded_) : 0);
    pole_opis->set_value(refunded_ ? refund_text(*refunded_) : QString());
    set_editable(!refunded_, {pole_kwota, pole_opis});
    contractor.set_editable(!refunded_);
    show_payment();
}

/// Returns what is left on the picked voucher.
Decimal KasaKpw::pick_voucher()
{
    // With nothing picked, a blank row stands in, and its number replaces the one in the field.
    const Zaliczki voucher = pok_bon(this, ws_, acting_contractor().kod).value_or(Zaliczki{});
    const Decimal available = paid_rest(voucher);
    pole_nrb->set_value(voucher.numer_bonu);
    lab_max->setText(available != 0 ? u"Maks.kwota: %1 zł"_s.arg(amount_text(available)) : QString());
    return available;
}

void KasaKpw::press_voucher_button()
{
    if (payment() != PaymentKind::voucher)
        return warn(this, u"Opcja dostępna tylko dla płatności bonem..."_s, u"Nic z tego..."_s, 4);
    const Decimal available = pick_voucher();
    if (is_surcharge() && is_kp())
        pole_kwota->set_value(std::min(opening_.kwota, available));
}

void KasaKpw::save()
{
    // The fields are read once, so the check, the question, the saving and the print all work on
    // the same document.
    const CashDocument typed = document();
    // Checking before asking spares the user from confirming a document that would be refused at
    // once.
    if (const CashRefusal refusal = check_cash_document(ws_.db, typed); refusal != CashRefusal::none)
        return refuse(typed, {refusal});
    if (!confirm_document(this, typed))
        return;

    const CashOutcome outcome = save_cash_document(ws_, typed);
    // Saving can still refuse after a good check, for instance when another desk has changed the
    // series in the meantime.
    if (outcome.refusal != CashRefusal::none)
        return refuse(typed, outcome);
    print(typed, outcome);
    accept();
}

void KasaKpw::refuse(const CashDocument& document, const CashOutcome& outcome)
{
    tell_refusal(this, document, outcome);
    using enum CashRefusal;
    switch (outcome.refusal) {
    case no_amount:
    case amount_above_price:
        return pole_kwota->setFocus();
    case no_contractor:
        return contractor.pole_kontrahent->setFocus();
    case no_text:
        return pole_opis->setFocus();
    case paying_voucher:
        return pole_nrb->setFocus();
    case series_changed:
        // The held copy is out of date, so the refund is dropped and the series has to be picked
        // again.
        return show_refund({});
    default:
        // The remaining refusals concern the sale, and the panel finds the place for them.
        return sale->point_at(outcome.refusal);
    }
}

/// A failed print must not keep the form open, or the document would be saved twice.
void KasaKpw::print(const CashDocument& document, const CashOutcome& saved)
{
    sale->show_number(saved.issued);
    // The tick leaves out the cash documents only; a voucher is printed regardless. Each row is
    // guarded by itself, so one failure does not stop the next.
    if (!ch_dr->isChecked())
        for (const OperKas& row : saved.cash_rows)
            guarded(this, [&] { drk_kpw(this, ws_, row); });
    // Finding the voucher reads the database, so it is guarded together with the printing.
    guarded(this, [&] {
        if (const auto voucher = voucher_to_print(ws_.db, document, saved))
            bon_dr(this, ws_, *voucher);
    });
}

} // namespace

// Opens as a payout with nothing filled in; the user may still switch it to a receipt of money.
bool rob_kpkw(QWidget* parent, Workstation& ws, int kasa)
{
    return KasaKpw(parent, ws, {.kasa = kasa, .strona = cash_side::out}).run();
}

// The form recognises a surcharge by the purpose in the document it is opened with, and then hides
// the sale panel and the refund box.
bool rob_kpkw(QWidget* parent, Workstation& ws, int kasa, const Faktury& document)
{
    return KasaKpw(parent, ws, surcharge_for(ws.db, kasa, document)).run();
}

} // namespace hrb
