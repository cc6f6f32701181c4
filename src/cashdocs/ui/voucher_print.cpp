/*
 * Asks for the texts and the expiry date of a gift voucher, stores them and prints the card. The
 * values from the caller fill the window; print() checks the date, stores the texts and hands the
 * rows it gets back to bon_drk(), which builds the report. A duplicate takes the same path but
 * starts from the stored texts and date. Several rows may share one voucher number, and the first
 * of them supplies what is common to the card.
 */
#include "cashdocs/ui/voucher_print.h"

#include "cashdocs/voucher_care.h"
#include "printing/print_report.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

// The values from 0 up are the positions of the choices in opc_termin, so both have to be changed
// together; -1 selects none of them.
enum Expiry { not_offered = -1, unlimited, three_months, six_months };

QString invitation(const Workstation& ws)
{
    return ws.installation.line_adr1.trimmed() + u" ma zaszczyt zaprosić Panią: "_s;
}

/// What the holder is invited for: a series' treatments, or any.
QString treatments_text(const std::vector<Zaliczki>& rows)
{
    // Only rows with a positive count are series: ilosc 5 of "masaż" becomes the line "5 x masaż",
    // and a row with 0 is passed over. If no row is left, the voucher is good for any treatment.
    QStringList series;
    for (const Zaliczki& row : rows)
        if (row.ilosc > 0)
            series << u"%1 x %2"_s.arg(row.ilosc).arg(row.nazwa);
    return series.isEmpty() ? u"na dowolne zabiegi"_s : u"na zabiegi:\n"_s + series.join(u'\n');
}

/// It may be a present, so it shows neither the price paid nor the discount.
Report bon_drk(const Workstation& ws, const VoucherPrint& print, const std::vector<Zaliczki>& rows)
{
    // There must be at least one row; print() sees to that before it calls this.
    const Zaliczki& voucher = rows.front();
    Report card;
    // Blank texts add no paragraph, so an unused comment or note leaves no empty line on the card.
    const auto line = [&card](const QString& text, TextStyle style = TextStyle::normal) {
        if (!is_blank(text))
            card.paragraph(text.trimmed(), style, ReportAlign::centre);
    };
    card.space(6);
    line(invitation(ws));
    // Without a name the card gets forty dots, where it can be written by hand.
    line(is_blank(voucher.opis_kto) ? QString(40, u'.') : voucher.opis_kto, TextStyle::banner);
    line(treatments_text(rows));
    card.space();
    // The value comes from the caller and not from the stored rows, as duplicate_of() has already
    // chosen between the two amounts.
    line(u"o wartości %1 zł"_s.arg(amount_text(print.value)), TextStyle::banner);
    card.space();
    line(voucher.opis_co);
    line(voucher.info);
    card.space();
    line(u"Bon numer: "_s + voucher_number_text(voucher.numer_bonu), TextStyle::bold);
    // A voucher without an expiry date says nothing about validity, just as the unlimited choice
    // announces.
    if (voucher.termin.isValid())
        line(u"Ważny do dnia "_s + dtoc(voucher.termin), TextStyle::bold);
    line(join_filled({u"Wystawiony dnia "_s + dtoc(voucher.data),
                      voucher.okaziciel == flag::yes ? u"na okaziciela"_s : QString()},
                     u", "),
         TextStyle::small_print);
    card.signatures({u"pieczęć i podpis"_s});

    // The date in the subtitle is the day of the reprint; the day of issue stays in the small
    // print.
    return Report(u"bon_drk"_s, u"Bon upominkowy"_s)
        .subtitle(print.duplicate ? u"DUPLIKAT z dnia "_s + dtoc(ws.clock.today()) : QString())
        .frame(card);
}

class BonDr : public MalyForm {
public:
    BonDr(QWidget* parent, Workstation& ws, const VoucherPrint& voucher);

private:
    [[nodiscard]] QDate expiry_of(int option) const;
    void lay_out();
    void show_stored_texts();
    void print();

    // Has to stand above the radio group and the date field, whose initialisers call expiry_of()
    // and so read the clock through it.
    Workstation& ws_;
    VoucherPrint voucher_;

    TextField* pole_numer = bold(read_only(text_field("pole_numer", 12)));
    TextField* pole_kwota = bold(read_only(text_field("pole_kwota", 12)));
    QLabel* lab_rabat = label("lab_rabat");
    TextField* pole_kto = text_field("pole_kto", 50);
    Memo* pole_co = memo("pole_co");
    TextField* pole_info = text_field("pole_info", 50);
    QCheckBox* ch_pr = check_box("ch_pr", u"to jest prezent"_s, voucher_.prezent);
    RadioGroup* opc_termin = radio_group("opc_termin",
                                         {u"bez ograniczeń - nie drukuj daty ważności"_s,
                                          u"3 miesiące tj. do dnia: "_s + dtoc(expiry_of(three_months)),
                                          u"6 miesiący tj. do dnia: "_s + dtoc(expiry_of(six_months))},
                                         Qt::Vertical);
    DateField* pole_termin = date_field("pole_termin", expiry_of(three_months));
    QPushButton* bt_druk = primary_button("bt_druk", u"Drukuj"_s);
    QPushButton* bt_esc = button("bt_esc", u"Bez wydruku"_s);
};

