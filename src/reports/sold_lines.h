#pragma once

// The lines of many orders at once, with what the reports need of them.

#include "data/database.h"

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
    [[nodiscard]] const std::vector<SoldLine>& of(Recno head) const;
    [[nodiscard]] std::size_t count() const { return count_; }

private:
    enum class Kind { services, items };

    SoldLines(Database& db, const Sql& heads, Kind kind, const Sql& condition = {});

    std::unordered_map<Recno, std::vector<SoldLine>> lines_;
    std::size_t count_ = 0;
};

/// The heads of the orders that were closed in a period, whatever became of them afterwards.
Sql orders_closed_in(Period period);

} // namespace hrb
