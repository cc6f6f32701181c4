/*
 * Provides the small warehouse that the goods page tests and the posting tests start from, with
 * helpers to build a posting and to read a stock card.
 */
#pragma once

#include "catalogue/stock.h"
#include "support/salon.h"
#include "warehouse/entries.h"

namespace hrb {

/// A supplier, a hair dye of which ten tubes were bought at 20 zł, and a shampoo that was never in stock.
class WarehouseTest : public SalonTest {
protected:
    // The two items are members and so exist before this body runs, which entry relies on for the
    // dye's index. The supplier goes in first because the receipt names him by his code, 4.
    WarehouseTest()
    {
        add(Dostawcy{.kod = 4, .nazwa = u"HURTWŁOS"_s, .nazwa_1 = u"Hurtownia Włos"_s, .nazwa_2 = u"sp. z o.o."_s});
        zap_zak(ws, entry(10, 20));
    }

    // Unaltered, this is a purchase of dye for warehouse 01. The price defaults to 0, which suits
    // issues but is refused by enter_receipt for a purchase. For a sale, ktr carries the order
    // number.
    Posting entry(Decimal il, Decimal cz = 0, const QString& rdz = stock_document::purchase, int ktr = 4) const
    {
        return {today, u"01"_s, dye.indeks, il, cz, u"FV 12/2024"_s, today, ktr, rdz, {}};
    }

    // A missing card comes back as an empty one, so a stock of 0 does not prove that a card
    // exists.
    Magazyn card(const Katalog& item, const QString& magazyn = u"01"_s)
    {
        return find_card(ws.db, magazyn, item.indeks).value_or(Magazyn{});
    }

    // One tube holds 60 ml, and the prices agree with the rate: 40 * 1.23 = 49.20.
    const Katalog dye = add(Katalog{.indeks = 1,
                                    .nazwa = u"Farba 7/43 średni blond miedziany"_s,
                                    .oznaczenie = u"FA-743"_s,
                                    .linia = u"Koloryzacja"_s,
                                    .jedn_m1 = u"tuba"_s,
                                    .jedn_m2 = u"ml"_s,
                                    .przelicz = 60,
                                    .cenab = 49.20_d,
                                    .cenas = 40,
                                    .vat = 23,
                                    .stat_tm = item_kind::material,
                                    .dostawca = 4});
    // It has no supplier, so it cannot be ordered; cenad, 25, is the price that values it while it
    // has no stock.
    const Katalog shampoo = add(Katalog{.indeks = 2,
                                        .nazwa = u"Szampon nawilżający 250 ml"_s,
                                        .oznaczenie = u"SZ-250"_s,
                                        .jedn_m1 = u"szt."_s,
                                        .jedn_m2 = u"szt."_s,
                                        .przelicz = 1,
                                        .cenab = 54,
                                        .cenad = 25,
                                        .vat = 8,
                                        .stat_tm = item_kind::goods});
};

} // namespace hrb
