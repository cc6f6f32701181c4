/*
 * Looks up names and patterns for categories: part categories from a fixed list, account patterns
 * from KATS, and contractor categories from rows the caller supplies.
 */
#include "library/categories.h"

#include "library/masks.h"

namespace hrb::library {

QString kat_fun(const QString& kd)
{
    static const QStringList names{u"Inne"_s,
                                   u"Części przeglądowe"_s,
                                   u"Części eksploatacyjne"_s,
                                   u"Części mechaniczne"_s,
                                   u"Części blacharskie"_s,
                                   u"Akcesoria"_s,
                                   u"Opony"_s,
                                   u"Oleje"_s,
                                   u"Produkty warsztatowe"_s,
                                   u"Inne marki"_s};
    // "07" gives the eighth name. A second character that is no digit has the value -1, for which
    // value() returns an empty string.
    return kd.size() == 2 && kd[0] == u'0' ? names.value(kd[1].digitValue()) : QString();
}

QString test_kat(Database& db, const QString& knt_tmp, const QString& knr)
{
    QStringList held;
    for (const Kats& row : db.find_all(&Kats::kategoria, knr))
        held << row.konto;
    if (held.contains(rtrim(knt_tmp)))
        return knt_tmp;

    QString pattern = padr(knt_tmp, any_account.size());
    for (qsizetype place = pattern.size() - 1; place >= 0; --place) {
        if (any_account[place] != u'?')
            continue;
        pattern[place] = u'?';
        if (held.contains(pattern))
            return pattern;
    }
    return u" "_s;
}

QString get_kat(Database& db, const QString& knr, const QString& knt_tmp)
{
    // The same search with the last two arguments the other way round.
    return test_kat(db, knt_tmp, knr);
}

QString fun_ktrg(const QString& tp, const std::array<int, 5>& codes, std::span<const ContractorCategory> ktrg)
{
    QString descriptions;
    for (const int code : codes) {
        // The first matching row counts, and a code given twice adds its description twice.
        const auto found =
            std::ranges::find_if(ktrg, [&](const ContractorCategory& row) { return row.typ == tp && row.kod == code; });
        if (found != ktrg.end())
            descriptions += found->opis.trimmed() + u", "_s;
    }
    return descriptions;
}

} // namespace hrb::library
