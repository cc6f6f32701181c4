/*
 * Builds the catalogue from the constant lists below and writes it to the database, keeping the
 * items and services in the salon for later use. Materials come first, then each brand as a
 * supplier with its goods, then each department with its services and one package. Numbers are
 * taken from the current size of salon.items and salon.services, so the order of the calls decides
 * them. salon.goods, the services and the offers hold pointers into those two containers, whose
 * elements must therefore stay in place while they grow.
 */
#include "sample/salon.h"

namespace hrb::sample {

namespace {

// A brand's place plus one is its supplier number, so changing the order here gives the suppliers
// other names.
const QString brands[] = {u"Aurelia"_s, u"Bałtyk Spa"_s, u"Kalina"_s, u"Nivalis"_s, u"Złota Nić"_s};
const QString product_lines[] = {u"Hydro"_s, u"Repair"_s, u"Sensitive"_s, u"Volume"_s};

// The price includes VAT and is for the whole package of the given millilitres.
struct Product {
    QString name;
    int millilitres;
    int price;
};

const Product shelf_products[] = {
    {u"Szampon"_s, 250, 49},         {u"Odżywka"_s, 200, 55},      {u"Maska do włosów"_s, 200, 69},
    {u"Olejek"_s, 100, 79},          {u"Krem na dzień"_s, 50, 99}, {u"Krem na noc"_s, 50, 109},
    {u"Serum"_s, 30, 139},           {u"Tonik"_s, 200, 45},        {u"Krem do rąk"_s, 75, 29},
    {u"Balsam do ciała"_s, 250, 59},
};

// add_service uses these values as places in salon.items. That works because write_catalogue adds
// the materials before anything else, so a new material needs the same place here and in the list
// below.
enum Material { shampoo, mask, dye, bleach, spray, beard_oil, cleanser, acid, algae, henna, gel, hand_cream, oil, wax };

/// In the order of `Material`.
const Product materials[] = {
    {u"Szampon techniczny"_s, 1000, 70}, {u"Maska regenerująca"_s, 500, 110},
    {u"Farba do włosów"_s, 100, 42},     {u"Rozjaśniacz"_s, 500, 120},
    {u"Lakier do włosów"_s, 500, 48},    {u"Olejek do brody"_s, 100, 60},
    {u"Żel oczyszczający"_s, 500, 95},   {u"Kwas migdałowy"_s, 100, 180},
    {u"Maska algowa"_s, 500, 140},       {u"Henna"_s, 20, 24},
    {u"Lakier hybrydowy"_s, 10, 38},     {u"Krem gabinetowy"_s, 500, 65},
    {u"Olej do masażu"_s, 1000, 90},     {u"Wosk do depilacji"_s, 800, 75},
};

// A series is offered among the treatments and differs by a flag on its Service. Extras have a
// list of their own, from which plan_visit adds up to two to a visit.
enum class Role { treatment, series, extra };

// The price includes VAT, and the dose is the millilitres of material used up by one treatment.
struct PriceListEntry {
    Role role;
    QString name;
    int price;
    int minutes;
    Material material;
    int dose;
};

// The order of the price list matters, since the first two entries that are not extras make up the
// department's package. plan_visit also needs at least one extra to draw from.
struct Department {
    Trade trade;
    QString symbol;
    QString name;
    std::vector<PriceListEntry> price_list;
};

using enum Role;

// Service codes run on from one department to the next: the 11 entries for hair take 0001 to 0011,
// so the barber's begin at 0012. An entry put in the middle shifts the codes of all that follow.
const Department departments[] = {
    {Trade::hair,
     u"FRYZJ"_s,
     u"Fryzjerstwo damskie"_s,
     {{treatment, u"Strzyżenie damskie, włosy krótkie"_s, 90, 30, shampoo, 15},
      {treatment, u"Strzyżenie damskie, włosy długie"_s, 130, 45, shampoo, 25},
      {treatment, u"Modelowanie"_s, 70, 30, spray, 15},
      {treatment, u"Koloryzacja odrostów"_s, 170, 60, dye, 40},
      {treatment, u"Koloryzacja całych włosów"_s, 260, 90, dye, 80},
      {treatment, u"Balejaż"_s, 380, 120, bleach, 60},
      {treatment, u"Upięcie okolicznościowe"_s, 180, 60, spray, 30},
      {series, u"Regeneracja keratynowa"_s, 150, 45, mask, 40},
      {extra, u"Mycie z masażem głowy"_s, 25, 15, shampoo, 20},
      {extra, u"Maska nawilżająca"_s, 45, 15, mask, 25},
      {extra, u"Tonowanie"_s, 80, 15, dye, 20}}},
    {Trade::barber,
     u"BARBE"_s,
     u"Fryzjerstwo męskie"_s,
     {{treatment, u"Strzyżenie męskie"_s, 70, 45, shampoo, 10},
      {treatment, u"Strzyżenie maszynką"_s, 45, 30, shampoo, 10},
      {treatment, u"Golenie brzytwą"_s, 65, 45, beard_oil, 4},
      {extra, u"Trymowanie brody"_s, 40, 15, beard_oil, 3},
      {extra, u"Odsiwianie"_s, 60, 15, dye, 20}}},
    {Trade::face,
     u"TWARZ"_s,
     u"Kosmetyka twarzy"_s,
     {{treatment, u"Oczyszczanie manualne"_s, 170, 60, cleanser, 15},
      {treatment, u"Peeling kawitacyjny"_s, 130, 45, cleanser, 10},
      {treatment, u"Makijaż wieczorowy"_s, 180, 60, cleanser, 5},
      {series, u"Mikrodermabrazja"_s, 190, 45, algae, 30},
      {series, u"Peeling kwasem migdałowym"_s, 200, 45, acid, 4},
      {series, u"Mezoterapia bezigłowa"_s, 240, 60, algae, 30},
      {extra, u"Henna brwi i rzęs"_s, 50, 15, henna, 1},
      {extra, u"Regulacja brwi"_s, 25, 15, wax, 8},
      {extra, u"Maska algowa"_s, 55, 15, algae, 30}}},
    {Trade::nails,
     u"DŁONI"_s,
     u"Dłonie i stopy"_s,
     {{treatment, u"Manicure klasyczny"_s, 70, 30, hand_cream, 5},
      {treatment, u"Manicure hybrydowy"_s, 120, 60, gel, 1},
      {treatment, u"Manicure japoński"_s, 100, 45, hand_cream, 5},
      {treatment, u"Pedicure klasyczny"_s, 120, 45, hand_cream, 10},
      {treatment, u"Pedicure hybrydowy"_s, 160, 75, gel, 1},
      {extra, u"Zdobienie paznokci"_s, 25, 15, gel, 1},
      {extra, u"Zabieg parafinowy"_s, 40, 15, hand_cream, 15}}},
    {Trade::body,
     u"CIAŁO"_s,
     u"Masaż i zabiegi na ciało"_s,
     {{series, u"Masaż klasyczny"_s, 160, 60, oil, 40},
      {series, u"Masaż antycellulitowy"_s, 150, 45, oil, 30},
      {series, u"Drenaż limfatyczny"_s, 170, 60, oil, 30},
      {treatment, u"Masaż pleców"_s, 100, 30, oil, 20},
      {treatment, u"Depilacja nóg woskiem"_s, 120, 45, wax, 80},
      {extra, u"Peeling ciała"_s, 70, 15, cleanser, 30},
      {extra, u"Masaż stóp"_s, 45, 15, oil, 10}}},
};

void add_supplier(Salon& salon, int kod, const QString& brand)
{
    // Only the address and phone number of this person are used, so it makes no difference that it
    // is a man.
    const Person seat = invent_person(salon.dice, true, salon.today());
    const QString nip = invent_nip(salon.dice);
    salon.db.app_bl(Dostawcy{.kod = kod,
                             .nazwa = brand.toUpper(),
                             .nazwa_1 = brand + u" Kosmetyki sp. z o.o."_s,
                             .kod_poczt = seat.kod_poczt,
                             .miasto = seat.miasto,
                             .adres = seat.adres,
                             .stat_acc = stat_acc::current,
                             .data_rej = salon.today(),
                             .nip = nip,
                             .tel = seat.komorka,
                             .user = sample_login,
                             .nip_0 = digits_of(nip)});
}

QString invent_ean(Dice& dice)
{
    // Codes that begin with 2 are for a shop's own use and belong to no real product.
    const QString digits = dice.digits(u"2###########"_s);
    // The EAN check digit: digits are weighted 1 and 3 in turn from the left, and the last digit
    // brings the sum up to a multiple of ten. A code that starts with 21 and goes on with zeros
    // has the sum 2 + 3 = 5 and gets a 5. The outer remainder turns a 10 into 0.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return digits + QString::number((10 - sum % 10) % 10);
}

// Stores the product and returns the salon's own copy, whose address add_goods keeps. The supplier
// number counts from 1.
Item& add_item(Salon& salon, const Product& product, int supplier, const QString& line, const QString& kind)
{
    // Both the net price and the purchase price come from the price with VAT. At 23 percent, 49
    // gives 39.84 net, and 60 percent of that is 23.90.
    const Decimal net = net_of(product.price, salon.vat).rounded(2);
    // indeks is one more than the item's place in salon.items, so with 14 materials in front the
    // first goods get 15.
    const Katalog row{.indeks = static_cast<int>(salon.items.size()) + 1,
                      .nazwa = join_filled({product.name, line, u"%1 ml"_s.arg(product.millilitres)}),
                      .oznaczenie = brands[supplier - 1].toUpper(),
                      .kod_prod = salon.dice.digits(u"K-#####"_s),
                      .linia = line.toUpper(),
                      .jedn_m1 = u"szt"_s,
                      .jedn_m2 = u"ml"_s,
                      .przelicz = product.millilitres,
                      .cenab = product.price,
                      .cenas = net,
                      .vat = salon.vat,
                      .data_rej = salon.today(),
                      .stat_tm = kind,
                      .kod_ean = invent_ean(salon.dice),
                      .dostawca = supplier,
                      .gr_prow = kind == item_kind::goods ? 1 : 0,
                      .cenaz = percent_of(net, 60).rounded(2)};
    // The stock record shares the item's indeks, and the item is kept as app_bl returned it.
    return salon.items.emplace_back(salon.db.app_bl(row), Magazyn{.magazyn = main_warehouse, .indeks = row.indeks});
}

void add_goods(Salon& salon, int supplier)
{
    for (const QString& line : product_lines) {
        // A copy, because the price is raised by 0 to 30 for each brand and line while the list
        // stays constant. The 4 lines of 10 products make 40 goods for each brand.
        for (Product product : shelf_products) {
            product.price += 10 * salon.dice.between(0, 3);
            salon.goods.push_back(&add_item(salon, product, supplier, line, item_kind::goods));
        }
    }
}

void add_service(Salon& salon, const Department& department, const PriceListEntry& entry)
{
    // The enum value is the place in salon.items, which holds only while the materials are the
    // first items there.
    Item& material = salon.items[entry.material];
    // The code must be worked out before the service is added below, as it depends on the size.
    // koszt is the dose's share of the package: 40 ml of a 100 ml dye bought at 20.49 costs about
    // 8.20.
    const Uslugi row{.kod = strzero(salon.services.size() + 1, 4),
                     .nazwa = entry.name,
                     .oznaczenie = department.symbol,
                     .producent = material.row.oznaczenie,
                     .jedn_m1 = u"zabieg"_s,
                     .cenab = entry.price,
                     .cenas = net_of(entry.price, salon.vat),
                     .vat = salon.vat,
                     .data_rej = salon.today(),
                     .czas = entry.minutes,
                     .koszt = material.row.cenaz * entry.dose / material.row.przelicz,
                     .gr_prow = entry.role == extra ? 2 : 1,
                     .kat_1 = department.symbol,
                     .kat_2 = entry.role == extra ? u"DODATEK"_s : u"ZABIEG"_s};
    // Links the service to its single material, with the quantity for one treatment and the same
    // code as the Uslugi row.
    salon.db.app_bl(Zestawy{.kod = row.kod,
                            .indeks_bis = material.row.indeks,
                            .ilosc = entry.dose,
                            .status = flag::yes,
                            .l_porz = 1,
                            .producent = row.producent,
                            .time_rej = salon.now()});

    // Keeps the address of the material, so salon.items must not move its elements afterwards.
    Service& service = salon.services.emplace_back(salon.db.app_bl(row), &material, entry.dose, entry.role == series);
    // A series goes in with the treatments, so it can be the main service of a visit and can also
    // be part of the package.
    Offer& offer = salon.offers[department.trade];
    (entry.role == extra ? offer.extras : offer.treatments).push_back(&service);
}

/// Three each of the department's first two treatments, a tenth cheaper.
void add_package(Salon& salon, const Department& department)
{
    constexpr int treatments_each = 3;
    const QString code = u"PAK-"_s + department.symbol;
    Decimal full_price;
    for (int position = 1; position <= 2; ++position) {
        // The position counts from 1 and the list from 0. All services of the department must have
        // been added, at least two of them not extras.
        const Uslugi& service = salon.offers[department.trade].treatments[position - 1]->row;
        salon.db.app_bl(PakPart{.kod_baz = code,
                                .kod = service.kod,
                                .ilosc = treatments_each,
                                .licz_porz = position,
                                .time_rej = salon.now()});
        full_price += service.cenab * treatments_each;
    }
    // For hair that is 3 times 90 and 3 times 130, 660 in all, which makes 594 after the discount.
    // The net price is then worked out from the rounded price.
    const Decimal price = discounted(full_price, 10).rounded(0);
    // The year of validity runs from salon.size.now, not from the day on which the package is
    // written.
    salon.db.app_bl(PakList{.kod_baz = code,
                            .nazwa = u"Pakiet: "_s + department.name.toLower(),
                            .oznaczenie = department.symbol,
                            .cenab = price,
                            .cenas = net_of(price, salon.vat),
                            .vat = salon.vat,
                            .termin = salon.size.now.date().addYears(1),
                            .time_rej = salon.now()});
}

} // namespace

void write_catalogue(Salon& salon)
{
    // Materials get a random supplier from 1 to 5, though the supplier rows are written only in
    // the next loop.
    for (const Product& material : materials)
        add_item(salon, material, salon.dice.index_in(brands) + 1, {}, item_kind::material);
    // The number is raised before use, so suppliers start at 1 and match the brands by place.
    for (int supplier = 0; const QString& brand : brands) {
        add_supplier(salon, ++supplier, brand);
        add_goods(salon, supplier);
    }

    for (const Department& department : departments) {
        salon.db.app_bl(Kats{.typ = u"1"_s, .kategoria = department.symbol, .opis = department.name});
        for (const PriceListEntry& entry : department.price_list)
            add_service(salon, department, entry);
        // Has to follow the loop above, because the package is made from the offer which that loop
        // fills.
        add_package(salon, department);
    }
    // The categories of type 2 are the values that add_service writes to kat_2, and those of type
    // 1 match kat_1. The texts must stay equal in both places.
    salon.db.app_bl(Kats{.typ = u"2"_s, .kategoria = u"ZABIEG"_s, .opis = u"Zabiegi podstawowe"_s});
    salon.db.app_bl(Kats{.typ = u"2"_s, .kategoria = u"DODATEK"_s, .opis = u"Usługi dodatkowe"_s});
    // This is the type that book_cash writes for a payment by voucher.
    salon.db.app_bl(BonTyp{.bon = u"0"_s, .opis = u"Ogólny"_s});
    salon.db.app_bl(BonTyp{.bon = u"1"_s, .opis = u"Firmowy"_s});
}

} // namespace hrb::sample
