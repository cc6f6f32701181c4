/*
 * Shows one service and lets it be edited or entered. `service_` holds the record the card was
 * filled from; the typed values live in the fields until edited() lays them over a copy of it, and
 * stored() reads the table again by the same record number. show_service() leaves the card
 * read-only, while start_editing() and start_adding() unlock it. The caller does the saving,
 * though the booking type button changes the table at once.
 */
#include "catalogue/ui/service_card.h"

#include "catalogue/services.h"
#include "catalogue/ui/category_picker.h"
#include "catalogue/ui/cost_dialog.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

// A count of 0 gives "brak" and ignores the day; 3 gives "3 pierwsza z dnia: " and the date.
QString count_since(int count, QDate day)
{
    return count == 0 ? u"brak"_s : u"%1 pierwsza z dnia: %2"_s.arg(count).arg(dtoc(day));
}

QString usage_note(const ServiceUsage& usage)
{
    return u"Nierozliczone serie: %1\nWykonano w ciągu roku: %2"_s.arg(
        count_since(usage.outstanding, usage.last_open_series), count_since(usage.performed, usage.last_performed));
}

QString open_series_text(const ServiceUsage& usage)
{
    QString lines;
    for (const auto& [klient, remaining] : usage.open_series)
        lines += u"Klient: %1, pozostało: %2\n"_s.arg(klient).arg(remaining);
    return lines.isEmpty() ? lines : u"\n\nNierozliczone serie:\n"_s + lines;
}

} // namespace

ServiceCard::ServiceCard(Workstation& ws) : ws_(ws)
{
    bind_fields();
    lay_out();

    on_edit(pole_jm1, [this] { lab_jm1b->setText(pole_jm1->value()); });
    for (EntryField* field : std::initializer_list<EntryField*>{pole_cenab, pole_vat})
        on_edit(field, [this] { pole_cenas->set_value(with_net_price(edited()).cenas); });
    on_click(bt_kalk, [this] { calculate_cost(); });
    on_click(bt_kat1, [this] { pole_kat1->set_value(ask_kat(this, ws_, u"1"_s).value_or(QString())); });
    on_click(bt_kat2, [this] { pole_kat2->set_value(ask_kat(this, ws_, u"2"_s).value_or(QString())); });
    on_click(bt_typ, [this] {
        // The table changes first and the field is then read back from it. `service_` keeps the
        // old type.
        cycle_booking_type(ws_.db, service_.recno);
        pole_typ->set_value(stored().typ);
    });
}

// VAT, the service time and the booking type are not bound: fill() shows them itself, and edited()
// reads back the first two.
void ServiceCard::bind_fields()
{
    fields_.bind(pole_kod, &Uslugi::kod);
    fields_.bind(pole_nazwa, &Uslugi::nazwa);
    fields_.bind(pole_oznaczenie, &Uslugi::oznaczenie);
    fields_.bind(pole_rodzaj, &Uslugi::rodzaj);
    fields_.bind(pole_prod, &Uslugi::producent);
    fields_.bind(pole_jm1, &Uslugi::jedn_m1);
    fields_.bind(pole_cenab, &Uslugi::cenab);
    fields_.bind(pole_cenas, &Uslugi::cenas);
    fields_.bind(pole_koszt, &Uslugi::koszt);
    fields_.bind(sp_prow, &Uslugi::gr_prow);
    fields_.bind(ch_zab, &Uslugi::zabieg, flag::yes, {});
    fields_.bind(pole_kat1, &Uslugi::kat_1);
    fields_.bind(pole_kat2, &Uslugi::kat_2);
    fields_.bind(pole_info, &Uslugi::info);
}

