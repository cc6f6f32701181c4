#pragma once

// What a client is about to prepay: up to nine services, their discounts and the price of the whole.

#include "catalogue/packages.h"

#include <array>

namespace hrb {

struct SeriesLine {
    QString kod; ///< empty on an unused line
    QString nazwa;
    int ilosc = 0;
    Decimal cenab;          ///< the base price
    Decimal typed_discount; ///< `rabat` returns to it when a spread price is dropped
    Decimal rabat;
    Decimal cena; ///< the sale price
    Decimal wartosc;

    [[nodiscard]] Decimal base_value() const { return cenab * ilosc; }
};

/// Any change of a line prices all the lines by their typed discounts again, and makes their sum the price.
class SeriesOffer {
public:
    static constexpr size_t line_count = 9;

    [[nodiscard]] const std::array<SeriesLine, line_count>& lines() const { return lines_; }
    [[nodiscard]] Decimal base_total() const;
    [[nodiscard]] Decimal sale_total() const;
    /// What the client is to pay for the whole.
    [[nodiscard]] Decimal price() const { return price_; }
    /// "Przedpłata: 3 * Masaż"
    [[nodiscard]] QString description() const;
    /// The lines that become series, with the price spread over them.
    [[nodiscard]] std::vector<SeriesLine> sold_lines() const;

    /// Both give the line the discount typed last. A blank service empties the line.
    void set_service(size_t line, const Uslugi& service, int ilosc);
    void set_quantity(size_t line, int ilosc);
    /// More than 100 counts as 0.
    void set_discount(size_t line, Decimal rabat);
    /// Fills the first lines and takes the package's price, which does not show in the lines yet.
    void set_package(const std::vector<PackageLine>& services, Decimal price);
    /// Spreads the price over the lines in proportion to their values; they add up to it to the grosz.
    void set_price(Decimal price);
    /// Empties the lines; the discount typed last is still remembered.
    void clear();

private:
    void apply_typed_discounts();

    std::array<SeriesLine, line_count> lines_;
    Decimal price_;
    Decimal last_discount_;
};

} // namespace hrb
