#pragma once

// Looking after vouchers that are out: finding them, their printed texts, expiry, owner, write-off and history.

#include "cashdocs/vouchers.h"

namespace hrb {

/// The condition on ZALICZKI for the vouchers with any paid or nominal value left.
Sql open_vouchers();
/// Those of them that the picker shows to this user: of one client, or of all.
Sql vouchers_to_pick(const Workstation& ws, std::optional<int> klient = {});

/// Among the rows that meet `listed`, the first whose number begins as typed; dashes are ignored.
std::optional<Zaliczki> voucher_beginning_with(Database& db, const Sql& listed, const QString& typed);
/// The client's oldest among the rows that meet `listed`.
std::optional<Zaliczki> oldest_voucher_of(Database& db, const Sql& listed, int klient);

/// The voucher, or the series of one sale.
std::vector<Zaliczki> prepayments_numbered(Database& db, qint64 numer_bonu);

/// The last day of the month that lies `months` ahead.
QDate expiry_after(QDate today, int months);

/// What is written on a printed voucher.
struct VoucherTexts {
    QString opis_kto;
    QString opis_co;
    QString info;
    QDate termin;
    bool prezent = false;
};

/// Writes them to every row under the number, and returns those rows.
std::vector<Zaliczki> store_voucher_texts(Database& db, qint64 numer_bonu, const VoucherTexts& texts);

/// The client whose voucher it is; 0 when anybody may use it.
int owner_of(const Zaliczki& voucher);

/// Each is false when the voucher is gone; `change_owner` also when there is no such client.
bool write_off_voucher(Workstation& ws, Recno voucher);
bool change_expiry(Database& db, Recno voucher, QDate termin);
bool change_owner(Database& db, Recno voucher, int klient);

/// The orders that a voucher paid, in the order of its list. Of one that is gone only the number is known.
std::vector<Zlecenia> orders_paid_with(Database& db, const Zaliczki& voucher);

/// A service or goods on an order.
struct VoucherOrderLine {
    QString nazwa;
    Decimal wartosc;
    Decimal rabat;
    int pracownik = 0;
    QString start; ///< "towar" for goods
    QString stop;
};

struct UsedMaterial {
    QString nazwa;
    Decimal koszt; ///< net
    int pracownik = 0;
    Decimal ilosc1;
    Decimal ilosc2;
};

struct VoucherOrderContents {
    std::vector<VoucherOrderLine> r_u;
    std::vector<UsedMaterial> r_m;
};

VoucherOrderContents contents_of(Workstation& ws, const Zlecenia& order);

} // namespace hrb
