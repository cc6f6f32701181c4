#pragma once

// The stored letters that more than one folder reads.

#include "base/text.h"

namespace hrb {

/// Yes-or-no fields and settings. Anything but `yes` is no.
namespace flag {
inline const QString yes = u"T"_s;
inline const QString no = u"N"_s;
} // namespace flag

inline QString flag_of(bool set)
{
    return set ? flag::yes : flag::no;
}

/// `stat_acc` of clients, employees, suppliers, goods and services.
namespace stat_acc {
inline const QString archived = u"A"_s;
inline const QString current = u"B"_s; ///< clients and suppliers

/// "Usuń" archives a row that has history, and the same button brings an archived one back as `restored`.
inline QString toggled(const QString& stat_acc, const QString& restored)
{
    return stat_acc == archived ? restored : archived;
}
} // namespace stat_acc

/// `ZLECENIA.status`
namespace order_status {
inline const QString open = u"N"_s;
inline const QString at_cash_desk = u"K"_s;
inline const QString paid = u"Z"_s;
inline const QString deleted = u"S"_s;
} // namespace order_status

/// `stat_tm` of items and order lines.
namespace item_kind {
inline const QString goods = u"T"_s;
inline const QString material = u"M"_s;
inline const QString other = u"P"_s;
} // namespace item_kind

/// `rodzaj` of warehouse documents and movements.
namespace stock_document {
inline const QString purchase = u"PZ"_s;
inline const QString receipt = u"PW"_s;
inline const QString issue = u"RW"_s;
inline const QString transfer = u"MM"_s;
inline const QString sale = u"SP"_s;
} // namespace stock_document

/// `OPER_KAS.strona`
namespace cash_side {
inline const QString in = u"WN"_s;
inline const QString out = u"MA"_s;
} // namespace cash_side

/// `typ_ktr`: whose code a row holds.
namespace party_kind {
inline const QString client = u"O"_s;
inline const QString payer = u"L"_s;
inline const QString employee = u"P"_s;
inline const QString supplier = u"D"_s;
} // namespace party_kind

/// `SCHEDUL.typ_sks`: why a booking was cancelled.
namespace cancellation {
inline const QString no_show = u"N"_s;
inline const QString late = u"B"_s;
inline const QString order_deleted = u"S"_s;
} // namespace cancellation

/// `ZALICZKI.kod` of a money voucher; a series holds its service's code.
inline const QString voucher_code = u"###"_s;

} // namespace hrb
