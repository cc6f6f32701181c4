/*
 * Runs the dialog for one booking. pok_graf1() reads the row, and PokGraf1 keeps its own copy,
 * fills the fields from it and from the client's card, and sends changes off by record number. The
 * outcome of a change passes through went_through(), where a refusal is explained and closes the
 * card. On success finish() closes it as well, while the marks and VIP boxes leave it open and
 * update what they show. A correction takes two steps: begin_correction() unlocks the fields,
 * save_correction() checks and writes them.
 */
#include "schedule/ui/booking_card.h"

#include "clients/client.h"
#include "clients/ui/balance_panel.h"
#include "orders/ui/order_sheet.h"
#include "schedule/booking_changes.h"
#include "schedule/bookings.h"
#include "schedule/ui/booking_controls.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class PokGraf1 : public MalyForm {
public:
    // The base is initialised first, so the title takes its date from `booking` before booking_
    // moves the contents away.
    PokGraf1(QWidget* parent, Workstation& ws, Schedul booking)
        : MalyForm(parent, "pok_graf1", dtoc(booking.data)), ws_(ws), booking_(std::move(booking))
    {
        // The order counts: both show functions must have filled the fields before entry() copies
        // them into opened_, which save_correction() later passes on beside the edited values.
        lay_out();
        connect_controls();
        show_booking();
        show_client();
        offer_cancellation();
        opened_ = entry();
        bt_end->setFocus();
    }

