/*
 * Works out what each seller earns on vouchers and series sold. `takings_by_seller` adds up
 * cash-book rows by user, `sellers_commission` takes the net of both sums, and `commission_on`
 * applies the per cent of the band that their total falls into.
 */
#include "cashdocs/commission.h"

#include "cashdocs/cash_book.h"

namespace hrb {

namespace {

struct Takings {
    int count = 0;
    Decimal gross;
};

struct SellerTakings {
    Takings vouchers;
    Takings series;
};

std::map<QString, SellerTakings> takings_by_seller(Database& db, int kasa, Period days)
{
    // Leaving out voucher payments also drops the row for the voucher handed out, which
    // `save_cash_document` writes beside the money and which would cancel the sale here.
    const Sql counted = all_of({kasa == every_desk ? Sql{} : Sql{"kasa = ?", kasa},
                                {"kasa <> 0 AND data BETWEEN ? AND ?", days.from, days.to},
                                {"kredyt <> ? AND bon <> ?", flag::yes, flag::yes},
                                {"rodz_op IN (?, ?)", cash_operation::voucher, cash_operation::series}});
    std::map<QString, SellerTakings> sellers;
    db.each<OperKas>(where(counted), [&](const OperKas& row) {
        SellerTakings& seller = sellers[row.user];
        Takings& takings = row.rodz_op == cash_operation::voucher ? seller.vouchers : seller.series;
        ++takings.count;
        takings.gross += row.strona == cash_side::in ? row.kwota : -row.kwota;
    });
    return sellers;
}

Decimal commission_on(Decimal net, const CommissionSettings& settings)
{
    const std::vector<CommissionBand> bands = commission_bands(settings);
    // Searched from the top down. With limits 1000, 2000 and 3000 and per cents 1, 2, 3 and 4, a
    // net of 2500 stops at the band from 2000.01 and earns 3 % of it all, 75.00. A negative net
    // ends in the lowest band.
    size_t band = bands.size() - 1;
    while (band > 0 && net < bands[band].from)
        --band;
    return percent_of(net, bands[band].percent).rounded(2);
}

} // namespace

std::vector<CommissionBand> commission_bands(const CommissionSettings& settings)
{
    const auto& [limit, percent] = std::tie(settings.rbon, settings.rbon_p);
    // A limit belongs to the band below it. Net sums are rounded to 0.01, so none falls between
    // two bands.
    return {{{}, limit[0], percent[0]},
            {limit[0] + 0.01_d, limit[1], percent[1]},
            {limit[1] + 0.01_d, limit[2], percent[2]},
            {limit[2] + 0.01_d, {}, percent[3]}};
}

std::vector<SellerCommission> sellers_commission(Workstation& ws, int kasa, Period days)
{
    const auto net = [rate = ws.vat().glob_vat_a](const Takings& t) { return net_of(t.gross, rate).rounded(2); };
    std::vector<SellerCommission> sellers;
    for (const auto& [login, takings] : takings_by_seller(ws.db, kasa, days)) {
        // A login without a user record keeps its line, just without a name.
        const Kody user = ws.db.find(&Kody::kod, login).value_or(Kody{});
        sellers.push_back({.user = login,
                           .user_opis = join_filled({user.nazwisko, user.imie}),
                           .ilosc_b = takings.vouchers.count,
                           .netto_b = net(takings.vouchers),
                           .ilosc_s = takings.series.count,
                           .netto_s = net(takings.series),
                           .prowizja = commission_on(net(takings.vouchers) + net(takings.series), ws.commission)});
    }
    return sellers;
}

} // namespace hrb
