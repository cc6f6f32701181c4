/*
 * Looks after vouchers that are already stored. Two functions build conditions on ZALICZKI, which
 * the searches take as `listed`, so that a typed number or a client is looked up among the same
 * rows that a list shows. The changes to texts, expiry, owner and write-off read the row again,
 * alter it and save it. The history goes the other way: the order numbers are parsed out of
 * `opis`, the orders are loaded, and `contents_of` prices the lines of one. That parsing depends
 * on the format that `note_use` writes.
 */
#include "cashdocs/voucher_care.h"

#include "clients/balances.h"
#include "clients/client.h"
#include "common/order_lines.h"
#include "common/search_keys.h"

namespace hrb {

namespace {

constexpr int order_number_digits = 6;

/// A longer run of digits is the date of a surcharge that had no order.
std::vector<int> order_numbers_in(const QString& opis)
{
    // An empty `opis` still splits into one empty piece, so removing the last is valid. The note
    // that `merge_vouchers` appends has no semicolon and is dropped here too.
    QStringList uses = opis.split(u';');
    uses.removeLast(); // what follows the last semicolon is no use, or one cut short
    std::vector<int> numbers;
    for (const QString& use : uses)
        if (const QString digits = digits_of(use); !digits.isEmpty() && digits.size() <= order_number_digits)
            numbers.push_back(digits.toInt());
    return numbers;
}

QString time_of_day(Moment moment)
{
    return moment.is_empty() ? QString() : hh_mm_ss(moment.time());
}

} // namespace

Sql open_vouchers()
{
    return all_of({only_vouchers(), {"(kwota <> kwota_roz OR kwota_nom <> kwota_rnom)"}});
}

// An empty `Sql` stands for a limit that does not apply: no oldest date, or no particular client.
Sql vouchers_to_pick(const Workstation& ws, std::optional<int> klient)
{
    const Moment oldest = oldest_prepayment_shown(ws);
    return all_of({open_vouchers(), oldest.is_empty() ? Sql{} : Sql{"time_rej > ?", oldest},
                   klient ? Sql{"klient = ?", *klient} : Sql{}});
}

std::optional<Zaliczki> voucher_beginning_with(Database& db, const Sql& listed, const QString& typed)
{
    // The number is compared as text because a prefix is sought: "2405-12" finds 2405123456. The
    // rows of a series share their number, so `recno` decides between them.
    const Sql digits{"CAST(numer_bonu AS TEXT)"};
    return db.first<Zaliczki>(where(all_of({starts_with(digits, cnv_nip(typed)), listed})) + Sql{"ORDER BY"} + digits +
                              Sql{", recno"});
}

std::optional<Zaliczki> oldest_voucher_of(Database& db, const Sql& listed, int klient)
{
    return db.first<Zaliczki>(by_tag(tags::zalicz1, all_of({{"klient = ?", klient}, listed})));
}

std::vector<Zaliczki> prepayments_numbered(Database& db, qint64 numer_bonu)
{
    // Zero means no number. Without this test `store_voucher_texts` could overwrite the texts of
    // unrelated prepayments that have none.
    if (numer_bonu == voucher_number::none)
        return {};
    return db.find_all(&Zaliczki::numer_bonu, numer_bonu);
}

QDate expiry_after(QDate today, int months)
{
    // From 15 May 2024, 12 months lead to 31 May 2025. From 31 January 2024, one month leads to 29
    // February, as `addMonths` stays within the shorter month.
    return Period::month_of(today.addMonths(months)).to;
}

std::vector<Zaliczki> store_voucher_texts(Database& db, qint64 numer_bonu, const VoucherTexts& texts)
{
    // All rows of a series get the same texts, or none does. Every text is replaced, so an empty
    // one erases what was there.
    Transaction transaction(db);
    std::vector<Zaliczki> rows = prepayments_numbered(db, numer_bonu);
    for (Zaliczki& row : rows) {
        row.opis_kto = texts.opis_kto;
        row.opis_co = texts.opis_co;
        row.info = texts.info;
        row.termin = texts.termin;
        row.prezent = texts.prezent ? flag::yes : QString();
        db.update(row);
    }
    transaction.commit();
    return rows;
}

int owner_of(const Zaliczki& voucher)
{
    // The bearer mark outweighs `klient`, which may still be filled in.
    return voucher.okaziciel == flag::yes ? 0 : voucher.klient;
}

bool write_off_voucher(Workstation& ws, Recno voucher)
{
    // The row stays in the table with both rests at zero, marked with who wrote it off and when.
    // No movement is journalled.
    return ws.db.modify<Zaliczki>(voucher, [&](Zaliczki& row) {
        use_up(row);
        row.user_del = ws.user->has_user;
        row.time_del = ws.clock.now();
    });
}

bool change_expiry(Database& db, Recno voucher, QDate termin)
{
    // Changes this one row, not the others under the same number.
    return db.modify<Zaliczki>(voucher, [&](Zaliczki& row) { row.termin = termin; });
}

bool change_owner(Database& db, Recno voucher, int klient)
{
    // Client 0 is not looked up: it leaves the voucher without an owner.
    if (klient != 0 && !find_client(db, klient))
        return false;
    return db.modify<Zaliczki>(voucher, [&](Zaliczki& row) {
        row.klient = klient;
        // With the bearer mark left on, `owner_of` would go on returning 0 in spite of the new
        // client.
        row.okaziciel.clear();
    });
}

std::vector<Zlecenia> orders_paid_with(Database& db, const Zaliczki& voucher)
{
    const std::vector<int> numbers = order_numbers_in(voucher.opis);
    if (numbers.empty())
        return {};
    // One query fetches the orders that exist. The loop then restores the order of the list, keeps
    // a number that occurs twice, and puts in a bare `Zlecenia` for a number that was not found.
    const auto known = db.all<Zlecenia>(by_tag(tags::zlec2, is_one_of({"zlecenie"}, numbers)));
    std::vector<Zlecenia> orders;
    for (const int number : numbers) {
        const auto found = std::ranges::find(known, number, &Zlecenia::zlecenie);
        orders.push_back(found == known.end() ? Zlecenia{.zlecenie = number} : *found);
    }
    return orders;
}

VoucherOrderContents contents_of(Workstation& ws, const Zlecenia& order)
{
    const auto value = [&](const auto& line, Decimal quantity) {
        // A quantity below 1 is priced as 1: a line with quantity 0, price 50 and a discount of 10
        // % gives 45. `nominal_value` has no such minimum.
        return discounted(std::max<Decimal>(quantity, 1) * line.cenab, line.rabat).rounded(ws.desk.std_dkl);
    };

    VoucherOrderContents contents;
    ws.db.each<ZlcOper>(by_tag(tags::zlc_op1, of_order(order)), [&](const ZlcOper& line) {
        const QString times = line.ilosc > 1 ? u"%1 x "_s.arg(line.ilosc) : QString();
        contents.r_u.push_back({times + line.nazwa, value(line, line.ilosc), line.rabat, line.pracownik,
                                time_of_day(line.czas_rstar), time_of_day(line.czas_rstop)});
    });
    ws.db.each<ZlcPart>(by_tag(tags::zlc_pr1, of_order(order)), [&](const ZlcPart& line) {
        // Materials are listed at cost, quantity times `cenaz`, with no discount or rounding. Any
        // other part is shown among the services at its sale value, with "towar" in place of a
        // start time.
        if (line.stat_tm == item_kind::material)
            contents.r_m.push_back({line.nazwa, line.ilosc1 * line.cenaz, line.pracownik, line.ilosc1, line.ilosc2});
        else
            contents.r_u.push_back({line.nazwa, value(line, line.ilosc1), line.rabat, line.pracownik, u"towar"_s});
    });
    return contents;
}

} // namespace hrb