private:
    void lay_out()
    {
        // The visit's text takes five lines at most; the room to spare goes to the remarks, where the notes gather.
        pole_zakres->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const Form visit{
            {u"Klient:"_s, Row{pole_kod, Grow{pole_opis}, lab_vip}},
            {u"Telefon:"_s, Row{pole_tel, u"Komórka:"_s, pole_kom}},
            {u"Data, godzina:"_s, Row{pole_data, pole_godzina, lab_blad, stretch}},
            {u"Czas trwania:"_s, Row{pole_czas, u"minut"_s, Gap{}, u"Zakończenie:"_s, pole_zak, stretch}},
            {u"Zakres zabiegu:"_s, pole_zakres},
            {u"Uwagi:"_s, Grow{pole_uwagi}},
            {{}, Row{bt_kor, bt_zap, stretch}},
        };
        Column{
            Row{Grow{visit}, Gap{4}, Column{status_group(), marks_group(), Group{u"Rozliczenia (zł)"_s, balances_}}},
            Row{Group{{}, Row{ch_rez, ch_brak, bt_del}}, stretch},
            separator,
            Row{bt_potw, bt_new, stretch, bt_end},
        }
            .attach_to(this);
        set_text_colour(lab_blad, colours::danger);
        set_text_colour(lab_znak, colours::danger);
        lab_znak->setMinimumWidth(lab_znak->fontMetrics().horizontalAdvance(mark_letters));
    }

    Item status_group()
    {
        Form statuses;
        for (int status = 0; status < colour_statuses; ++status) {
            QPushButton* square = status_square(u"bt_%1"_s.arg(status), status);
            QLabel* caption = label(u"lab_%1"_s.arg(status), u"%1 - "_s.arg(status) + ws_.schedule.grf_c[status]);
            set_font(caption, 0, status == colour_status(booking_));
            // The status is written while the argument is evaluated, and finish() then judges the
            // outcome. `status` is captured by value, as the loop is long over when a click comes.
            const Action choose = [=, this] { finish(set_colour_status(ws_, booking_.recno, status)); };
            on_click(square, choose);
            on_click(caption, choose);
            statuses.add({square, Gap{2}, caption});
        }
        lab_typ->setAlignment(Qt::AlignCenter);
        lab_typ->setFixedSize(40, 40);
        return Group{u"Stan wizyty"_s, Row{statuses.spacing(3), stretch, Column{lab_typ, stretch}}};
    }

    Item marks_group()
    {
        Row marks;
        for (const QChar letter : mark_letters) {
            QPushButton* mark = mark_button(letter);
            on_click(mark, [=, this] { change_mark(letter); });
            marks.add(mark);
        }
        return Group{u"Oznaczenia"_s, Row{marks.spacing(3), lab_znak, stretch, vip_.ch_vip, vip_.ch_lewus}};
    }

    void connect_controls()
    {
        // The delete button needs a reason ticked, so cancel() can take an unticked ch_brak to
        // mean that ch_rez is ticked.
        tick_at_most_one({ch_rez, ch_brak},
                         [this] { bt_del->setEnabled(ch_rez->isChecked() || ch_brak->isChecked()); });
        // The boxes must already exclude each other when change_vip() reads them, since
        // VipBoxes::value() reports VIP if both are ticked.
        for (QCheckBox* box : {vip_.ch_vip, vip_.ch_lewus})
            on_click(box, [this] { change_vip(); });
        on_click(bt_del, [this] { cancel(); });
        on_click(bt_potw, [this] { finish(confirm_booking(ws_, booking_.recno, !is_confirmed(booking_))); });
        on_click(bt_kor, [this] { begin_correction(); });
        on_click(bt_zap, [this] { save_correction(); });
        on_key(pole_zakres, Qt::Key_Return, [this] { (bt_zap->isEnabled() ? bt_zap : bt_kor)->setFocus(); });
        on_click(bt_new, [this] { open_order(); });
        on_click(bt_end, [this] { reject(); });
    }

    void show_booking()
    {
        pole_kod->set_value(booking_.klient);
        pole_opis->set_value(booking_.kln_opis);
        pole_data->set_value(booking_.data);
        pole_godzina->set_value(booking_.godzina);
        pole_czas->set_value(booking_.czas);
        pole_zak->set_value(end_hour(booking_));
        pole_zakres->set_value(booking_.opis);
        pole_uwagi->set_value(remarks());
        lab_znak->setText(booking_.znak);
        lab_typ->setText(booking_.typ);
        set_colour(lab_typ, QColor(status_rgb(colour_status(booking_))));
        vip_.set_value(booking_.vip);
        bt_potw->setText(is_confirmed(booking_) ? u"Usuń &potwierdzenie"_s : u"&Potwierdź wizytę"_s);
        bt_new->setEnabled(booking_.zlecenie == 0);
        bt_zap->setEnabled(false);
    }

    void show_client()
    {
        // A client number of 0 means that there is no card to look for. That case and a card that
        // is not found both end in a default Klienci and has_card_ false, which keeps the phone
        // fields locked in begin_correction().
        const std::optional<Klienci> card = booking_.klient == 0 ? std::nullopt : find_client(ws_.db, booking_.klient);
        const Klienci client = card.value_or(Klienci{});
        has_card_ = card.has_value();
        pole_tel->set_value(client.telefon);
        pole_kom->set_value(client.komorka);
        show_client_mark(client.vip);
        balances_->show_client(booking_.klient);
    }

    void show_client_mark(int vip)
    {
        lab_vip->setText(vip == vip_mark::vip ? u"VIP"_s : vip == vip_mark::troublesome ? u"@"_s : QString());
    }

    void offer_cancellation()
    {
        // A booking with an order offers neither reason, and as bt_del waits for a tick it stays
        // disabled too. A no-show must also pass may_be_no_show() at the present moment.
        const bool has_order = booking_.zlecenie != 0;
        ch_rez->setEnabled(!has_order);
        ch_brak->setEnabled(!has_order && may_be_no_show(booking_, ws_.clock.now()));
        bt_del->setEnabled(false);
        if (!has_order)
            ch_rez->setText(is_due(booking_, ws_.clock.today()) ? u"&rezygnacja w dniu wizyty !!!"_s
                                                                : u"&rezygnacja z wyprzedzeniem"_s);
    }

    [[nodiscard]] BookingEntry entry() const
    {
        return {.data = pole_data->value(),
                .godzina = pole_godzina->value(),
                .czas = pole_czas->int_value(),
                .opis = pole_zakres->value(),
                .telefon = pole_tel->value(),
                .komorka = pole_kom->value()};
    }

    // Composes the text without storing it: booking_.uwagi and added_notes_ stay apart, so calling
    // this again does not add the notes twice.
    [[nodiscard]] QString remarks() const { return corrected_remarks(booking_.uwagi, added_notes_).trimmed(); }

    /// A refusal closes the card, as it no longer shows the booking as it is.
    bool went_through(BookingChange outcome)
    {
        if (outcome == BookingChange::done)
            return true;
        warn_of(this, outcome);
        reject();
        return false;
    }

    void finish(BookingChange outcome)
    {
        if (went_through(outcome))
            accept();
    }

    void change_mark(QChar letter)
    {
        // The stored letters are read back, not worked out here. If the row cannot be found, the
        // label falls back on the letters from when the card was opened.
        if (went_through(toggle_mark(ws_, booking_.recno, letter)))
            lab_znak->setText(ws_.db.at<Schedul>(booking_.recno).value_or(booking_).znak);
    }

    void change_vip()
    {
        // The click has already altered the boxes, so the wanted value is read before the old one
        // is put back. Going from standard to VIP, the boxes show standard during the write and
        // VIP again once it has succeeded.
        const int vip = vip_.value();
        vip_.set_value(booking_.vip); // should the write fail
        if (!went_through(set_booking_vip(ws_, booking_.recno, vip)))
            return;
        booking_.vip = vip;
        vip_.set_value(vip);
        if (vip != vip_mark::standard)
            show_client_mark(vip);
    }

    void cancel()
    {
        if (ask(this, u"Czy na pewno chcesz usunąć ten zapis?"_s, u"Chcę się upewnić..."_s))
            finish(cancel_booking(ws_, booking_.recno, ch_brak->isChecked()));
    }

    void begin_correction()
    {
        // The note is made from entry() as it stands at the click, so this must come before the
        // fields open. It waits in added_notes_; nothing is written to the booking at this point.
        added_notes_ += history_note(ws_, entry());
        pole_uwagi->set_value(remarks());
        set_editable(true, {pole_data, pole_godzina, pole_czas, pole_zakres});
        // The phone numbers shown come from the client's card, so without one these fields stay
        // locked.
        set_editable(has_card_, {pole_tel, pole_kom});
        bt_zap->setEnabled(true);
        pole_zakres->setFocus();
        pole_zakres->moveCursor(QTextCursor::End);
    }

    void save_correction()
    {
        // One snapshot is checked and then saved. A fault leaves the card open with what was
        // typed; if both date and hour are wrong, the date is named first and the hour on the next
        // try.
        const BookingEntry edited = entry();
        if (!edited.data.isValid())
            point_out(pole_data, u"błędna data"_s);
        else if (!is_correctable_hour(edited.godzina))
            point_out(pole_godzina, u"błędna godzina (do 22:00)"_s);
        else
            finish(correct_booking(ws_, booking_.recno, {opened_, edited, added_notes_}));
    }

    void point_out(EntryField* field, const QString& fault)
    {
        lab_blad->setText(fault);
        field->setFocus();
    }

    void open_order()
    {
        // Takes the fields and remarks as they stand, including a correction not yet saved. The
        // sheet is printed once the order has gone through, and before accept(), as the card is
        // its parent.
        const OpenedOrder opened = open_order_for(ws_, booking_.recno, entry(), remarks());
        if (!went_through(opened.outcome))
            return;
        print_order_sheet(this, ws_, opened.order);
        accept();
    }

    Workstation& ws_;
    Schedul booking_;
    BookingEntry opened_;
    QString added_notes_;
    bool has_card_ = false;

    IntegerField* pole_kod = read_only(integer_field("pole_kod", 6));
    TextField* pole_opis = bold(read_only(text_field("pole_opis", 40)));
    QLabel* lab_vip = bold(label("lab_vip"), 16);
    TextField* pole_tel = read_only(text_field("pole_tel", field_of(&Klienci::telefon).width));
    TextField* pole_kom = read_only(text_field("pole_kom", field_of(&Klienci::komorka).width));
    DateField* pole_data = read_only(date_field("pole_data"));
    HourField* pole_godzina = bold(read_only(hour_field("pole_godzina")));
    QLabel* lab_blad = label("lab_blad");
    IntegerField* pole_czas = read_only(integer_field("pole_czas", 6));
    HourField* pole_zak = read_only(hour_field("pole_zak"));
    Memo* pole_zakres = read_only(memo("pole_zakres", 5, 250));
    Memo* pole_uwagi = read_only(memo("pole_uwagi", 8));
    QPushButton* bt_kor = button("bt_kor", u"S&koryguj"_s);
    QPushButton* bt_zap = button("bt_zap", u"Zapi&sz"_s);

    QLabel* lab_typ = bold(label("lab_typ"), 18);
    QLabel* lab_znak = bold(label("lab_znak"), 16);
    VipBoxes vip_{u"podejrzany"_s};
    // Needs ws_, which must stay declared above: members are initialised in the order of their
    // declaration.
    BalancePanel* balances_ = new BalancePanel(ws_, Qt::Vertical, {});

    QCheckBox* ch_rez = check_box("ch_rez", u"rezygnacja (powiadomienie)"_s);
    QCheckBox* ch_brak = check_box("ch_brak", u"klient &nie przyszedł"_s);
    QPushButton* bt_del = danger_button("bt_del", u"&Usuń zapis"_s);
    QPushButton* bt_potw = button("bt_potw", {});
    QPushButton* bt_new = primary_button("bt_new", u"O&twórz zlecenie"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

void pok_graf1(QWidget* parent, Workstation& ws, Recno booking)
{
    // The row is read anew, as what the caller shows may be older than the database. The card is a
    // temporary that lives until run() returns.
    if (const std::optional<Schedul> row = ws.db.at<Schedul>(booking))
        PokGraf1(parent, ws, *row).run();
    else
        warn_of(parent, BookingChange::gone);
}

} // namespace hrb
