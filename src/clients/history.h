#pragma once

// What a client has had done, and what she has booked.

#include "data/workstation.h"

namespace hrb {

/// A service, goods or material line of one of the client's orders.
struct HistoryLine {
    enum class Kind { service, goods, material };

    Kind kind = Kind::service;
    int zlecenie = 0;
    QDate data;
    QString godzina;
    QString kod; ///< a service's code or an item's index
    QString nazwa;
    Decimal ilosc;  ///< at least 1 for a service
    Decimal ilosc2; ///< an item's quantity in its second unit
    Decimal cenab;
    Decimal rabat;
    int pracownik = 0;

    /// Before the discount.
    [[nodiscard]] Decimal wartosc() const { return (ilosc * cenab).rounded(2); }
};

/// Her orders without their lines: what the finder shows above them, and what it pages through.
struct HistorySummary {
    std::vector<int> numbers; ///< one for each order, from the lowest; two orders may share one
    QDate first_order;        ///< of the lowest number
    QDate latest_order;
};

/// The lines of all her orders: by order number; in an order the services, then the items.
std::vector<HistoryLine> client_history(Database& db, int klient);
HistorySummary history_summary(Database& db, int klient);
/// The lines of her orders of that number, as `client_history` has them.
std::vector<HistoryLine> history_lines(Database& db, int klient, int zlecenie);

enum class Canceller { hidden, named };

/// A line for each coming or recent booking, and for every cancelled one.
QString planned_visits(Workstation& ws, int klient, Canceller canceller);

} // namespace hrb
