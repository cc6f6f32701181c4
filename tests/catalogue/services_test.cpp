/*
 * Exercises the service catalogue against the salon database that SalonTest sets up: prices,
 * codes, kits, usage, costs, and the bulk VAT change and export. The fixture adds two services of
 * kind F, the current "CUT" and the archived "OLD", and the tests save or list through the
 * catalogue functions and then read the rows back. The member cut stays as it was first added, so
 * it plays the card a user opened earlier, while reread(cut) gives the present row.
 */
#include "catalogue/kits.h"
#include "catalogue/service_cost.h"
#include "catalogue/service_sheet.h"
#include "catalogue/services.h"
#include "catalogue/vat_change.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;

class Services : public SalonTest {
protected:
    ServiceSave recode(const Uslugi& opened, const QString& kod)
    {
        Uslugi edited = opened;
        edited.kod = kod;
        return save_service(ws.db, opened, edited);
    }

    Moment days_ago(int days) { return Moment(today.addDays(-days)); }

    Uslugi cut = add(Uslugi{.kod = u"CUT"_s, .nazwa = u"Strzyżenie"_s, .cenab = 100, .vat = 23, .rodzaj = u"F"_s});
    Uslugi old = add(Uslugi{.kod = u"OLD"_s, .vat = 23, .stat_acc = stat_acc::archived, .rodzaj = u"F"_s});
};

TEST_F(Services, TheNetPriceFollowsFromTheTypedRate)
{
    // The gross price stays 100, so rate 23 gives 100 / 1.23 = 81.30 and "05" gives 95.24. Exempt,
    // not subject and unreadable rates leave net equal to gross.
    const std::pair<const char*, Decimal> cases[] = {{"23", 81.30_d}, {"8", 92.59_d}, {"05", 95.24_d},
                                                     {"ZW", 100},     {"np", 100},    {"x", 100}};
    for (const auto& [typed, net] : cases) {
        Uslugi edited = reread(cut);
        edited.vat = service_vat_rate(QString::fromUtf8(typed));
        EXPECT_EQ(save_service(ws.db, reread(cut), edited), ServiceSave::saved);
        EXPECT_EQ(reread(cut).cenas, net) << typed;
    }
    EXPECT_EQ(service_vat_rate(u"NP"_s), vat_not_subject);
}

TEST_F(Services, ANewCodeMustBeFreeAndTakesOnlyTheServicesOwnKit)
{
    save_kit(ws, cut, {{.indeks = 1, .ilosc = 5}, {.indeks = 2, .ilosc = 5}});
    // Codes are compared without regard to case, and an archived service still holds its code.
    EXPECT_EQ(recode(cut, u"old"_s), ServiceSave::code_taken);

    // The card was opened under "CUT", which has since passed to another service.
    EXPECT_EQ(recode(cut, u"CUT2"_s), ServiceSave::saved);
    save_kit(ws, add(Uslugi{.kod = u"CUT"_s}), {{.indeks = 9, .ilosc = 1}});
    expect_all_or_nothing([&] { EXPECT_EQ(recode(cut, u"cut3"_s), ServiceSave::saved); });
    EXPECT_EQ(kit_lines(ws.db, u"CUT3"_s).size(), 2U);
    EXPECT_EQ(kit_lines(ws.db, u"CUT"_s).size(), 1U);

    // Two services now share "CUT" and its one kit, so the one that leaves for "TWIN" must not
    // take the kit along.
    EXPECT_EQ(recode(add(Uslugi{.kod = u"CUT"_s}), u"TWIN"_s), ServiceSave::saved);
    EXPECT_FALSE(is_zest(ws.db, u"TWIN"_s));
}

TEST_F(Services, AKitIsReplacedAsAWholeAndReadByOrderNumber)
{
    add(Zestawy{.kod = cut.kod, .indeks_bis = 77, .ilosc = 1});
    expect_all_or_nothing([&] {
        // The third number is the place in the order; equal places fall back on the index, hence 3
        // before 5. The lines with quantity 0 and with index 0 are dropped, index 9 may stand
        // twice, and the old row for 77 goes.
        save_kit(ws, cut, {{5, 1, 2}, {9, 1, 0}, {3, 1, 2}, {4, 0, 1}, {0, 1, 1}, {9, 2, 3}});
    });
    std::vector<int> indexes;
    std::ranges::transform(kit_lines(ws.db, cut.kod), std::back_inserter(indexes), &KitLine::indeks);
    EXPECT_THAT(indexes, ElementsAre(9, 3, 5, 9));
}

