#pragma once

// Products that can stand in for one another, and the components of a product.

#include "data/table.h"

#include <span>

namespace hrb::library {

struct PriceListRow {
    Recno recno = 0;
    int indeks = 0;
    QString kod_prod;
    QString nazwa;
    QString jedn_miary;
    int dostawca = 0;
    Decimal cenaz;
};

using PriceList = std::span<const PriceListRow>;

/// `kod_prod_z` can stand in for `kod_prod`.
struct Substitution {
    QString kod_prod;
    QString kod_prod_z;
    int dostawca = 0;
};

struct Substitute {
    PriceListRow product; ///< named "---", with no record number, when the price list lacks it
    int lev = 0;          ///< how many substitutions away it is
};

/// Adds to `zmn_tmp` the code's substitutes, and theirs, down to ten levels; each only once.
void get_in_z(const QString& kod_prod, std::span<const Substitution> zamien, PriceList cnz,
              std::vector<Substitute>& zmn_tmp);

/// Adds to `zmn` the code itself and all its substitutes, whatever their case. False when the chain is longer than a
/// hundred levels and was cut there.
bool dod_zam(const QString& kod_prod, std::span<const Substitution> zamien, PriceList cnz,
             std::vector<PriceListRow>& zmn);

/// A product's name by its index or, failing that, by its producer's code; empty when neither is listed.
QString pok_zn(int indeks, const QString& kod_prod, PriceList cn);

/// One `indeks` is made with `ilosc` of `indeks_bis`.
struct KitRow {
    int indeks = 0;
    int indeks_bis = 0;
    Decimal ilosc;
};

struct ComponentLabel {
    int l_porz = 0;
    PriceListRow component;
    Decimal ilosc_jedn; ///< for one unit of the product
    Decimal ilosc;
    QString kod;     ///< twelve digits
    QString kod_ean; ///< this and the picture are filled by `def_k_tch`
    QString picture;
};

std::vector<ComponentLabel> component_labels(int indeks, Decimal quantity, std::span<const KitRow> kits, PriceList cnz);

} // namespace hrb::library
