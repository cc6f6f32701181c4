/*
 * Replaces several vouchers of one client with a single new one. `vouchers_to_merge` supplies the
 * candidates and `merge_obstacle` judges a selection. `merge_vouchers` then repeats both steps
 * inside its transaction, so that what was marked earlier is checked against the rows as they are
 * now.
 */
#include "cashdocs/voucher_merge.h"

#include "cashdocs/vouchers.h"
#include "clients/client.h"

namespace hrb {

namespace {

constexpr int number_width = 10;

} // namespace

std::vector<Zaliczki> vouchers_to_merge(Database& db, int klient)
{
    const Sql mergeable{"klient = ? AND (kwota = 0 OR kwota_roz < kwota)", klient};
    return db.all<Zaliczki>(by_tag(tags::zalicz1, all_of({mergeable, only_vouchers()})));
}

Decimal sum_of_rests(const std::vector<Zaliczki>& vouchers)
{
    Decimal sum;
    for (const Zaliczki& voucher : vouchers)
        sum += voucher.kwota == 0 ? nominal_rest(voucher) : paid_rest(voucher);
    return sum;
}

QString merge_client_text(Database& db, int klient)
{
    const Klienci client = find_client(db, klient).value_or(Klienci{});
    return u"[%1] - %2"_s.arg(klient).arg(join_filled({client.nazwisko, client.imie}));
}

MergeObstacle merge_obstacle(const std::vector<Zaliczki>& marked)
{
    if (marked.size() < 2 || sum_of_rests(marked) <= 0)
        return MergeObstacle::too_few;
    // Looking at neighbours is enough: if no two adjacent discounts differ, all are equal.
    if (std::ranges::adjacent_find(marked, std::not_equal_to(), &Zaliczki::rabat) != marked.end())
        return MergeObstacle::discounts_differ;
    return MergeObstacle::none;
}

std::optional<Zaliczki> merge_vouchers(Workstation& ws, int klient, const std::vector<Zaliczki>& marked)
{
    Transaction transaction(ws.db);
    std::vector<Zaliczki> vouchers = vouchers_to_merge(ws.db, klient);
    // Keeps the marked rows that still qualify. Fewer rows than were marked means that one has
    // changed since, and the merge stops before anything is written.
    std::erase_if(vouchers,
                  [&](const Zaliczki& v) { return std::ranges::count(marked, v.recno, &Zaliczki::recno) == 0; });
    if (vouchers.size() != marked.size() || merge_obstacle(vouchers) != MergeObstacle::none)
        return std::nullopt;

    Zaliczki merged{.klient = klient,
                    .kod = voucher_code,
                    .rabat = vouchers.front().rabat,
                    .numer_bonu = fun_nrb(ws),
                    .opis_kl = merge_client_text(ws.db, klient)};
    // The amounts must be added before `use_up`, which raises the used amounts to the full ones.
    // Both totals are carried over: 100 with 30 used and 50 with nothing used become 150 with 30
    // used, which leaves 120.
    for (Zaliczki& voucher : vouchers) {
        merged.nazwa += str(voucher.numer_bonu, number_width) + u' ';
        merged.kwota += voucher.kwota;
        merged.kwota_roz += voucher.kwota_roz;
        merged.kwota_nom += voucher.kwota_nom;
        merged.kwota_rnom += voucher.kwota_rnom;

        use_up(voucher);
        voucher.opis += u"  przekszt.w bon: "_s + str(merged.numer_bonu, number_width);
        ws.db.update(voucher);
    }
    // This stores the new row without a movement, which `issue_voucher` would add.
    merged = register_prepayment(ws, merged);
    transaction.commit();
    return merged;
}

} // namespace hrb
