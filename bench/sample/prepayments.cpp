/*
 * Sells vouchers and prepaid series, and uses them up. Both kinds are `Zaliczki` records that go
 * through `prepayment` and `sell`, and `kod` tells them apart. What can still be used is
 * remembered in the salon by record number: vouchers in the queue `vouchers_to_spend`, series in
 * `open_series`. Spending reads the record back from the database, adds to its used amount or
 * count, and stores it again.
 */
#include "sample/salon.h"

namespace hrb::sample {

namespace {

const QString any_treatment = u"dowolne zabiegi"_s;
// These stand where a document has its order number. Orders are numbered from 1, so a negative
// value cannot be taken for one.
constexpr int series_document = -1;
constexpr int voucher_document = -2;

// Puts year and month before six drawn digits: March 2024 gives 2403, and a draw of 123456 makes
// 2403123456. That is too large for a 32-bit int, hence `qint64` throughout. A number already in
// `voucher_numbers` is drawn again.
qint64 draw_voucher_number(Salon& salon)
{
    const qint64 month = salon.today().year() % 100 * 100 + salon.today().month();
    for (;;) {
        const qint64 number = month * 1'000'000 + salon.dice.between(100'001, 999'999);
        if (salon.voucher_numbers.insert(number).second)
            return number;
    }
}

// Valid to the end of the month six months ahead: sold on 10 March, it runs to 30 September. The
// caller still has to fill in `kod` and `nazwa` before `sell`.
Zaliczki prepayment(Salon& salon, int client, Decimal price)
{
    return {.time_rej = salon.now(),
            .klient = client,
            .data = salon.today(),
            .kwota = price,
            .user = salon.receptionist().kod,
            .numer_bonu = draw_voucher_number(salon),
            .termin = Period::month_of(salon.today().addMonths(6)).to,
            .opis_kl = surname_first(salon.client(client))};
}

/// Stores the record with its cash row and its document. The result is the cash row.
OperKas sell(Salon& salon, Zaliczki& record, const QString& text)
{
    // The caller's record is replaced by the stored one, which has the `recno` that both callers
    // need afterwards.
    record = salon.db.app_bl(record);
    const bool is_voucher = record.kod == voucher_code;
    const bool by_card = salon.dice.percent(65);

    // The last two values go in with one `arg` call, so a percent sign within `text` is not taken
    // for a placeholder.
    const QString framed = u"[%1] %2, wart.nom.%3zł"_s.arg(record.numer_bonu).arg(text, record.kwota.to_string(2));
    OperKas row = cash_from(salon.client(record.klient), record.kwota, is_voucher ? u"B"_s : u"S"_s, framed);
    row.zaliczka = flag::yes;
    row.numer_bonu = record.numer_bonu;
    book_cash(salon, row, by_card ? Payment::card : Payment::cash);

    Faktury document = sales_document(salon, record.klient, record.kwota);
    document.opis = u"ZAL"_s;
    document.rodzaj = u"FZ"_s;
    document.platnosc = by_card ? u"R"_s : u"G"_s;
    document.zlecenie = is_voucher ? voucher_document : series_document;
    document.z_dnia = Moment(salon.today());
    document.numer_bonu = record.numer_bonu;
    salon.db.app_bl(document);
    return row;
}

void note_use(Zaliczki& record, const Zlecenia& order)
{
    record.opis += u"  %1;"_s.arg(order.zlecenie);
}

// Amounts are signed: a sale is positive and a use negative, so a voucher of 200 with a use of 120
// adds up to the 80 that remain.
ZalTran voucher_movement(const Salon& salon, const Zaliczki& voucher, Decimal amount, Decimal nominal)
{
    return {.numer_bonu = voucher.numer_bonu,
            .z_time = voucher.time_rej,
            .time_rej = salon.now(),
            .kwota = amount,
            .kwota_nom = nominal,
            .info = any_treatment,
            .klient = voucher.klient};
}

} // namespace

void sell_voucher(Salon& salon)
{
    const int buyer = salon.dice.one_of(salon.clients).kod;
    Zaliczki voucher = prepayment(salon, buyer, 50 * salon.dice.between(2, 8));
    voucher.kod = voucher_code;
    voucher.nazwa = any_treatment;
    voucher.kwota_nom = voucher.kwota;
    voucher.prezent = voucher.okaziciel = flag::yes;

    // The sale takes two cash rows: the money coming in, booked by `sell`, and the voucher going
    // out, made from the same row with the side turned.
    OperKas handed_out = sell(salon, voucher, u"Bony upominkowe"_s);
    handed_out.strona = cash_side::out;
    book_cash(salon, handed_out, Payment::voucher);
    salon.db.app_bl(voucher_movement(salon, voucher, voucher.kwota, voucher.kwota));
    if (salon.dice.percent(90))
        salon.agenda.in_days(salon.dice.between(1, 60),
                             [&salon, recno = voucher.recno] { salon.vouchers_to_spend.push_back(recno); });
}

void sell_series(Salon& salon, int client, Service& service)
{
    constexpr int treatments = 5;
    // A service at 100 is sold at 90, so the series of five costs 450.
    Zaliczki series = prepayment(salon, client, discounted(service.row.cenab, 10) * treatments);
    series.kod = service.row.kod;
    series.nazwa = service.row.nazwa;
    series.ilosc = treatments;
    sell(salon, series, u"Przedpłata: %1 * %2"_s.arg(treatments).arg(series.nazwa));

    // Has to follow `sell`, which sets `recno`. A client may hold several series of one service,
    // and equal keys stay in the order of their sale.
    salon.open_series.emplace(std::pair{client, series.kod}, series.recno);
    // Treatments fall due 0, 14, 28, 42 and 56 days after the sale.
    for (int i = 0; i < treatments; ++i)
        salon.agenda.in_days(14 * i, [&service, client] { service.series_holders.push_back(client); });
}

VoucherUse spend_voucher(Salon& salon, const Visit& visit)
{
    if (salon.vouchers_to_spend.empty())
        return {};
    Zaliczki voucher = salon.db.at<Zaliczki>(salon.vouchers_to_spend.front()).value();
    // Taken off the queue before the date is checked, so an expired voucher does not come up
    // again. The day of `termin` itself still counts.
    salon.vouchers_to_spend.pop_front();
    if (voucher.termin < salon.today())
        return {};

    // With 200 on the voucher, 150 of it used and an order of 80, it pays 50 and the caller has 30
    // left to collect.
    const Decimal amount = std::min(visit.order.wartosc, voucher.kwota - voucher.kwota_roz);
    Decimal nominal;
    for (const ZlcOper& line : visit.service_lines)
        nominal += line.cenab;
    voucher.kwota_roz += amount;
    voucher.kwota_rnom = std::min(voucher.kwota_rnom + nominal, voucher.kwota_nom);
    note_use(voucher, visit.order);
    salon.db.update(voucher);

    ZalTran use = voucher_movement(salon, voucher, -amount, -nominal);
    use.info = QString::number(visit.order.zlecenie);
    use.klient = visit.client;
    salon.db.app_bl(use);
    if (voucher.kwota_roz < voucher.kwota && salon.dice.percent(80))
        salon.agenda.in_days(20, [&salon, recno = voucher.recno] { salon.vouchers_to_spend.push_back(recno); });
    return {voucher.numer_bonu, amount};
}

void settle_series(Salon& salon, Visit& visit)
{
    ZlcOper& line = visit.service_lines.front();
    // `lower_bound` gives the oldest of equal entries. A prepaid visit must have a series open for
    // its client and service, since the entry is used straight away.
    const auto oldest = salon.open_series.lower_bound({visit.client, line.kod_zal});
    Zaliczki series = salon.db.at<Zaliczki>(oldest->second).value();
    if (++series.rozliczono == series.ilosc)
        salon.open_series.erase(oldest);
    note_use(series, visit.order);
    salon.db.update(series);

    // The line shows its share of the series price as a discount: 450 for 5 makes 90, against a
    // price of 100 a `rabat` of 10. It replaces the client's own discount from `close_order`.
    line.cen_ser = (series.kwota / series.ilosc).rounded(2);
    line.rabat = share_percent(line.cenab - line.cen_ser, line.cenab);
    salon.db.update(line);
}

} // namespace hrb::sample
