#include "orders/ui/order_sheet.h"

#include "catalogue/items.h"
#include "clients/client.h"
#include "common/people.h"
#include "orders/order.h"
#include "printing/print_report.h"
#include "staff/employee.h"

namespace hrb {

namespace {

constexpr size_t rows_to_fill_in = 4;

/// "[17]  -  NOWAK  -  Ewa Nowak", for a client or an employee.
template <class Person>
QString person_text(int kod, const std::optional<Person>& found)
{
    if (kod == 0)
        return {};
    const Person person = found.value_or(Person{});
    return u"[%1]  -  %2  -  %3"_s.arg(QString::number(kod), person.nazwa.trimmed(),
                                       join_filled({person.imie, person.nazwisko}));
}

QString initials(Database& db, const QString& login)
{
    const auto user = db.find(&Kody::kod, login);
    return user ? u"%1.%2."_s.arg(user->imie.trimmed().left(1), user->nazwisko.trimmed().left(1)) : QString();
}

ReportTable with_empty_rows(ReportTable table)
{
    for (size_t row = 0; row < rows_to_fill_in; ++row)
        table.row({u" "_s});
    return table.ruled();
}

ReportTable services_table(const std::vector<ZlcOper>& lines, const Employees& employees)
{
    ReportTable table({ReportColumn::text(u"Zabieg"_s, 3), ReportColumn::quantity(u"Ilość"_s),
                       ReportColumn::quantity(u"Czas (min)"_s), ReportColumn::text(u"Wykonawca"_s)});
    for (const ZlcOper& line : lines)
        table.row({line.nazwa, treatments_of(line), line.czas_plan, employees.short_name(line.pracownik)});
    return with_empty_rows(std::move(table));
}

ReportTable materials_table(Database& db, const std::vector<ZlcPart>& lines, const Employees& employees)
{
    ReportTable table({ReportColumn::text(u"Towar lub materiał"_s, 3), ReportColumn::quantity(u"Ilość"_s),
                       ReportColumn::centred(u"Jm."_s), ReportColumn::centred(u"Magazyn"_s),
                       ReportColumn::text(u"Pobrał"_s)});
    for (const ZlcPart& line : lines) {
        const Katalog item = find_item(db, line.indeks).value_or(Katalog{});
        // Goods are sold by the piece, materials are measured out.
        const bool by_piece = is_goods(line) || line.ilosc2 == 0;
        table.row({line.nazwa, by_piece ? line.ilosc1 : line.ilosc2, by_piece ? item.jedn_m1 : item.jedn_m2,
                   line.magazyn, employees.short_name(line.pracownik)});
    }
    return with_empty_rows(std::move(table));
}

Report zlec_dr(Database& db, const Zlecenia& order)
{
    const QString kln_opis = person_text(order.klient, find_client(db, order.klient));
    const QString prac_opis = person_text(order.pracownik, find_employee(db, order.pracownik));
    const QString dor_opis = initials(db, order.user_rej);
    const QString& zlec_opis = order.info;
    const Employees employees(db, Employees::Archived::included);

    Report sheet(u"zlec_dr"_s, u"Zlecenie nr %1"_s.arg(order.zlecenie));
    sheet.frame(Report().pairs({{u"Klient"_s, kln_opis},
                                {u"Prowadzący"_s, prac_opis},
                                {u"Data otwarcia"_s, join_filled({dtoc(order.data), order.godz})},
                                {u"Planowany czas"_s, u"%1 min."_s.arg(order.czas_plan)},
                                {u"Przyjął"_s, dor_opis}}));
    if (!is_blank(zlec_opis))
        sheet.heading(u"Zakres zlecenia"_s).paragraph(zlec_opis);
    sheet.table(services_table(service_lines(db, order), employees))
        .table(materials_table(db, material_lines(db, order), employees))
        .heading(u"Uwagi i zalecenia (na następną wizytę)"_s);
    if (!is_blank(order.zalecenia))
        sheet.paragraph(order.zalecenia);
    return sheet.write_in({}, 2).signatures({u"podpis pracownika"_s, u"podpis klienta"_s});
}

} // namespace

void print_order_sheet(QWidget* parent, Workstation& ws, const Zlecenia& order)
{
    print_report(parent, ws, zlec_dr(ws.db, order));
}

} // namespace hrb
