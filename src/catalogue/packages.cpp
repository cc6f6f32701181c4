/*
 * Keeps packages in PakList and their services in PakPart, joined by the code kod_baz. Adding
 * checks and writes in one transaction, and a refusal returns before anything is written.
 */
#include "catalogue/packages.h"

#include "catalogue/services.h"

namespace hrb {

std::vector<PackageLine> package_lines(Database& db, const QString& kod_baz)
{
    std::vector<PackageLine> lines;
    for (const PakPart& part : db.all<PakPart>(by_tag(tags::pak_part1, {"kod_baz = ?", kod_baz})))
        lines.push_back({part, find_active_service(db, part.kod).value_or(Uslugi{})});
    return lines;
}

PackageSave add_package(Workstation& ws, PakList package)
{
    if (is_blank(package.kod_baz))
        return PackageSave::no_code;

    Transaction transaction(ws.db);
    // The test runs one way: with "ABC" stored, "AB" is refused, but with "AB" stored, "ABC" is
    // accepted.
    if (ws.db.exists<PakList>(where(starts_with({"kod_baz"}, package.kod_baz))))
        return PackageSave::code_taken;
    package.vat = ws.vat().glob_vat_a;
    package.time_rej = Moment(package.termin);
    ws.db.app_bl(package);
    transaction.commit();
    return PackageSave::saved;
}

void delete_package(Database& db, const PakList& package)
{
    Transaction transaction(db);
    db.remove(package);
    // Lines belong to a code, not to a row, so they stay while another package still has the same
    // code. The package must be removed first, or this search would find it.
    if (!db.find(&PakList::kod_baz, package.kod_baz))
        db.remove_all<PakPart>({"WHERE kod_baz = ?", package.kod_baz});
    transaction.commit();
}

PackageLineSave add_package_line(Database& db, PakPart line)
{
    if (is_blank(line.kod) || line.ilosc == 0)
        return PackageLineSave::incomplete;

    Transaction transaction(db);
    if (!db.find(&PakList::kod_baz, line.kod_baz))
        return PackageLineSave::package_gone;
    const Sql of_package{"WHERE kod_baz = ?", line.kod_baz};
    if (db.exists<PakPart>(of_package + Sql{"AND kod = ?", line.kod}))
        return PackageLineSave::repeated;
    line.licz_porz = db.highest(&PakPart::licz_porz, of_package) + 1;
    db.app_bl(line);
    transaction.commit();
    return PackageLineSave::saved;
}

void delete_package_line(Database& db, const PakPart& line)
{
    db.remove(line);
}

} // namespace hrb
