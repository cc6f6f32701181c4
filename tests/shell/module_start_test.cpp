/*
 * Checks two steps taken when a module starts: the comparison of the recorded program version with
 * our own, and the reset of available stock.
 */
#include "shell/module_start.h"

#include "support/salon.h"

namespace hrb {
namespace {

using ModuleStartTest = SalonTest;

TEST_F(ModuleStartTest, VersionGateAdmitsOtherReleasesOfOurVersionOnly)
{
    const auto record = [&](const QString& version) {
        VersionSettings recorded{.ver_nr = version, .ver_dat = u"2022.01.05"_s};
        write_settings(ws.path(VersionSettings::file), recorded.variables());
    };

    // The letter may differ but the number may not. On success the record is rewritten to our own
    // version and date; a refusal leaves it untouched, and a missing file is refused too.
    record(u"v.1.95a"_s);
    EXPECT_TRUE(check_ver(ws));
    EXPECT_EQ(recorded_version(ws).ver_nr, ap_ver);
    EXPECT_EQ(recorded_version(ws).ver_dat, ap_ver_data);

    record(u"v.1.94z"_s);
    EXPECT_FALSE(check_ver(ws));
    EXPECT_EQ(recorded_version(ws).ver_nr, u"v.1.94z"_s);

    QFile::remove(ws.path(VersionSettings::file));
    EXPECT_FALSE(check_ver(ws));
}

TEST_F(ModuleStartTest, AvailableStockIsResetOnlyWhileNoOrderIsOpen)
{
    const Magazyn reserved = add(Magazyn{.indeks = 1, .stan = 5, .stan_dp = 3});
    const Magazyn short_of_stock = add(Magazyn{.indeks = 2, .stan = -2, .stan_dp = -2});
    // An order at the cash desk does not hold the reset back; the open one below does.
    add(Zlecenia{.status = order_status::at_cash_desk});
    const Zlecenia open = add(Zlecenia{.status = order_status::open});

    reset_available_stock(ws);
    EXPECT_EQ(reread(reserved).stan_dp, 3);

    ws.db.remove(open);
    reset_available_stock(ws);
    EXPECT_EQ(reread(reserved).stan_dp, 5);
    // Available stock is set to the stock on hand, but a stock of -2 gives 0.
    EXPECT_EQ(reread(short_of_stock).stan_dp, 0);
}

} // namespace
} // namespace hrb