TEST_F(Services, ListingKitsDropsOrphansAndRefreshesProducers)
{
    add(Zestawy{.kod = u"GONE"_s, .indeks_bis = 1});
    // No catalogue item has index 1, so the listing replaces the stored producer with an empty
    // one.
    add(Zestawy{.kod = old.kod, .indeks_bis = 1, .producent = u"DAWNY"_s});
    EXPECT_EQ(kit_definitions(ws.db, KitScope::producer, cut).at(0).kod, old.kod);
    EXPECT_EQ(only<Zestawy>().producent, u""_s);
    EXPECT_TRUE(kit_definitions(ws.db, KitScope::service, cut).empty());
}

TEST_F(Services, AKitItemOutOfStockIsValuedAtItsLastPurchasePrice)
{
    add(Katalog{.indeks = 71, .przelicz = 100, .cenad = 30});
    save_kit(ws, cut, {{71, 20}});
    // 20 small units of an item with 100 to the package, last bought at 30: 20 / 100 * 30 = 6.
    EXPECT_EQ(kit_definitions(ws.db, KitScope::service, cut).at(0).lines.at(0).value, 6);
}

TEST_F(Services, TheUsageCoversExactlyOneYear)
{
    add(Zaliczki{.time_rej = days_ago(366), .klient = 1, .kod = cut.kod, .ilosc = 9});
    // The 365th day back still counts. Outstanding is 5 - 2 here plus 1 from the next row, 4 in
    // all; the fully settled row opens no series.
    add(Zaliczki{.time_rej = days_ago(365), .klient = 2, .kod = cut.kod, .ilosc = 5, .rozliczono = 2});
    add(Zaliczki{.time_rej = days_ago(20), .klient = 3, .kod = cut.kod, .ilosc = 1});
    add(Zaliczki{.time_rej = days_ago(1), .klient = 4, .kod = cut.kod, .ilosc = 2, .rozliczono = 2});
    // A line with quantity 0 counts as one performance, so 1 + 2 = 3 within the year.
    for (const auto& [days, ilosc] : {std::pair{366, 1}, {365, 0}, {3, 2}})
        add(ZlcOper{.time_rej = days_ago(days), .kod = cut.kod, .ilosc = ilosc});

    const ServiceUsage usage = service_usage(ws, cut.kod);
    EXPECT_EQ(std::tuple(usage.outstanding, usage.open_series.size(), usage.last_open_series),
              std::tuple(4, 2U, today.addDays(-20)));
    EXPECT_EQ(std::pair(usage.performed, usage.last_performed), std::pair(3, today.addDays(-3)));
}

TEST_F(Services, ADepartmentCostsThePlainMeanOfItsPricedItems)
{
    const auto stock = [this](int indeks, Decimal przelicz, Decimal stan, Decimal value) {
        add(Katalog{.indeks = indeks, .przelicz = przelicz, .dzial = 3});
        add(Magazyn{.magazyn = u"01"_s, .indeks = indeks, .stan = stan, .stan_wz = value});
    };
    stock(1, 10, 1, 10);
    add(Magazyn{.magazyn = u"02"_s, .indeks = 1, .stan = 1, .stan_wz = 30});
    stock(2, 1, 500, 2000);
    stock(3, 0, 1, 99);
    stock(4, 1, 0, 99);
    // Item 1 is worth 40 for 2 packages of 10, so 2 a unit, and item 2 costs 4; items 3 and 4 have
    // no usable price. The plain mean is 3, and 20.5 units cost 61.5.
    EXPECT_EQ(calculate_cost(ws.db, {{{3, 20}, {0, 5}, {8, 5}, {3, 0.5_d}}}).total, 61.5_d);
}

TEST_F(Services, TheVatChangeAndTheExportTakeWhatThePageSelects)
{
    const Uslugi nails = add(Uslugi{.kod = u"MAN"_s, .vat = 23, .rodzaj = u"M"_s});
    const Katalog item = add(Katalog{.indeks = 1, .vat = 23});
    const auto rates = [&] {
        return std::vector{reread(item).vat, reread(cut).vat, reread(old).vat, reread(nails).vat};
    };
    ws.service_filter.set(service_filter::of_kind(u"F"_s));

    expect_all_or_nothing([&] { change_vat_rate(ws, {.from = 23, .to = 8, .goods = true, .services = true}); });
    EXPECT_THAT(rates(), ElementsAre(8, 8, 23, 23));
    // In this order the page selects the archived service, so only that one moves from 23 to 5.
    service_list_order(ws) = tags::uslugi6;
    change_vat_rate(ws, {.from = 23, .to = 5, .services = true});
    EXPECT_THAT(rates(), ElementsAre(8, 8, 5, 23));

    EXPECT_EQ(service_sheet(ws, ArchivedServices::left_out).rows.size(), 1U);
    EXPECT_EQ(service_sheet(ws, ArchivedServices::listed).rows.size(), 2U);
}

} // namespace
} // namespace hrb
