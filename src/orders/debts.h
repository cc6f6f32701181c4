#pragma once

// A client's debts and prepayments, as the closing form and the list of unsettled transactions count them.

#include "data/workstation.h"

namespace hrb {

/// What was given free of charge counts as unpaid here, and prepayments of any age count.
struct ClientStanding {
    Decimal owed_for_services;
    Decimal owed_for_series;
    Decimal owed_for_vouchers;
    Decimal unused_series;
    Decimal unused_vouchers;
};

ClientStanding client_standing(Database& db, int klient);

struct UnsettledDocument {
    QDate data;
    QString dokument;
    Decimal wartosc;
    Decimal zaplacono; ///< with the surcharges and what was given free of charge
    QString komentarz;

    [[nodiscard]] Decimal debt() const { return wartosc - zaplacono; }
};

struct UnsettledDocuments {
    std::vector<UnsettledDocument> rozo; ///< newest first; the overpaid ones too
    Decimal total;
};

UnsettledDocuments unsettled_documents(Database& db, int klient);

} // namespace hrb
