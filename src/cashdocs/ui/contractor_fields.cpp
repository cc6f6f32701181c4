/*
 * Keeps the kind, code, name and payer code of a cash document's contractor in agreement. Each
 * change, whether from a picker, the kind button or the client of a sale, ends in set_value(),
 * which redraws all the controls together. The kind is held in typ_ktr_, while the code and name
 * are read back from their fields.
 */
#include "cashdocs/ui/contractor_fields.h"

#include "cashdocs/payers.h"
#include "cashdocs/ui/payer_picker.h"
#include "catalogue/ui/supplier_register.h"
#include "clients/client.h"
#include "clients/ui/client_finder.h"
#include "staff/ui/employee_picker.h"

namespace hrb {

namespace {

struct KindLook {
    QString caption;
    QColor colour;
    QString next; ///< the kind to which "< >" goes
};

// The button goes round client, payer, supplier, employee and back to client. A kind that matches
// none of the first three tests looks like a client and moves on to payer.
KindLook look_of(const QString& typ_ktr)
{
    if (typ_ktr == party_kind::payer)
        return {u"Kontrahent - płatnik"_s, colours::green, party_kind::supplier};
    if (typ_ktr == party_kind::supplier)
        return {u"Kontrahent - DOSTAWCA"_s, colours::red, party_kind::employee};
    if (typ_ktr == party_kind::employee)
        return {u"PRACOWNIK"_s, colours::yellow, party_kind::client};
    return {u"Kontrahent - klient"_s, colours::grey, party_kind::payer};
}

// Cancelling a picker falls through to nullopt, so the caller decides what that means. Payers and
// clients open on the present code; suppliers and employees have no starting position.
std::optional<Contractor> pick(QWidget* parent, Workstation& ws, const Contractor& present)
{
    const QString& kind = present.typ_ktr;
    if (kind == party_kind::payer) {
        if (const auto payer = get_plt(parent, ws, present.kod))
            return Contractor{kind, payer->kod, payer_name(*payer)};
    } else if (kind == party_kind::supplier) {
        if (const auto supplier = dostawcy(parent, ws))
            return Contractor{kind, supplier->kod, join_filled({supplier->nazwa_1, supplier->nazwa_2})};
    } else if (kind == party_kind::employee) {
        if (const auto employee = get_prac(parent, ws))
            return Contractor{kind, employee->kod, join_filled({employee->imie, employee->nazwisko})};
    } else if (const auto client = get_kli(parent, ws, present.kod)) {
        return Contractor{kind, client->kod, client_name(*client)};
    }
    return std::nullopt;
}

} // namespace

ContractorFields::ContractorFields(QWidget* window, Workstation& ws) : window_(window), ws_(ws)
{
    pole_kontrahent->setPlaceholderText(u"wskaż kontrahenta..."_s);
    // The fields must not shift under the pointer as the kinds go round.
    lab_kto->setMinimumWidth(lab_kto->fontMetrics().horizontalAdvance(look_of(party_kind::supplier).caption));
    // Goes through set_value(), so the caption, colour and typ_ktr_ are all set before a button
    // can be pressed.
    set_kind(party_kind::client);

    on_click(bt_typ, [this] { set_kind(look_of(typ_ktr_).next); });
    on_click(bts_o, [this] { pick_contractor(); });
    on_click(bt_plt, [this] { pick_payer(); });
}

Contractor ContractorFields::value() const
{
    // The name is taken from the field, so text typed over the picked name is what the document
    // gets.
    return {typ_ktr_, pole_kontr->int_value(), pole_kontrahent->value()};
}

void ContractorFields::set_value(const Contractor& contractor)
{
    typ_ktr_ = contractor.typ_ktr;
    const KindLook look = look_of(typ_ktr_);
    lab_kto->setText(look.caption);
    set_colour(bts_o, look.colour);
    pole_kontr->set_value(contractor.kod);
    pole_kontrahent->set_value(contractor.nazwa);
    // A contractor of any other kind resets the payer to 0, so a payer chosen earlier cannot
    // linger beside a client or supplier.
    pole_plt->set_value(typ_ktr_ == party_kind::payer ? contractor.kod : 0);
}

void ContractorFields::set_kind(const QString& typ_ktr)
{
    set_value({.typ_ktr = typ_ktr});
}

void ContractorFields::follow_client(const Klienci& client)
{
    // Supplier 12 stays when the client changes, but a supplier kind with no code yet gives way to
    // the client. A blank client empties a contractor of the client kind.
    if (typ_ktr_ == party_kind::client || pole_kontr->value() == 0)
        set_value({.kod = client.kod, .nazwa = client_name(client)});
}

void ContractorFields::set_editable(bool editable)
{
    // The qualifier is needed because the member function hides the free one of the same name. The
    // payer button is not in the list and keeps its state.
    hrb::set_editable(editable, {bt_typ, pole_kontr, bts_o, pole_kontrahent});
}

void ContractorFields::pick_contractor()
{
    if (const auto chosen = pick(window_, ws_, value()))
        set_value(*chosen);
}

void ContractorFields::pick_payer()
{
    const Contractor nobody{.typ_ktr = party_kind::payer};
    // Unlike pick_contractor(), cancelling here has an effect: the kind becomes payer with code 0
    // and no name.
    set_value(pick(window_, ws_, {.typ_ktr = party_kind::payer, .kod = platnik()}).value_or(nobody));
}

} // namespace hrb
