#pragma once

// Reading the journal of stock movements.

#include "data/database.h"

namespace hrb {

/// Whether a movement of this kind went to a client.
bool is_sale(const QString& rodzaj);

/// The name of a movement's contractor: the supplier, the client or the reason of an issue, as its kind says.
QString op_ktr(Database& db, int ktr, const QString& rdz);

inline constexpr Tag history_order{"", "data, magazyn", ""};
/// A condition on OBROTY: the item's movements in one warehouse, or in all when `magazyn` is empty.
Sql history_filter(int indeks, const QString& magazyn);
qint64 history_length(Database& db, int indeks, const QString& magazyn);
std::vector<Obroty> item_history(Database& db, int indeks, const QString& magazyn, std::optional<Period> period);

/// A line of a document, with its item.
struct DocumentLine : Obroty {
    Katalog item; ///< only its name, symbol and unit

    [[nodiscard]] Decimal value() const { return ilosc * cenaz; }
};

/// Lines added on later days included.
std::vector<DocumentLine> document_lines(Database& db, const Rejestr& header);

/// The movements of one kind in one warehouse.
struct MovementSum {
    QString magazyn;
    QString rodzaj;
    int lines = 0;
    Decimal cost;
};

std::vector<MovementSum> movement_sums(Database& db, Period period);

/// How much of an item a service used, by its kit and in fact.
struct ServiceUse {
    QString kod;
    QString nazwa;
    QString oznaczenie;
    Decimal normatyw; ///< for one treatment, in the operational unit
    qint64 ilosc_zab = 0;
    Decimal zuzycie1; ///< in the base unit
    Decimal zuzycie2; ///< in the operational unit

    [[nodiscard]] Decimal by_norm() const { return normatyw * ilosc_zab; }
};

struct ItemUse {
    std::vector<ServiceUse> services; ///< those whose kit holds the item, by code
    Decimal by_norm;
    Decimal zuzycie1;
    Decimal zuzycie2;
};

/// Over the orders opened in the period, whatever their status.
ItemUse struk_zuz(Database& db, int indeks, Period period);

} // namespace hrb
