#pragma once

// The lines of many orders at once, with what the reports need of them.

#include "data/database.h"

#include <span>
#include <unordered_map>

namespace hrb {

/// A service, goods or material line.
struct SoldLine {
    int pracownik = 0;
    int prac_zap = 0;
    int vat = 0;
    int indeks = 0; ///< of an item
    QString kod;    ///< of a service
    QString nazwa;
    QString typ_oper;
    QString stat_tm;
    Decimal ilosc; ///< a service's is at least 1; an item's is in its first unit
    Decimal ilosc2;
    Decimal cenab;
    Decimal cenaz;
    Decimal rabat; ///< all discounts together
    Decimal rabat_2;

    /// Before the discount, not rounded.
    [[nodiscard]] Decimal gross() const { return ilosc * cenab; }
    /// After the discount, in whole grosze.
    [[nodiscard]] Decimal charged() const { return discounted(gross(), rabat).rounded(2); }
    /// The same, when it is the unit price that is discounted and rounded, as goods are priced.
    [[nodiscard]] Decimal charged_by_unit() const { return ilosc * discounted(cenab, rabat).rounded(2); }
    [[nodiscard]] Decimal cost() const { return ilosc * cenaz; }
};

/// One statement reads the lines of all the orders, however many they are.
class SoldLines {
public:
    /// `heads` is "TABLE WHERE ...", or a subquery, whose rows have an order's `time_rej` and `zlecenie`.
    static SoldLines services(Database& db, const Sql& heads);
    /// Goods and materials alike.
    static SoldLines items(Database& db, const Sql& heads);
    /// Only the items that were sold to the client.
    static SoldLines goods(Database& db, const Sql& heads);

    /// The lines of that row of `heads`, in position order.
    [[nodiscard]] std::span<const SoldLine> of(Recno head) const;
    [[nodiscard]] std::size_t count() const { return lines_.size(); }

private:
    enum class Kind { services, items };

    /// Where the lines of one head lie in `lines_`.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    SoldLines(Database& db, const Sql& heads, Kind kind, const Sql& condition = {});
    void index_runs(const std::vector<Recno>& heads);

    // A year holds over a hundred thousand lines, and one array spares an allocation for each order.
    std::vector<SoldLine> lines_;
    std::unordered_map<Recno, Run> runs_;
};

/// The heads of the orders that were closed in a period, whatever became of them afterwards.
Sql orders_closed_in(Period period);

} // namespace hrb
