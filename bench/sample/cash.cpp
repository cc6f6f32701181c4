/*
 * Turns closed orders into receipts and payments into cash desk entries. receipt_for prepares the
 * Faktury row, a caller sets the form of payment and stores it, and book_payment then writes an
 * OperKas row for each part paid. The receipt must be stored first, because the payment refers to
 * its recno. book_cash is the common last step and keeps salon.cash_in_desk in line with the cash
 * rows, and the opening balance and bank deposit are taken from that sum.
 */
#include "data/counters.h"
#include "sample/salon.h"

namespace hrb::sample {

namespace {

constexpr int front_desk = 1;
constexpr int change_kept = 500;
const QString for_order = u"Z"_s;

// Draws a receipt number on each call but stores nothing. The caller still has to set platnosc and
// append the row.
Faktury receipt_for(Salon& salon, const Visit& visit, Decimal before_discount)
{
    const Klienci& client = salon.client(visit.client);
    Faktury receipt = sales_document(salon, client.kod, visit.order.wartosc);
    receipt.faktura = draw_number(salon.db, num_fr);
    receipt.opis = salon.desk.std_opis;
    receipt.rodzaj = u"FR"_s;
    receipt.kod_poczt = client.kod_poczt;
    receipt.miasto = client.miasto;
    receipt.adres = client.adres;
    // sales_document put the discounted value here, so it is replaced by the value before the
    // discount.
    receipt.wartosc_b = before_discount;
    receipt.rabat = visit.order.rabat;
    receipt.zlecenie = visit.order.zlecenie;
    receipt.z_dnia = visit.order.time_rej;

    // Each line is rounded by itself, so the sums by kind can differ by a little from netto_23,
    // which is rounded once for the whole receipt.
    const auto net = [&](const auto& line) { return net_of(discounted(line.cenab, line.rabat), salon.vat).rounded(2); };
    for (const ZlcOper& line : visit.service_lines)
        receipt.netto_usl += net(line);
    for (const ZlcPart& line : visit.item_lines)
        if (line.stat_tm == item_kind::goods)
            receipt.netto_tow += net(line);
    return receipt;
}

void book_payment(Salon& salon, const Faktury& receipt, Payment payment, Decimal amount, qint64 voucher = 0)
{
    // Lets callers book both parts of a split payment without checking which of them is zero.
    if (amount == 0)
        return;
    // rok holds the year modulo 100, so 2007 is 7 and needs the padding to become 07.
    const QString suffix = u'/' + strzero(receipt.rok, 2) + u'/' + receipt.opis;
    const QString text = u"za: FR %1%2  wg.%3 z dnia: %4"_s.arg(
        str(receipt.faktura, 5), suffix, QString::number(receipt.zlecenie), dtoc(receipt.z_dnia.date()));
    OperKas row = cash_from(salon.client(receipt.nabywca), amount, for_order, text);
    row.symbol = row.symbol_k = receipt.rodzaj;
    row.dokument = row.dokument_k = strzero(receipt.faktura, 5) + suffix;
    row.z_dnia = row.z_dnia_k = receipt.data;
    row.rekord = static_cast<int>(receipt.recno);
    row.numer_bonu = voucher;
    row.platnik = receipt.platnik;
    book_cash(salon, row, payment);
}

void pay_off(Salon& salon, Faktury receipt)
{
    // On a closed day the payment is put off by a day, again and again until the salon is open.
    if (!opening_hours(salon, salon.today()))
        return salon.agenda.in_days(1, [&salon, receipt] { pay_off(salon, receipt); });
    // zaplacono is still 0 from sell_on_credit, so the whole value is paid here. It goes to
    // doplata and zaplacono stays as it was.
    receipt.doplata = receipt.wartosc - receipt.zaplacono;
    salon.db.update(receipt);
    const QString text = u"Dopłata do FR z dnia: "_s + dtoc(receipt.data);
    book_cash(salon, cash_from(salon.client(receipt.nabywca), receipt.doplata, for_order, text), Payment::cash);
}

void sell_on_credit(Salon& salon, Faktury receipt)
{
    receipt.platnosc = u"P"_s;
    receipt.zaplacono = 0;
    receipt.platnik = salon.client(receipt.nabywca).platnik;
    receipt.termin = receipt.data.addDays(14);
    // The stored row replaces the local one, since book_payment and the later update in pay_off
    // need its recno.
    receipt = salon.db.app_bl(receipt);
    book_payment(salon, receipt, Payment::credit, receipt.wartosc);
    // The other 15 percent stay unpaid. Payment after 3 to 30 days means that some come later than
    // the 14 days of termin.
    if (salon.dice.percent(85))
        salon.agenda.in_days(salon.dice.between(3, 30), [&salon, receipt] { pay_off(salon, receipt); });
}

} // namespace

// Fills in who, how much and what for. The desk, date, user and number are left to book_cash.
OperKas cash_from(const Klienci& client, Decimal amount, const QString& rodz_op, const QString& text)
{
    return {.kwota = amount,
            .strona = cash_side::in,
            .kontrahent = client.kod,
            .typ_ktr = party_kind::client,
            .nazwa_ktr = full_name(client),
            .opis = text,
            .rodz_op = rodz_op};
}

void book_cash(Salon& salon, OperKas row, Payment payment)
{
    row.kasa = front_desk;
    row.data = salon.today();
    row.time_rej = salon.now();
    row.user = salon.receptionist().kod;
    row.system = glob_sys;
    // The payment's enum value is written as a character, so changing it changes the stored key.
    // It also tells apart the cash and voucher rows of one receipt booked at the same moment.
    row.transakcja = ttoc_key(salon.now()) + QChar(static_cast<char16_t>(payment));
    switch (payment) {
    // Only cash takes a number, from separate counters for money in and out, and only cash moves
    // the balance. The other forms just set their flags.
    case Payment::cash: {
        const bool incoming = row.strona == cash_side::in;
        row.numer = draw_number(salon.db, incoming ? num_kp(row.kasa) : num_kw(row.kasa));
        salon.cash_in_desk += incoming ? row.kwota : -row.kwota;
        break;
    }
    case Payment::card:
        row.karta = flag::yes;
        row.karta_typ = u"1"_s;
        break;
    case Payment::voucher:
        row.bon = flag::yes;
        row.bon_typ = u"0"_s;
        break;
    case Payment::credit:
        row.kredyt = flag::yes;
        break;
    }
    salon.db.app_bl(row);
}

Faktury sales_document(const Salon& salon, int client, Decimal value)
{
    // VAT is the remainder after rounding, so net and VAT always add up to the value. At 23
    // percent, 100 splits into 81.30 and 18.70.
    const Decimal net = net_of(value, salon.vat).rounded(2);
    return {.time_rej = salon.now(),
            .rok = salon.today().year() % 100,
            .data = salon.today(),
            .data_s = salon.today(),
            .nabywca = client,
            .termin = salon.today(),
            .wartosc_b = value,
            .wartosc = value,
            .vat = value - net,
            .vat_23 = value - net,
            .netto_23 = net,
            .zaplacono = value,
            .stb = u"Y"_s};
}

void pay_at_closing(Salon& salon, const Visit& visit, Decimal before_discount)
{
    Faktury receipt = receipt_for(salon, visit, before_discount);
    // A receipt for nothing is marked as cash, and book_payment then writes no row for it.
    const bool by_card = receipt.wartosc != 0 && salon.dice.percent(60);
    receipt.platnosc = by_card ? u"K"_s : u"G"_s;
    book_payment(salon, salon.db.app_bl(receipt), by_card ? Payment::card : Payment::cash, receipt.wartosc);
}

void pay_at_cash_desk(Salon& salon, const Visit& visit, Decimal before_discount)
{
    Faktury receipt = receipt_for(salon, visit, before_discount);
    // A client with a payer always buys on credit, others once in a hundred times.
    if (salon.client(visit.client).platnik != 0 || salon.dice.percent(1))
        return sell_on_credit(salon, receipt);

    const VoucherUse voucher = salon.dice.percent(12) ? spend_voucher(salon, visit) : VoucherUse{};
    const bool by_card = salon.dice.percent(60);
    receipt.platnosc = voucher.amount != 0 ? u"B"_s : by_card ? u"K"_s : u"G"_s;
    receipt = salon.db.app_bl(receipt);
    // With 150 to pay and a voucher of 100, 50 goes by card or cash and 100 as a voucher. The
    // voucher must not exceed the receipt, or this amount would turn negative.
    book_payment(salon, receipt, by_card ? Payment::card : Payment::cash, receipt.wartosc - voucher.amount);
    book_payment(salon, receipt, Payment::voucher, voucher.amount, voucher.number);
}

void write_opening_balance(Salon& salon)
{
    salon.db.app_bl(StanKas{.kasa = front_desk, .data = salon.today(), .kwota = salon.cash_in_desk});
}

void bank_the_takings(Salon& salon)
{
    // Only full hundreds leave the desk: 1730 in cash gives 1230 above the float, so 1200 is
    // banked and 530 stays.
    const Decimal takings = (salon.cash_in_desk - change_kept).rounded(-2);
    if (takings <= 0)
        return;
    const Kody& user = salon.receptionist();
    book_cash(salon,
              {.kwota = takings,
               .strona = cash_side::out,
               .kontrahent = user.nr_prac,
               .typ_ktr = party_kind::employee,
               .nazwa_ktr = full_name(user),
               .opis = u"Wpłata utargu do banku"_s,
               .rodz_op = u"I"_s},
              Payment::cash);
}

} // namespace hrb::sample
