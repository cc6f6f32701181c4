/*
 * Shows a client's traits and measurements, and supplies the measurement typed during an edit. The
 * trait fields are bound to the Binding passed in, so the card that owns it shows, opens and reads
 * them; the measurement's date and values are handled here. show_client displays the latest
 * measurement, closed for typing. start_editing empties and opens the fields, and measurement
 * returns what they hold.
 */
#include "clients/ui/card_traits.h"

#include "clients/measurements.h"
#include "clients/ui/client_prints.h"
#include "clients/ui/document_panel.h"
#include "clients/ui/measurements_window.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

// Each row pairs traits 1 to 4 with 5 to 8, so "Napoje:" holds cecha_1 and cecha_5. A field made
// without the bind would be neither filled nor read with the card.
Item trait_fields(Binding<Klienci>& card)
{
    const auto trait = [&](QAnyStringView name, QString Klienci::*member) {
        TextField* field = text_field(name, width_of(member));
        card.bind(field, member);
        return field;
    };
    const QString other = u"..."_s;
    return Form{
        {u"Napoje:"_s, trait("pole_cecha_1", &Klienci::cecha_1), other, trait("pole_cecha_5", &Klienci::cecha_5)},
        {u"Muzyka:"_s, trait("pole_cecha_2", &Klienci::cecha_2), other, trait("pole_cecha_6", &Klienci::cecha_6)},
        {u"Uczulenia"_s, trait("pole_cecha_3", &Klienci::cecha_3), other, trait("pole_cecha_7", &Klienci::cecha_7)},
        {u"Olejki zap."_s, trait("pole_cecha_4", &Klienci::cecha_4), other, trait("pole_cecha_8", &Klienci::cecha_8)},
        {u"Skóra:"_s, Span{trait("pole_skora", &Klienci::skora), 3}},
    };
}

QString summary_text(const MeasurementSummary& summary)
{
    // Without measurements there are no days to print, so a count of 0 gives just "Pomiarów: 0";
    // otherwise the first and latest days follow.
    const QString count = u"Pomiarów: %1"_s.arg(summary.count);
    return summary.count == 0 ? count
                              : count + u" od: %1 do: %2"_s.arg(dtoc(summary.first_day), dtoc(summary.latest.data));
}

} // namespace

CardTraits::CardTraits(Workstation& ws, Binding<Klienci>& card) : ws_(ws), card_(card)
{
    Column{
        trait_fields(card),
        Group{{}, Column{Row{u"Data pomiaru:"_s, pole_data_pom, bt_pom_nowy, stretch, lab_pomiary}, values}},
        stretch,
        Row{bt_pom_historia, stretch, bt_dokumenty, bt_ankieta},
    }
        .attach_to(this, 0);

    // Empties the values and puts in today's date. set_editing enables this button only during an
    // edit.
    on_click(bt_pom_nowy, [this] {
        show_measurement({.data = ws_.clock.today()});
        values->focus_first();
    });
    on_click(bt_pom_historia, [this] {
        if (client_.kod > 0)
            dane_kli(this, ws_, client_.kod);
    });
    on_click(bt_dokumenty, [this] { open_documents(); });
    on_click(bt_ankieta, [this] { print_questionnaire(this, ws_, client_); });
}

void CardTraits::show_client(const Klienci& client)
{
    client_ = client;
    const MeasurementSummary summary = measurement_summary(ws_.db, client.kod);
    show_measurement(summary.latest);
    lab_pomiary->setText(summary_text(summary));
    set_editing(false);
}

void CardTraits::start_editing()
{
    show_measurement({});
    set_editing(true);
}

Pomiary CardTraits::measurement() const
{
    Pomiary typed{.data = pole_data_pom->value()};
    values->read_into(typed);
    return typed;
}

void CardTraits::show_measurement(const Pomiary& row)
{
    pole_data_pom->set_value(row.data);
    values->show_values(row);
}

// The date, "Nowy" and the values open together, while the history button works only when they are
// closed.
void CardTraits::set_editing(bool editing)
{
    set_editable(editing, {pole_data_pom, bt_pom_nowy});
    values->set_editable(editing);
    bt_pom_historia->setEnabled(!editing);
}

void CardTraits::open_documents()
{
    if (client_.kod == 0) {
        warn(this, u"Najpierw wskaż klienta..."_s, u"Nic z tego..."_s, 4);
        return;
    }
    close_dane_kli(ws_);
    // The card's present fields are laid over a copy, so the documents get text that is typed but
    // not yet saved, and client_ stays as last shown.
    Klienci as_typed = client_;
    card_.read_into(as_typed);
    doks_kln(this, ws_, as_typed);
}

} // namespace hrb
