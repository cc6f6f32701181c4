/*
 * Keeps account of treatments paid for in advance. A row stores how many were bought, how many are
 * settled and the sum paid; what is left, in treatments or money, is worked out from these. Paying
 * an order draws its prepaid lines from the open rows, while a refund or a correction by hand
 * moves the settled count of a single row. Those two read the row again inside their transaction
 * and write nothing if it no longer matches what the caller saw.
 */
#include "cashdocs/series.h"

#include "cashdocs/vouchers.h"
#include "clients/balances.h"
#include "common/order_lines.h"

namespace hrb {

namespace {

/// The widest surcharge that a line's `rabat` can hold.
constexpr Decimal lowest_discount = -999.999_d;

// Multiplies before dividing, so only the end result is rounded: 100 paid for 3 treatments makes
// one worth 33.33 and two worth 66.67.
Decimal value_of(const Zaliczki& series, int treatments)
{
    return series.ilosc > 0 ? (series.kwota * treatments / series.ilosc).rounded(2) : 0;
}

Sql open_series_of(int klient)
{
    return {"klient = ? AND ilosc > 0 AND ilosc > rozliczono", klient};
}

// A base price of 100 and a series price of 80 give a discount of 20. A series dearer than the
// base price gives a negative one, which is a surcharge.
void price_as_series(ZlcOper& line, const Zaliczki& series)
{
    line.cen_ser = value_of(series, 1);
    if (line.cenab != 0)
        line.rabat = std::max(share_percent(line.cenab - line.cen_ser, line.cenab), lowest_discount);
}

// A quantity below 1 counts as one treatment. A need of 5 with 3 left in the oldest row and 4 in
// the next takes 3, then 2.
void settle_line(Database& db, int klient, ZlcOper line)
{
    int needed = std::max(line.ilosc, 1);
    const Sql of_service = all_of({open_series_of(klient), {"kod = ?", line.kod_zal}});
    for (Zaliczki& series : db.all<Zaliczki>(by_tag(tags::zalicz2, of_service))) {
        const int taken = std::min(treatments_left(series), needed);
        series.rozliczono += taken;
        note_use(series, QString::number(line.zlecenie));
        db.update(series);
        price_as_series(line, series);
        needed -= taken;
        if (needed == 0)
            break;
    }
    db.update(line);
}

} // namespace

int treatments_left(const Zaliczki& series)
{
    return series.ilosc - series.rozliczono;
}

Decimal value_left(const Zaliczki& series)
{
    return value_of(series, treatments_left(series));
}

Decimal value_used(const Zaliczki& series)
{
    return value_of(series, series.rozliczono);
}

SeriesTotals totals_of(const std::vector<Zaliczki>& series)
{
    SeriesTotals totals;
    for (const Zaliczki& one : series) {
        totals.paid += one.kwota;
        totals.left += value_left(one);
    }
    return totals;
}

std::map<QString, int> prepaid_treatments(Database& db, int klient)
{
    std::map<QString, int> left;
    db.each<Zaliczki>(where(open_series_of(klient)),
                      [&](const Zaliczki& series) { left[series.kod] += treatments_left(series); });
    return left;
}

std::vector<Zaliczki> client_series(Workstation& ws, int klient)
{
    const Sql shown =
        Sql{"klient = ? AND time_rej >= ? AND NOT", klient, oldest_prepayment_shown(ws)} + only_vouchers();
    return ws.db.all<Zaliczki>(by_tag(tags::zalicz1, shown));
}

void settle_series(Workstation& ws, const Zlecenia& order)
{
    // One transaction spans all the lines, so a failure cannot leave some of them settled.
    Transaction transaction(ws.db);
    const Sql prepaid = all_of({of_order(order), {"zaliczka = ?", flag::yes}});
    for (const ZlcOper& line : ws.db.all<ZlcOper>(by_tag(tags::zlc_op1, prepaid)))
        settle_line(ws.db, order.klient, line);
    transaction.commit();
}

bool refund_series(Workstation& ws, Recno series, Decimal kwota, Moment moment)
{
    Transaction transaction(ws.db);
    std::optional<Zaliczki> row = ws.db.at<Zaliczki>(series);
    if (!row || treatments_left(*row) <= 0 || value_left(*row) != kwota)
        return false;

    // The rest must be noted before the next line settles the whole row, after which
    // `treatments_left` gives 0.
    row->zwrocono = treatments_left(*row);
    row->rozliczono = row->ilosc;
    row->user = ws.user->has_user;
    row->time_zwr = moment.is_empty() ? ws.clock.now() : moment;
    ws.db.update(*row);
    transaction.commit();
    return true;
}

SeriesCorrection correct_series(Workstation& ws, const Zaliczki& shown, int left)
{
    if (left < 0 || left > shown.ilosc)
        return SeriesCorrection::out_of_range;

    Transaction transaction(ws.db);
    std::optional<Zaliczki> series = ws.db.at<Zaliczki>(shown.recno);
    if (!series || series->rozliczono != shown.rozliczono)
        return SeriesCorrection::changed_meanwhile;

    // With 10 bought and 4 settled, setting 2 left records 4 as returned and 8 as settled. Setting
    // 8 left records -2 and 2.
    series->zwrocono = treatments_left(*series) - left;
    series->rozliczono = series->ilosc - left;
    series->time_upd = ws.clock.now();
    series->user_upd = ws.user->has_user;
    ws.db.update(*series);
    transaction.commit();
    return SeriesCorrection::saved;
}

} // namespace hrb
