#pragma once

// What a client has paid in advance, and what she owes.

#include "data/workstation.h"

namespace hrb {

/// `FAKTURY.zlecenie` of the documents that have no order.
namespace prepayment_of {
inline constexpr int series = -1;
inline constexpr int vouchers = -2;
} // namespace prepayment_of

/// `FAKTURY.rodzaj`
namespace sales_document {
inline const QString receipt = u"FR"_s;
inline const QString invoice = u"FV"_s;
inline const QString prepayment = u"FZ"_s;
} // namespace sales_document

/// "12/13/HRB"
QString document_number(const Faktury& document);
/// At the sale and by later surcharges.
Decimal paid_for(const Faktury& document);
/// What is neither paid nor given free; negative when the document was overpaid.
Decimal left_to_pay(const Faktury& document);
/// The sale of a series or of vouchers.
bool is_prepayment(const Faktury& document);
/// "zakup serii - 2024.03.14 - na kwotę: "
QString prepayment_heading(const Faktury& document);

/// A voucher or a prepayment of money, not a series.
bool holds_money(const Zaliczki& prepayment);

struct Prepaid {
    Decimal glob_bony;  ///< money left on vouchers
    Decimal glob_serie; ///< the value of the series' treatments not used yet
};

/// Vouchers and series older than this are shown to an administrator only.
Moment oldest_prepayment_shown(const Workstation& ws);

Prepaid pok_zal(Workstation& ws, int klient);

/// A sales document that was not paid exactly.
struct DebtLine {
    QDate data;
    Decimal kwota;
    Decimal zaplacono; ///< surcharges included
    Decimal gratis;
    QString podstawa;

    [[nodiscard]] Decimal unpaid() const { return kwota - zaplacono; }
};

struct Debt {
    std::vector<DebtLine> dlg; ///< oldest first
    Decimal total;             ///< what was given free of charge is listed, but is not owed
};

Debt client_debt(Database& db, int klient);

} // namespace hrb