void ServiceCard::lay_out()
{
    const Form names{
        {u"Kod"_s, pole_kod},
        {u"Nazwa"_s, Span{pole_nazwa, 3}},
        {u"Ozn."_s, pole_oznaczenie, u"Rodz."_s, pole_rodzaj},
        {u"Producent"_s, pole_prod, u"Jed.miary"_s, pole_jm1},
    };
    const Form figures{
        {u"Cena sprzed.brutto"_s, Grow{Row{pole_cenab, u"zł /"_s, lab_jm1b, stretch, u"VAT:"_s, pole_vat, u"%"_s}}},
        {u"Cena sprzed.netto"_s, Row{pole_cenas, u"zł"_s}},
        {u"Koszt normat.netto:"_s, Row{pole_koszt, u"zł"_s, stretch, bt_kalk}},
        {u"Normat.czas obsługi:"_s, Row{pole_czas, u"min"_s, stretch, ch_zab}},
        {u"Kategoria - 1"_s, Row{pole_kat1, bt_kat1, stretch, u"Gr.prow."_s, sp_prow}},
        {u"Kategoria - 2"_s, Row{pole_kat2, bt_kat2, stretch, u"Typ"_s, pole_typ, bt_typ}},
    };
    pole_nazwa->set_width_in_characters(48);
    Column{names, separator, figures, u"Opis szczegółowy"_s, Grow{pole_info}, pole_uwaga}.attach_to(this, 0);
}

void ServiceCard::show_service(const Uslugi& service)
{
    // Must precede fill(), which enables the buttons by the record number in `service_`.
    service_ = service;
    const ServiceUsage usage = service.recno ? service_usage(ws_, service.kod) : ServiceUsage{};
    // The open series are added to a copy for display; `service_` keeps the plain description.
    Uslugi shown = service;
    shown.info += open_series_text(usage);
    fill(shown);
    pole_uwaga->setText(usage_note(usage));
    set_editing(false);
}

void ServiceCard::start_editing()
{
    // Takes the list of open series out of the field again, or it would be saved as part of the
    // description.
    pole_info->set_value(service_.info);
    set_editing(true);
}

void ServiceCard::start_adding(const Uslugi& added)
{
    // Read before fill() overwrites the fields, so that the new service can take over their group.
    const Uslugi before = edited();
    service_ = added;
    fill({.oznaczenie = before.oznaczenie,
          .vat = ws_.vat().glob_vat_a,
          .gr_prow = before.gr_prow,
          .zabieg = before.zabieg,
          .kat_1 = before.kat_1,
          .kat_2 = before.kat_2});
    pole_uwaga->setText(usage_note({}));
    set_editing(true);
}

Uslugi ServiceCard::edited() const
{
    // Starting from `service_` keeps the record number and whatever the card has no field for.
    Uslugi service = service_;
    fields_.read_into(service);
    service.vat = service_vat_rate(pole_vat->value());
    service.czas = pole_czas->value().to_int();
    return service;
}

Uslugi ServiceCard::stored() const
{
    return ws_.db.at<Uslugi>(service_.recno).value_or(Uslugi{});
}

void ServiceCard::fill(const Uslugi& shown)
{
    fields_.show(shown);
    lab_jm1b->setText(shown.jedn_m1);
    pole_vat->set_value(vat_text(shown.vat));
    pole_czas->set_value(shown.czas);
    pole_typ->set_value(shown.typ);
    set_enabled(service_.recno != 0, {bt_kalk, bt_typ, bt_kat1, bt_kat2});
}

void ServiceCard::set_editing(bool editing)
{
    editing_ = editing;
    fields_.set_editable(editing);
    set_editable(editing, {pole_vat, pole_czas});
    if (editing)
        pole_kod->setFocus();
}

void ServiceCard::calculate_cost()
{
    kalk_koszt(this, ws_, stored());
    // Keeps the edit's starting record in step with the new cost. During an edit just the cost
    // field is replaced, so that other typed values stay; otherwise the card is refilled from the
    // table.
    service_.koszt = stored().koszt;
    editing_ ? pole_koszt->set_value(service_.koszt) : show_service(stored());
}

} // namespace hrb
