/*
 * Holds the rules that the other voucher code builds on: how numbers are drawn and shown, what is
 * left on a voucher, and how its row is stored. Each row has two pairs of amounts, money paid and
 * nominal value, each with its used part, and the rests are worked out from them each time.
 * `issue_voucher` stores a row through `register_prepayment` and adds its first movement. `use_up`
 * and `note_use` change the row in memory, and the caller must save it.
 */
#include "cashdocs/vouchers.h"

#include "clients/client.h"

#include <QRandomGenerator>

namespace hrb {

namespace {

QString one_or_both_figures(const Zaliczki& voucher, Decimal paid, Decimal nominal)
{
    // The choice depends on the voucher's full amounts, not on the figures passed in, so a partly
    // spent voucher is shown in the same form as a new one.
    if (voucher.kwota == voucher.kwota_nom)
        return amount_text(paid);
    return amount_text(paid, 1) + u" / "_s + amount_text(nominal, 1);
}

} // namespace

void tidy_voucher_kinds(Database& db)
{
    // Of each kind the row with the lowest `recno` stays: from rows 1 and 2 with "0" and row 3
    // with a blank, rows 2 and 3 go.
    const Sql surplus{"WHERE bon = '' OR recno NOT IN (SELECT MIN(recno) FROM BON_TYP GROUP BY bon)"};
    const auto has_general = [&] { return db.find(&BonTyp::bon, general_voucher_kind).has_value(); };
    if (has_general() && !db.exists<BonTyp>(surplus))
        return;

    Transaction transaction(db);
    db.remove_all<BonTyp>(surplus);
    if (!has_general())
        db.app_bl(BonTyp{.bon = general_voucher_kind, .opis = u"Ogólny"_s});
    transaction.commit();
}

bool is_own_number(qint64 numer_bonu)
{
    return numer_bonu != voucher_number::none && numer_bonu != voucher_number::unnumbered &&
           numer_bonu != voucher_number::gratis;
}

QString voucher_number_text(qint64 numer_bonu)
{
    if (numer_bonu == voucher_number::none)
        return {};
    QString text = QString::number(numer_bonu);
    // Both places are computed from the original length and filled from the right, so the first
    // dash does not shift the second: 2405123456 becomes 2405123-456, then 2405-123-456. A number
    // of three digits gets no leading dash.
    for (const qsizetype place : {text.size() - 3, text.size() - 6})
        if (place > 0)
            text.insert(place, u'-');
    return text;
}

qint64 fun_nrb(Workstation& ws)
{
    const QDate today = ws.clock.today();
    // May 2024 gives 24 * 100 + 5 = 2405.
    const qint64 month = (today.year() - 2000) * 100 + today.month();
    for (;;) {
        // The upper bound is excluded, so the last six digits run from 100001 to 999999. The
        // result has ten digits and cannot equal the nine-digit special numbers. It can exceed a
        // 32-bit int, hence `qint64`.
        const qint64 number = month * 1'000'000 + QRandomGenerator::global()->bounded(100'001, 1'000'000);
        if (!ws.db.exists<Zaliczki>({"WHERE numer_bonu = ?", number}))
            return number;
    }
}

Sql only_vouchers()
{
    // Only the first three characters of `kod` are compared, so a longer code that begins with
    // `voucher_code` counts as a voucher.
    return {"SUBSTR(kod, 1, 3) = ?", voucher_code};
}

std::optional<Zaliczki> find_voucher(Database& db, qint64 numer_bonu)
{
    if (numer_bonu == voucher_number::none)
        return std::nullopt;
    return db.first<Zaliczki>(by_tag(tags::zalicz3, all_of({{"numer_bonu = ?", numer_bonu}, only_vouchers()})));
}

Decimal paid_rest(const Zaliczki& voucher)
{
    return voucher.kwota - voucher.kwota_roz;
}

Decimal nominal_rest(const Zaliczki& voucher)
{
    return voucher.kwota_nom - voucher.kwota_rnom;
}

Decimal usable_amount(const Zaliczki& voucher)
{
    return voucher.rabat == 0 ? paid_rest(voucher) : nominal_rest(voucher);
}

bool is_expired(const Zaliczki& voucher, QDate today)
{
    // The voucher is still good on the day of `termin` itself. Without a date it does not expire.
    return voucher.termin.isValid() && voucher.termin < today;
}

QString voucher_amount_text(const Zaliczki& voucher)
{
    return one_or_both_figures(voucher, voucher.kwota, voucher.kwota_nom);
}

QString voucher_rest_text(const Zaliczki& voucher)
{
    return one_or_both_figures(voucher, paid_rest(voucher), nominal_rest(voucher));
}

Zaliczki register_prepayment(Workstation& ws, Zaliczki prepayment)
{
    // A moment given by the caller is kept, and `data` is taken from it, so the two agree even for
    // a row entered later.
    if (prepayment.time_rej.is_empty())
        prepayment.time_rej = ws.clock.now();
    prepayment.data = prepayment.time_rej.date();
    prepayment.user = ws.user->has_user;
    prepayment.kod_lok = ws.desk.std_lok;
    return ws.db.app_bl(std::move(prepayment));
}

Zaliczki issue_voucher(Workstation& ws, Zaliczki voucher)
{
    Transaction transaction(ws.db);
    voucher.kod = voucher_code;
    // The stored row replaces the argument, because the movement needs the moment stamped on it.
    voucher = register_prepayment(ws, std::move(voucher));

    ZalTran movement = movement_of(ws, voucher, voucher.klient);
    // Replaces the current time from `movement_of`, so that the voucher and its first movement
    // bear the same moment.
    movement.time_rej = voucher.time_rej;
    movement.kwota = voucher.kwota;
    movement.kwota_nom = voucher.kwota_nom;
    movement.info = voucher.nazwa;
    ws.db.app_bl(movement);
    transaction.commit();
    return voucher;
}

ZalTran movement_of(Workstation& ws, const Zaliczki& voucher, int klient)
{
    // For an unknown client the movement is still made, with `klient` as given and the client's
    // codes left at their defaults.
    const Klienci client = find_client(ws.db, klient).value_or(Klienci{});
    return {.numer_bonu = voucher.numer_bonu,
            .z_time = voucher.time_rej,
            .kod_lok = ws.desk.std_lok,
            .time_rej = ws.clock.now(),
            .rabat = voucher.rabat,
            .kln_lok = ws.desk.std_lok,
            .klient = klient,
            .kod_01 = client.kod_01,
            .lok_01 = client.lok_01,
            .kod_02 = client.kod_02,
            .lok_02 = client.lok_02};
}

void use_up(Zaliczki& voucher)
{
    // With both pairs level the rests are zero, and the voucher no longer meets `open_vouchers`.
    voucher.kwota_roz = voucher.kwota;
    voucher.kwota_rnom = voucher.kwota_nom;
}

void note_use(Zaliczki& prepayment, const QString& use)
{
    // Gives a list such as "  1234;  1250;". The closing semicolon is essential, as
    // `order_numbers_in` ignores what follows the last one.
    prepayment.opis += u"  "_s + use + u';';
}

} // namespace hrb
