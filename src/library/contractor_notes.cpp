/*
 * Looks up a contractor in lists held in memory and writes a short note about his arrears or his
 * address. The searches go from the front and take the first row that fits. When a list has no
 * such row the note is empty, which callers can tell from a debtor who owes nothing in
 * `fun_zaleg`, as he gets a sentence of his own.
 */
#include "library/contractor_notes.h"

#include "common/search_keys.h"

namespace hrb::library {

QString fun_zaleg(const QString& nip, std::span<const Debtor> odc)
{
    const QString key = cnv_nip(nip);
    const auto debtor = std::ranges::find(odc, key, [](const Debtor& row) { return cnv_nip(row.nip); });
    // An empty key has to be refused, since it would match the first debtor whose own number comes
    // out empty.
    if (key.isEmpty() || debtor == odc.end())
        return {};

    QString arrears;
    // Negative amounts are listed too, while `info_odz` shows positive ones only.
    for (std::size_t bucket = 0; bucket < debtor->arrears.size(); ++bucket)
        if (debtor->arrears[bucket] != 0)
            arrears += u"[%1] %2 zł, "_s.arg(bucket).arg(debtor->arrears[bucket].to_string(2));
    if (arrears.isEmpty())
        arrears = u" - brak zaległości płatniczych"_s;
    return u"Centr.baz.dan.> %1   %2\r\n\r\n"_s.arg(debtor->nazwa.trimmed(), arrears);
}

QString info_odz(int kod, std::span<const Debtor> odz, const QString& std_param, bool all_buckets)
{
    const auto debtor = std::ranges::find(odz, kod, &Debtor::kod);
    if (debtor == odz.end())
        return {};

    // An empty optional differs from each bucket number, so with `all_buckets` the comparison
    // below leaves nothing out.
    const std::optional<Decimal> left_out = all_buckets ? std::nullopt : Decimal::parse(std_param.mid(25, 2));
    QString arrears;
    for (std::size_t bucket = 0; bucket < debtor->arrears.size(); ++bucket)
        if (debtor->arrears[bucket] > 0 && left_out != Decimal(bucket))
            arrears += u" %1[%2]"_s.arg(debtor->arrears[bucket].to_string(1)).arg(bucket);
    return arrears;
}

QString fun_ktr_imp(int rejestr, int kontrahent, QDate data, std::optional<std::span<const ImportedAddress>> tmp_adr)
{
    if (!tmp_adr)
        return u"brak..."_s;
    for (const ImportedAddress& row : *tmp_adr)
        if (row.rejestr == rejestr && row.kontrahent == kontrahent && row.data == data)
            return u"%1 %2\r%3 %4"_s.arg(row.lines[0].trimmed(), row.lines[1].trimmed(), row.lines[2].trimmed(),
                                         row.lines[3].trimmed());
    return {};
}

} // namespace hrb::library
