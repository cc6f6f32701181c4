/*
 * Describes an order's lines as text and stores its treatment parameters and photos.
 * `order_account` reads the services and then the materials, and has `service_entries` and
 * `item_entries` turn each line into a few rows of text. The setters write through `modify`,
 * touching only the fields concerned, so the window's older copy of the order does not replace the
 * whole row.
 */
#include "orders/details.h"

#include "catalogue/items.h"
#include "clients/client.h"
#include "orders/archive.h"
#include "orders/order.h"
#include "staff/employee.h"

namespace hrb {

namespace {

constexpr int rule_length = 50;

// The code is shown in any case; the name stays blank when the employee is not found or is
// archived.
QString employee_entry(Database& db, const QString& role, int kod)
{
    const std::optional<Prac> employee = find_employee(db, kod);
    const QString name = employee && !is_archived(*employee) ? employee_name(*employee) : QString();
    return role + u": [%1]  "_s.arg(kod) + name;
}

QString price_entry(Decimal value, const QString& gap, Decimal rabat)
{
    const QString discount = rabat == 0 ? QString() : u"(rabat: %1 %)"_s.arg(amount_text(rabat, 1));
    return u"cena sprzedaży brutto: %1 zł"_s.arg(amount_text(value)) + gap + discount;
}

QString quantity_entry(Decimal quantity, int decimals, const QString& unit)
{
    return u"%1 (%2)"_s.arg(amount_text(quantity, decimals), unit);
}

QStringList service_entries(Workstation& ws, const ZlcOper& line)
{
    return {counted_name(line), price_entry(line_value(line, ws.desk.std_dkl), u" "_s, line.rabat),
            employee_entry(ws.db, u"pracownik"_s, line.pracownik), employee_entry(ws.db, u"pomocnik"_s, line.pomocnik)};
}

QStringList item_entries(Workstation& ws, const ZlcPart& line)
{
    // An item missing from the catalogue leaves only the units blank, because the name and the
    // quantities come from the line itself.
    const Katalog item = find_item(ws.db, line.indeks).value_or(Katalog{});
    const QString employee = employee_entry(ws.db, u"pracownik"_s, line.pracownik);
    QString quantity = quantity_entry(line.ilosc1, 5, item.jedn_m1);
    if (line.stat_tm != item_kind::material)
        return {u"Towar handlowy: "_s + line.nazwa, quantity,
                price_entry(line_value(line, ws.desk.std_dkl), u"   "_s, line.rabat), employee};

    // The second quantity appears only when it differs from the first. A material shows its net
    // cost, where goods show the gross sale price with the discount.
    if (line.ilosc2 != line.ilosc1)
        quantity += u"     "_s + quantity_entry(line.ilosc2, 3, item.jedn_m2);
    return {u"Materiał: "_s + line.nazwa, quantity, u"koszt netto: %1 zł"_s.arg(amount_text(material_cost(line))),
            employee};
}

} // namespace

ParameterCaptions::ParameterCaptions()
{
    for (int number = 1; QString & caption : det_op)
        caption = u"Parametr nr %1"_s.arg(number++);
}

Variables ParameterCaptions::variables()
{
    Variables list;
    add_numbered(list, u"det_op"_s, det_op);
    return list;
}

QString order_account(Workstation& ws, const Zlecenia& order)
{
    const QString rule(rule_length, u'-');
    QStringList entries;
    for (const ZlcOper& line : service_lines(ws.db, order))
        entries << service_entries(ws, line) << rule;
    // The double rule parts services from materials and is there even when the order has neither.
    entries << QString(rule_length, u'=');
    for (const ZlcPart& line : material_lines(ws.db, order))
        entries << item_entries(ws, line) << rule;
    return u'\n' + entries.join(u'\n');
}

// `edited` starts as a copy of `shown`, so `copy_changes` sees a difference only in parameters
// that were really altered. If just the second value changed, `par_2` is written and the other
// four keep what the row holds now.
void set_treatment_parameters(Database& db, const Zlecenia& shown,
                              const std::array<Decimal, treatment_parameters>& values)
{
    Zlecenia edited = shown;
    for (int number = 1; const Decimal value : values)
        numbered(edited, &Zlecenia::par_1, number++) = value.to_int();
    db.modify<Zlecenia>(shown.recno, [&](Zlecenia& row) { copy_changes(shown, edited, row); });
}

void set_order_photo(Database& db, Recno order, int slot, const QString& path)
{
    // The slot picks the field counted from `pic_1`, so slot 3 writes `pic_3`.
    db.modify<Zlecenia>(order, [&](Zlecenia& row) { numbered(row, &Zlecenia::pic_1, slot) = path; });
}

QString photo_caption(Database& db, const Zlecenia& order)
{
    const QString client = client_name(find_client(db, order.klient).value_or(Klienci{}));
    // All four texts go into one `arg` call, which fills the places in a single pass. With chained
    // calls, a "%4" inside a client's name would be taken for a place.
    return u"Zlecenie: %1 z dnia: %2    %3   (%4)"_s.arg(QString::number(order.zlecenie), dtoc(order.data), client,
                                                         QString::number(order.klient));
}

} // namespace hrb
