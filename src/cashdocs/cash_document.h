#pragma once

// A KP or KW document, and the sale, refund or surcharge that stands behind it.

#include "cashdocs/cash_book.h"
#include "cashdocs/series_offer.h"
#include "cashdocs/voucher_payment.h"

#include <variant>

namespace hrb {

/// Who pays or is paid. The code is not checked, and the name is free text.
struct Contractor {
    QString typ_ktr = party_kind::client;
    int kod = 0;
    QString nazwa;
};

/// The client who gets a voucher or a series; somebody else may be paying.
struct Buyer {
    int klient = 0;
    QString opis_kl;
    bool prezent = false;
};

/// The cash row alone, and the debit of the voucher that pays it, or the credit of one that money goes onto.
struct PlainDocument {};

struct VoucherSale {
    Buyer buyer;
    Decimal kwota_nom;
    Decimal rabat;
    bool okaziciel = false;
};

/// What is not paid now stays as the debt of the prepayment document.
struct SeriesSale {
    Buyer buyer;
    SeriesOffer offer;
};

/// Pays out the series' `value_left`: as a new voucher when that is the payment kind.
struct SeriesRefund {
    Zaliczki series;
};

/// Money in for a sales document's debt, or out for what was overpaid.
struct Surcharge {
    Faktury document; ///< as the user saw it
};

using CashPurpose = std::variant<PlainDocument, VoucherSale, SeriesSale, SeriesRefund, Surcharge>;

struct CashDocument {
    int kasa = 1;
    QString strona = cash_side::in;
    Decimal kwota;
    Contractor contractor;
    QString opis;
    PaymentKind payment = PaymentKind::cash;
    qint64 numer_bonu = 0; ///< of the paying voucher; it counts only in a payment by voucher
    int platnik = 0;
    CashPurpose purpose;
};

/// What a voucher of this nominal value costs.
Decimal voucher_price(Decimal kwota_nom, Decimal rabat);
/// "Zwrot przedpłaty za: 6 * Masaż"
QString refund_text(const Zaliczki& series);
/// The cash document that would settle a sales document in full.
CashDocument surcharge_for(Database& db, int kasa, const Faktury& document);

enum class CashRefusal {
    none,
    no_amount,
    no_contractor,
    no_text,
    voucher_paid_by_voucher,
    discount_too_high,
    price_above_services,
    amount_above_price,
    no_client,
    series_changed,
    document_changed,
    paying_voucher, ///< the verdict says why
};

/// What can be told before anything is written. Saving asks it again.
[[nodiscard]] CashRefusal check_cash_document(Database& db, const CashDocument& document);

struct CashOutcome {
    CashRefusal refusal = CashRefusal::none;
    VoucherVerdict verdict;
    std::vector<OperKas> cash_rows;
    qint64 issued = voucher_number::none; ///< the number of the new voucher or series
};

/// Writes the cash rows and all the records of the purpose, or nothing.
[[nodiscard]] CashOutcome save_cash_document(Workstation& ws, const CashDocument& document);

} // namespace hrb
