/*
 * Holds the separate steps that check the recorded version and put the data in order at start.
 * They share no state but the workstation, and each writes only where the data call for it.
 */
#include "shell/module_start.h"

namespace hrb {

namespace {

/// "v.1.95": the releases of one version differ in a last letter and share their tables' structure.
constexpr qsizetype structure_version_length = 6;

struct MarkSettings {
    static constexpr QStringView file = u"DL_OZN.MEM";
    Variables variables() { return {HRB_VARIABLE(dl_ozn)}; }

    int dl_ozn = 5;
};

} // namespace

VersionSettings recorded_version(Workstation& ws)
{
    VersionSettings recorded{.ver_nr = {}, .ver_dat = {}};
    ws.load(recorded);
    return recorded;
}

bool check_ver(Workstation& ws)
{
    VersionSettings recorded = recorded_version(ws);
    // Only the first six characters must agree: for a program at v.1.95b, tables stamped v.1.95a
    // pass and are stamped anew below, while v.1.94 is refused. An empty record is refused too.
    if (!recorded.ver_nr.startsWith(ap_ver.first(structure_version_length)))
        return false;

    if (!recorded.ver_nr.startsWith(ap_ver) || !recorded.ver_dat.startsWith(ap_ver_data)) {
        VersionSettings ours = recorded;
        ours.ver_nr = ap_ver;
        ours.ver_dat = ap_ver_data;
        ws.save(recorded, ours);
    }
    return true;
}

void reset_available_stock(Workstation& ws)
{
    Transaction transaction(ws.db);
    if (ws.db.exists<Zlecenia>({"WHERE status = ?", order_status::open}))
        return;
    // MAX with two arguments is SQLite's scalar function, so a stan of -3 gives 0. The condition
    // keeps rows that are already right from being written.
    ws.db.execute({"UPDATE MAGAZYN SET stan_dp = MAX(stan, 0) WHERE stan_dp <> MAX(stan, 0)"});
    transaction.commit();
}

void provide_mark_length(Workstation& ws)
{
    if (MarkSettings marks; !ws.load(marks))
        ws.save(marks, marks);
}

} // namespace hrb