BonDr::BonDr(QWidget* parent, Workstation& ws, const VoucherPrint& voucher)
    : MalyForm(parent, "bon_dr", u"Bon upominkowy"_s), ws_(ws), voucher_(voucher)
{
    lay_out();
    pole_numer->set_value(voucher_number_text(voucher.numer_bonu));
    pole_kwota->set_value(amount_text(voucher.value));
    if (voucher.rabat != 0)
        lab_rabat->setText(u"bon z rabatem: "_s + amount_text(voucher.rabat) + u'%');
    // Others than managers can set the date only through the three choices.
    set_editable(ws.user->has(Right::manager), {pole_termin});
    // A duplicate keeps the date it was issued with, so no choice is selected and the group is
    // disabled.
    opc_termin->set_value(voucher.duplicate ? not_offered : three_months);
    opc_termin->setEnabled(!voucher.duplicate);
    if (voucher.duplicate)
        show_stored_texts();

    // Connected after the starting values are set, so that setting them cannot replace the stored
    // date of a duplicate.
    on_edit(opc_termin, [this] { pole_termin->set_value(expiry_of(opc_termin->value())); });
    on_click(bt_druk, [this] { print(); });
    on_click(bt_esc, [this] { reject(); });
    set_default_button(bt_druk);
    pole_kto->setFocus();
}

QDate BonDr::expiry_of(int option) const
{
    // A null date stands for unlimited. Every other option except three_months counts as six
    // months, which is harmless for not_offered because the group is disabled then.
    return option == unlimited ? QDate() : expiry_after(ws_.clock.today(), option == three_months ? 3 : 6);
}

void BonDr::lay_out()
{
    pole_kwota->setAlignment(Qt::AlignRight);
    Column{
        Row{u"Nr.bonu"_s, pole_numer, Gap{}, u"Wartość"_s, pole_kwota, u"zł"_s, Gap{}, lab_rabat, stretch},
        separator,
        paragraph("lab_zapr", invitation(ws_)),
        pole_kto,
        u"Komentarz"_s,
        pole_co,
        u"Informacje dodatkowe"_s,
        pole_info,
        ch_pr,
        Group{u"Termin ważności"_s, Column{opc_termin, Row{u"Ważny do dnia"_s, pole_termin, stretch}}},
        Row{stretch, bt_druk, bt_esc},
    }
        .attach_to(this);
}

void BonDr::show_stored_texts()
{
    const std::vector<Zaliczki> rows = prepayments_numbered(ws_.db, voucher_.numer_bonu);
    // If the number is not found, a blank record empties the fields.
    const Zaliczki stored = rows.empty() ? Zaliczki{} : rows.front();
    pole_termin->set_value(stored.termin);
    pole_kto->set_value(stored.opis_kto);
    pole_co->set_value(stored.opis_co);
    pole_info->set_value(stored.info);
}

void BonDr::print()
{
    const QString no_way = u"Nic z tego..."_s;
    if (!check_fields({pole_termin}))
        return;
    // An empty date is accepted only together with the unlimited choice. Clearing the field while
    // "3 months" is selected brings this warning, and the window stays open.
    if (pole_termin->is_empty() && opc_termin->value() != unlimited)
        return warn(this, u"Musisz określić termin ważności bonu..."_s, no_way, 4);

    // The card is built from the rows returned here, so storing has to come before printing. This
    // holds for a duplicate too: texts changed in the window are stored.
    const std::vector<Zaliczki> rows = store_voucher_texts(
        ws_.db, voucher_.numer_bonu,
        {pole_kto->value(), pole_co->value(), pole_info->value(), pole_termin->value(), ch_pr->isChecked()});
    if (voucher_.numer_bonu == voucher_number::none)
        warn(this, u"Nie znalazłem bonu do drukowania..."_s, no_way, 4);
    else if (rows.empty())
        warn(this, u"Nie znalazłem wskazanego bonu..."_s, no_way, 4);
    else
        print_report(this, ws_, bon_drk(ws_, voucher_, rows));
    // Reached after the two warnings above as well, since a voucher that was not found cannot be
    // put right in this window.
    accept();
}

} // namespace

VoucherPrint duplicate_of(const Zaliczki& voucher)
{
    // A discounted voucher shows its nominal value: with rabat 20, kwota 80 and kwota_nom 100 the
    // card says 100. Without a discount kwota is taken. The discount goes along for the window's
    // label, not for the card.
    return {.numer_bonu = voucher.numer_bonu,
            .value = voucher.rabat > 0 ? voucher.kwota_nom : voucher.kwota,
            .rabat = voucher.rabat,
            .prezent = voucher.prezent == flag::yes,
            .duplicate = true};
}

void bon_dr(QWidget* parent, Workstation& ws, const VoucherPrint& voucher)
{
    // The result of run() is ignored, so the caller does not learn whether anything was printed.
    BonDr(parent, ws, voucher).run();
}

} // namespace hrb
