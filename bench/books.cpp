/*
 * Audits the books with queries that return offending rows, so an empty result is a pass. Each
 * group of rules comes from a function as messages paired with queries, and check_books runs them
 * in turn against one database, turning the hits of a query into one line. Several queries put two
 * sides that must cancel into one UNION ALL with opposite signs; a group that does not sum to zero
 * is an offender, even if one side is missing.
 */
#include "books.h"

namespace hrb {

namespace {

struct Rule {
    QString fault;
    Sql offenders; ///< a query whose first column names each of them
};

std::vector<Rule> numbering_rules()
{
    // A run is matched to its counter by name alone, so the names built here must equal those in
    // NUM_DOK: a 'WN' row of kasa '1' belongs to 'num_kp1'.
    const Sql cash_numbers{
        "SELECT 'num_fr' AS run, faktura AS numer FROM FAKTURY WHERE rodzaj = 'FR' AND korekta = '' "
        "UNION ALL SELECT IIF(strona = 'WN', 'num_kp', 'num_kw') || kasa, numer FROM OPER_KAS WHERE numer <> 0"};
    const Sql cash_counters{"SELECT nazwa AS run, numer FROM NUM_DOK WHERE nazwa = 'num_fr' OR nazwa LIKE 'num_k%'"};
    const Sql stock_numbers{"SELECT rodzaj || magazyn, dok_mag FROM REJESTR WHERE rodzaj <> 'SP'"};
    const Sql stock_counters{"SELECT rodzaj || magazyn, numer FROM NR_DOK"};

    // A run passes when its count, distinct count and highest number all equal the counter: 1, 2,
    // 4 with counter 4 fails on the count, 1, 2, 2, 4 on the distinct count. Numbers without a
    // counter are held against 0 and fail. Of skipped orders only the last in a gap is told: 5
    // followed by 9 gives 8.
    return {
        {u"document numbers given twice, skipped or at odds with their counter"_s,
         Sql{"WITH G AS ("} + cash_numbers + Sql{"UNION ALL"} + stock_numbers + Sql{"), C AS ("} + cash_counters +
             Sql{"UNION ALL"} + stock_counters +
             Sql{") SELECT run FROM (SELECT run AS run, numer, 0 AS last FROM G "
                 "UNION ALL SELECT run, NULL, numer FROM C) GROUP BY run HAVING COUNT(numer) <> MAX(last) "
                 "OR COUNT(DISTINCT numer) <> MAX(last) OR MAX(numer) <> MAX(last)"}},
        {u"order numbers given twice"_s, {"SELECT zlecenie FROM ZLECENIA GROUP BY zlecenie HAVING COUNT(*) > 1"}},
        {u"order numbers skipped"_s,
         {"SELECT zlecenie - 1 FROM ZLECENIA WHERE zlecenie > 1 "
          "AND zlecenie - 1 NOT IN (SELECT zlecenie FROM ZLECENIA)"}},
        {u"client codes given twice"_s, {"SELECT kod FROM KLIENCI GROUP BY kod HAVING COUNT(*) > 1"}},
        {u"register numbers given twice"_s, {"SELECT num_ewid FROM REJESTR GROUP BY num_ewid HAVING COUNT(*) > 1"}},
    };
}

std::vector<Rule> cash_rules()
{
    const Sql sales{"WITH S AS (SELECT recno, zlecenie, wartosc FROM FAKTURY "
                    "WHERE zlecenie > 0 AND f_ra <> 'T' AND korekta = '')"};
    // A paid order counts 1 and each receipt -1, so two receipts for one paid order leave -1.
    // Balances are compared only between adjacent calendar days: 10000 plus 5000 on 'WN' less 2000
    // otherwise must open at 13000. TOTAL gives 0 for a day without rows, where the NULL of SUM
    // would hide a difference.
    return {
        {u"paid orders without exactly one receipt, or unpaid ones with a receipt"_s,
         sales + Sql{"SELECT zlecenie FROM (SELECT zlecenie, 1 AS owed FROM ZLECENIA WHERE status = 'Z' "
                     "UNION ALL SELECT zlecenie, -1 FROM S) GROUP BY zlecenie HAVING SUM(owed) <> 0"}},
        {u"orders whose receipt has another value"_s,
         sales + Sql{"SELECT zlecenie FROM S JOIN ZLECENIA z USING (zlecenie) WHERE z.wartosc <> S.wartosc"}},
        {u"receipts (by record) whose cash rows do not sum to them"_s,
         sales + Sql{"SELECT rekord FROM (SELECT rekord, kwota FROM OPER_KAS WHERE rekord <> 0 "
                     "UNION ALL SELECT recno, -wartosc FROM S) GROUP BY rekord HAVING SUM(kwota) <> 0"}},
        {u"opening balances that do not follow from the day before"_s,
         {"SELECT b.kasa || ' ' || b.data FROM STAN_KAS a "
          "JOIN STAN_KAS b ON b.kasa = a.kasa AND b.data = DATE(a.data, '+1 day') "
          "WHERE b.kwota - a.kwota <> (SELECT TOTAL(IIF(strona = 'WN', kwota, -kwota)) FROM OPER_KAS o "
          "WHERE o.kasa = a.kasa AND o.data = a.data AND 'T' NOT IN (karta, bon, kredyt, gratis))"}},
    };
}

std::vector<Rule> stock_rules()
{
    const Sql unbalanced{") GROUP BY magazyn, indeks HAVING SUM(ilosc) <> 0"};
    // A card of 30000 with 50000 received and 20000 on 'RW' balances: 30000 - 50000 + 20000 = 0.
    // With 50000 in stock and an open line of 1500, stan_dp must be 35000: 35000 - 50000 + 1500 *
    // 10 = 0.
    return {
        {u"stock cards that differ from their journal"_s,
         Sql{"SELECT magazyn || '/' || indeks FROM (SELECT magazyn, indeks, stan AS ilosc FROM MAGAZYN UNION ALL "
             "SELECT magazyn, indeks, IIF(rodzaj IN ('RW', 'SP'), ilosc, -ilosc) FROM OBROTY"} +
             unbalanced},
        // An order's line has three decimals, a card four.
        {u"stock cards whose available stock is not the book stock less the open orders"_s,
         Sql{"SELECT magazyn || '/' || indeks FROM (SELECT magazyn, indeks, stan_dp - stan AS ilosc FROM MAGAZYN "
             "UNION ALL SELECT magazyn, indeks, ilosc1 * 10 FROM ZLECENIA JOIN ZLC_PART USING (time_rej, zlecenie) "
             "WHERE status = 'N'"} +
             unbalanced},
    };
}

std::vector<Rule> prepayment_rules()
{
    // MIN(..., 0) leaves out positive movements. For a discount voucher of nominal 10000,
    // movements of -6000 and -4050 leave 50 and pass; -6000 and -4200 leave -100.
    return {
        {u"vouchers and series overdrawn"_s,
         {"SELECT numer_bonu FROM ZALICZKI WHERE kwota_roz > kwota OR kwota_rnom > kwota_nom OR rozliczono > ilosc"}},
        // A record's settled amount is capped at its value, so only the movements show a voucher spent twice.
        // A discount voucher is spent by its nominal value: its dues are rounded, and may add up to more than its
        // price. It is allowed a złoty for the grosze that a split leaves over.
        {u"vouchers overdrawn by their movements"_s,
         {"SELECT numer_bonu FROM (SELECT numer_bonu, IIF(rabat = 0, kwota, kwota_nom + 100) AS kwota FROM ZALICZKI "
          "WHERE kod = '###' UNION ALL SELECT numer_bonu, MIN(IIF(rabat = 0, kwota, kwota_nom), 0) FROM ZAL_TRAN) "
          "GROUP BY numer_bonu HAVING SUM(kwota) < 0"}},
    };
}

std::vector<Rule> container_rules()
{
    // An intact container yields the single row 'ok', which EXCEPT removes.
    return {{u"damage in the container"_s, Sql::trusted("SELECT * FROM pragma_integrity_check EXCEPT SELECT 'ok'")}};
}

} // namespace

QStringList check_books(Database& db)
{
    QStringList faults;
    for (const auto& rules : {container_rules(), numbering_rules(), cash_rules(), stock_rules(), prepayment_rules()}) {
        for (const Rule& rule : rules) {
            QStringList offenders;
            // The limit is appended here, so a rule's query must not end with a LIMIT of its own.
            db.query(rule.offenders + Sql{"LIMIT 5"}, [&](const Record& record) { offenders << record.text(0); });
            if (!offenders.isEmpty())
                faults << rule.fault + u": "_s + offenders.join(u", ");
        }
    }
    return faults;
}

} // namespace hrb
