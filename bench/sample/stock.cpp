/*
 * Keeps the sample salon's stock in memory and journals each movement in the database. An order's
 * goods leave the free quantity stan_dp in reserve, and the quantity stan with its value stan_wz
 * in issue; deliveries and breakage change all three at once. A movement changes the card first
 * and then stores an Obroty line that shows the new quantity. Deliveries and breakage also get a
 * numbered Rejestr header, stored after its lines. Changed rows and cards reach the database only
 * through save_stock_cards.
 */
#include "sample/salon.h"

namespace hrb::sample {

namespace {

constexpr int least_on_shelf = 3;
constexpr int breakage_category = 1;

// With nothing in stock there is no average, so the card's own cenaz stands in. Four pieces worth
// 10 give 2.5.
Decimal average_cost(const Magazyn& card)
{
    return card.stan == 0 ? card.cenaz : card.stan_wz / card.stan;
}

int draw_document_number(Salon& salon, const QString& kind)
{
    NrDok counter = salon.db.find(&NrDok::rodzaj, kind).value_or(NrDok{.magazyn = main_warehouse, .rodzaj = kind});
    ++counter.numer;
    counter.time_rej = salon.now();
    // A recno of 0 marks a counter built just above rather than found, so it is appended; a found
    // one is updated.
    if (counter.recno == 0)
        salon.db.app_bl(counter);
    else
        salon.db.update(counter);
    return counter.numer;
}

/// The header is stored by `save_document`, once its lines have given it its values.
Rejestr begin_document(Salon& salon, const QString& kind, int contractor, const QString& prefix)
{
    const int number = draw_document_number(salon, kind);
    // num_ewid follows from the number of headers already stored, so a document has to be saved
    // before the next one begins, or both would get the same number.
    return {.magazyn = main_warehouse,
            .num_ewid = static_cast<int>(salon.db.record_count<Rejestr>()) + 1,
            .data = salon.today(),
            .rodzaj = kind,
            .dokument = u"%1 %2/%3"_s.arg(prefix).arg(number).arg(salon.today().year()),
            .z_dnia = salon.today(),
            .kontrahent = contractor,
            .dok_mag = number};
}

void save_document(Salon& salon, Rejestr document)
{
    document.wart_z_23 = document.wart_z;
    document.wart_zb = gross_of(document.wart_z, salon.vat).rounded(2);
    salon.db.app_bl(document);
}

/// The journal line of a movement that the item's card already shows.
Obroty movement(const Salon& salon, const Item& item, Decimal quantity, Decimal cost)
{
    return {.magazyn = main_warehouse,
            .indeks = item.row.indeks,
            .ilosc = quantity,
            .stan = item.card.stan,
            .cenaz = cost,
            .cenas = item.row.cenas,
            .user = salon.receptionist().kod,
            .time_rej = salon.now(),
            .data = salon.today(),
            .vat = item.row.vat};
}

// The header is taken by reference because each line adds its quantity times cenaz and times cenas
// to the header's totals.
void add_line(Salon& salon, Rejestr& document, Obroty line)
{
    line.dokument = document.dokument;
    line.z_dnia = document.z_dnia;
    line.kontrahent = document.kontrahent;
    line.rodzaj = document.rodzaj;
    line.num_ewid = document.num_ewid;
    salon.db.app_bl(line);
    document.wart_z += line.ilosc * line.cenaz;
    document.wart_sb += line.ilosc * line.cenas;
}

void deliver(Salon& salon, int supplier, const std::vector<Item*>& items)
{
    Rejestr document = begin_document(salon, stock_document::purchase, supplier, u"FV"_s);
    for (Item* item : items) {
        // Twice the week's use plus 6: a use of 4 brings 14, and an unused item still gets 6.
        const Decimal quantity = (2 * item->used_this_week).rounded(0) + 2 * least_on_shelf;
        const Decimal price = percent_of(item->row.cenaz, salon.dice.between(96, 104)).rounded(2);
        Magazyn& card = item->card;
        card.stan += quantity;
        card.stan_dp += quantity;
        card.stan_wz += quantity * price;
        // The addition goes to prr, and prm then becomes a copy of the sum. The values below work
        // alike.
        card.prm = card.prr += quantity;
        card.prm_wz = card.prr_wz += quantity * price;
        card.cenad = item->row.cenad = price;
        item->row.data_p = salon.today();
        add_line(salon, document, movement(salon, *item, quantity, price));
    }
    save_document(salon, document);
}

} // namespace

void take_deliveries(Salon& salon)
{
    // Grouping by dostawca gives one document for each supplier. With a use of 4 an item is wanted
    // once fewer than 3 + 6 = 9 are free.
    std::map<int, std::vector<Item*>> wanted;
    for (Item& item : salon.items)
        if (item.card.stan_dp < least_on_shelf + item.used_this_week * 1.5_d)
            wanted[item.row.dostawca].push_back(&item);
    for (const auto& [supplier, items] : wanted)
        deliver(salon, supplier, items);
    // Reset only now, because deliver derives its quantities from this figure.
    for (Item& item : salon.items)
        item.used_this_week = 0;
}

void write_off_breakage(Salon& salon)
{
    Item& item = *salon.dice.one_of(salon.goods);
    Magazyn& card = item.card;
    if (card.stan_dp < 2)
        return;

    // Taken before stan falls, so the average still includes the broken piece. The rounded amount
    // serves both card and document, which therefore agree.
    const Decimal cost = average_cost(card).rounded(2);
    card.stan -= 1;
    card.stan_dp -= 1;
    card.stan_wz -= cost;
    card.rom = card.ror += 1;
    card.rom_wz = card.ror_wz += cost;
    item.row.data_r = salon.today();
    Rejestr document = begin_document(salon, stock_document::issue, breakage_category, u"Straty"_s);
    add_line(salon, document, movement(salon, item, 1, cost));
    save_document(salon, document);
}

// With 3 free, a quantity of 2 leaves 1 without a delivery, while a quantity of 3 brings one
// first.
void reserve(Salon& salon, Item& item, Decimal quantity)
{
    // Never down to nothing, so that whoever tries the sample can add any item to an order.
    if (item.card.stan_dp < quantity + 1)
        deliver(salon, item.row.dostawca, {&item});
    item.card.stan_dp -= quantity;
    item.used_this_week += quantity;
}

// Returns the cost of the goods issued. It leaves stan_dp alone, since lowering that is the part
// of reserve.
Decimal issue(Salon& salon, const Zlecenia& order, const ZlcPart& line)
{
    Item& item = salon.item(line.indeks);
    Magazyn& card = item.card;
    // Stored on the card so that average_cost still has a price when stan has come down to 0.
    card.cenaz = average_cost(card);
    const Decimal value = (line.ilosc1 * card.cenaz).rounded(4);
    card.stan -= line.ilosc1;
    card.stan_wz -= value;
    card.spm = card.spr += line.ilosc1;
    card.spm_wz = card.spr_wz += value;

    Obroty sale = movement(salon, item, line.ilosc1, card.cenaz);
    sale.przelicz = item.row.przelicz;
    sale.dokument = u"Zlecenie-"_s + str(order.zlecenie, 6);
    sale.z_dnia = order.data;
    // Replaces the current time set by movement with the order's own.
    sale.time_rej = order.time_rej;
    sale.kontrahent = order.klient;
    sale.pracownik = line.pracownik;
    sale.rodzaj = stock_document::sale;
    sale.zlecenie = order.zlecenie;
    salon.db.app_bl(sale);
    return value;
}

// Call it after the last movement: later changes to rows and cards would stay in memory.
void save_stock_cards(Salon& salon)
{
    for (const Item& item : salon.items) {
        salon.db.update(item.row);
        salon.db.app_bl(item.card);
    }
}

} // namespace hrb::sample
