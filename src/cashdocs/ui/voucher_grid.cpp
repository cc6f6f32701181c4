/*
 * Lists vouchers under a fixed condition, colours them and finds them by number. Client names are
 * cached in names_ until refill() drops them, so drawing a row seldom needs a query. A search
 * either moves the selection or, when nothing matches, swaps the condition for one that fits no
 * record; listed_ is kept to bring the list back.
 */
#include "cashdocs/ui/voucher_grid.h"

#include "cashdocs/voucher_care.h"
#include "common/lookups.h"
#include "widgets/boxes.h"

namespace hrb {

namespace {

const QString no_vouchers = u"Nie ma nierozliczonych bonów"_s;

} // namespace

// The base class is built first and takes its condition from listed while it is still whole; only
// then is it moved into listed_.
VoucherGrid::VoucherGrid(Workstation& ws, Sql listed, const Tag& order)
    : TableGrid("grid", ws.db, order, listed), ws_(ws), listed_(std::move(listed))
{
    set_empty_text(no_vouchers);
    set_row_colour([this](const Zaliczki& voucher) {
        // Expiry is tested first, so an expired voucher stays grey even when it belongs to the
        // highlighted client.
        if (is_expired(voucher, ws_.clock.today()))
            return colours::grey;
        return voucher.klient == highlighted_client_ ? colours::yellow : colours::paper;
    });
    pole_seek->set_width_in_characters(14);
    take_keys_from(pole_seek);
    on_edit(pole_seek, [this] { search(); });
}

void VoucherGrid::add_number_column()
{
    const auto number = [](const Zaliczki& voucher) { return voucher_number_text(voucher.numer_bonu); };
    column(u"Nr.bonu"_s, number, 12).order(tags::zalicz3);
}

void VoucherGrid::add_client_column()
{
    const auto client = [this](const Zaliczki& voucher) {
        const QString bearer = voucher.okaziciel == flag::yes ? u"dowolny klient lub "_s : QString();
        const QString name = voucher.klient == 0 ? QString() : name_of(voucher.klient);
        // Client 12 named Nowak gives "[12]  Nowak", with the bearer's prefix before it if
        // okaziciel is set. For client 0 the name is empty and rtrim() leaves just "[0]".
        return bearer + rtrim(u"[%1]  %2"_s.arg(voucher.klient).arg(name));
    };
    // Room for the bearer's prefix and a surname as long as "Gołębiowska", which the cash desk reads first.
    column(u"Klient"_s, client, 32).stretch(3).order(tags::zalicz1);
}

void VoucherGrid::add_value_columns()
{
    column(u"Kwota"_s, voucher_amount_text, 13).right().order({"kwota", "kwota", ""});
    // The rest is not ordered by a single field, so the order repeats the subtraction.
    column(u"Pozostało"_s, voucher_rest_text, 13).right().order({"pozostalo", "(kwota - kwota_roz)", ""});
    column(u"Termin"_s, &Zaliczki::termin).order({"termin", "termin", ""});
}

// The reference points into the map. Adding other names does not disturb it, but refill() ends its
// life.
const QString& VoucherGrid::name_of(int klient)
{
    auto known = names_.find(klient);
    if (known == names_.end())
        known = names_.emplace(klient, opis_kli(ws_.db, klient)).first;
    return known->second;
}

void VoucherGrid::refill()
{
    names_.clear();
    reload();
}

void VoucherGrid::highlight_client(int klient)
{
    // Stores the new client and compares the old one in a single step, so the same client twice
    // costs no reload.
    if (std::exchange(highlighted_client_, klient) != klient)
        reload();
}

void VoucherGrid::start_at_client(int klient)
{
    highlighted_client_ = klient;
    if (const auto oldest = oldest_voucher_of(ws_.db, listed_, klient))
        select(oldest->recno);
    else
        first();
}

/// A number that no voucher has empties the list, so that the next click cannot hit somebody else's voucher.
void VoucherGrid::search()
{
    // An empty field is not a failed search: it brings back the whole list.
    const bool typed = !pole_seek->value().isEmpty();
    const auto found = typed ? voucher_beginning_with(ws_.db, listed_, pole_seek->value()) : std::nullopt;
    const bool nothing = typed && !found;
    // The condition changes only when the outcome flips. Going from one number found to another
    // leaves it alone; going from found to not found empties the list, and the next hit restores
    // it before the row is selected.
    if (std::exchange(found_nothing_, nothing) != nothing) {
        set_empty_text(nothing ? u"Nie ma nierozliczonego bonu o takim numerze"_s : no_vouchers);
        set_filter(nothing ? Sql{"recno = 0"} : listed_);
    }
    if (found)
        select(found->recno);
}

bool offer_write_off(QWidget* parent, Workstation& ws, const Zaliczki& voucher)
{
    // Right, question and write follow in this order, and each is reached only if the one before
    // it succeeded. False therefore covers a missing right, a "no" and a failed write alike.
    return ws.user->has(Right::manager) &&
           ask(parent, u"Czy rzeczywiście chcesz usunąć pozostałą wartość bonu upominkowego?!"_s,
               u"Bon numer: "_s + voucher_number_text(voucher.numer_bonu), {.default_no = true}) &&
           write_off_voucher(ws, voucher.recno);
}

} // namespace hrb
