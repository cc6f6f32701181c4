/*
 * Picks the medical treatments out of an order's lines and writes them into the client's
 * measurement record for the day of the order. The lookup by code also serves callers that need a
 * treatment's own data, such as its VAT rate.
 */
#include "orders/treatment_history.h"

#include "clients/measurements.h"

namespace hrb {

MedicalTreatments medical_treatments(Database& db, const std::vector<ZlcOper>& lines)
{
    QStringList codes;
    for (const ZlcOper& line : lines)
        codes << line.kod;

    MedicalTreatments treatments;
    const Sql medical = all_of({is_one_of({"kod"}, codes), {"zabieg = ?", flag::yes}});
    // `emplace` keeps the first row for a code, so the map has one entry per code.
    db.each<Uslugi>(by_tag(tags::uslugi1, medical), [&](Uslugi service) { treatments.emplace(service.kod, service); });
    return treatments;
}

void record_treatments(Workstation& ws, const Zlecenia& order, const std::vector<ZlcOper>& lines)
{
    const MedicalTreatments medical = medical_treatments(ws.db, lines);
    QString entries;
    // Goes by lines, not by map entries, so a treatment sold on two lines is recorded twice.
    for (const ZlcOper& line : lines) {
        if (const auto found = medical.find(line.kod); found != medical.end()) {
            const Uslugi& service = found->second;
            entries +=
                u"%1 (%2 kod:%3)\r"_s.arg(service.nazwa.trimmed(), service.oznaczenie.trimmed(), line.kod.trimmed());
        }
    }
    // Leaves before the day's record is opened, so an order without medical treatments does not
    // touch it.
    if (entries.isEmpty())
        return;

    Transaction transaction(ws.db);
    Pomiary day = open_measurement(ws, order.klient, order.time_rej.date());
    set_long_text(day, &Pomiary::zab_1, entries + long_text(day, &Pomiary::zab_1));
    ws.db.update(day);
    transaction.commit();
}

} // namespace hrb
