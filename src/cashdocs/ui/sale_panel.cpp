/*
 * Lets a KP be a plain document, the sale of a series or the sale of a voucher, and keeps the
 * window's amount, text and contractor in step with it. The radio group is the only record of the
 * mode, and changing it goes through start_mode(), which clears the sale. For a series, offer_ is
 * the source and the fields are redrawn from it; for a voucher, the window's amount is the source
 * and the price follows. When the window asks, purpose() packs the current fields into the form
 * that fits the mode.
 */
#include "cashdocs/ui/sale_panel.h"

#include "cashdocs/ui/cash_document_messages.h"
#include "cashdocs/ui/contractor_fields.h"
#include "catalogue/services.h"
#include "catalogue/ui/package_picker.h"
#include "clients/client.h"
#include "clients/ui/client_finder.h"
#include "common/lookups.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"

namespace hrb {

namespace {

// With a price of 900, a payment of 900 is the whole price, 500 is a part payment, and 950 is
// refused in words and must be lowered.
QString series_remark(Decimal price, Decimal kwota)
{
    if (kwota == price)
        return u"cena całości; wpisaną rozłożę na zabiegi"_s;
    return kwota < price ? u"wpłata częściowa: reszta zostanie do dopłaty"_s
                         : u"kwota wpłaty przekracza cenę pakietu: popraw ją poniżej"_s;
}

} // namespace

SalePanel::SalePanel(Workstation& ws, DocumentFields document, Action reshaped)
    : ws_(ws), document_(document), reshaped_(std::move(reshaped))
{
    // The lines write quantities and discounts straight into offer_, so the edited callback has
    // only to redraw. They keep a reference to offer_, which is a member and exists before they
    // are built.
    lines = new SeriesLines(offer_, {.pick_service = [this](size_t line) { pick_service(line); },
                                     .pick_package = [this] { pick_package(); },
                                     .edited = [this] { show_offer(); }});
    pole_numer->setPlaceholderText(u"przy zapisie"_s);
    lay_out();
    // Sets the first visibility only; start_mode() would also write into the window's fields and
    // call reshaped_ while the panel is still being constructed.
    show_mode();

    on_edit(opc_zal, [this] { start_mode(); });
    on_edit(pole_ktr, [this] { look_up_client(); });
    on_click(bt_ktr, [this] { pick_client(); });
    on_edit(pole_cena, [this] { take_price(); });
    on_edit(pole_rab, [this] { take_voucher_discount(); });
    on_edit(document_.pole_kwota, [this] { take_amount(); });
}

CashPurpose SalePanel::purpose() const
{
    const Buyer buyer{pole_ktr->int_value(), pole_ktr_opis->value(), ch_pr->isChecked()};
    if (mode() == Mode::series)
        return SeriesSale{buyer, offer_};
    if (mode() == Mode::voucher)
        return VoucherSale{buyer, pole_cena->value(), pole_rab->value(), ch_bon_ok->isChecked()};
    return PlainDocument{};
}

void SalePanel::reset()
{
    opc_zal->set_value(static_cast<int>(Mode::plain));
    start_mode();
}

void SalePanel::set_paid_by_voucher(bool by_voucher)
{
    // Remembered as a flag because show_mode() runs again at each change of mode and would
    // otherwise bring the present box back.
    paid_by_voucher_ = by_voucher;
    show_mode();
}

void SalePanel::show_number(qint64 numer_bonu)
{
    pole_numer->set_value(voucher_number_text(numer_bonu));
}

void SalePanel::point_at(CashRefusal refusal)
{
    if (refusal == CashRefusal::discount_too_high)
        pole_rab->setFocus();
    else if (refusal == CashRefusal::price_above_services)
        pole_cena->setFocus();
    else if (refusal == CashRefusal::no_client)
        pole_ktr->setFocus();
}

void SalePanel::lay_out()
{
    // Everything below the radio buttons sits in one widget, so a plain KP can hide it in a single
    // step.
    sale_fields = Column{separator, Row{u"Klient:"_s, pole_ktr, bt_ktr, pole_ktr_opis, ch_pr, ch_bon_ok}, lines,
                         Row{u"Pakiet:"_s, pole_cena, u"zł"_s, Grow{lab_uwaga}, lab_numer, pole_numer}}
                      .to_widget();
    Group{{}, Column{opc_zal, sale_fields}}.attach_to(this, 0);
}

void SalePanel::start_mode()
{
    client_ = {};
    pole_ktr->set_value(0);
    pole_ktr_opis->set_value({});
    pole_rab->set_value(0);
    // take_amount() may have locked the discount during an earlier voucher sale.
    set_editable(true, {pole_rab});
    offer_.clear();
    show_offer();
    if (mode() == Mode::voucher)
        document_.pole_opis->set_value(proposed_text_ = u"Bony upominkowe"_s);
    show_mode();
    // Called last, when the visibility is settled, so that the window adjusts to the panel's final
    // shape.
    reshaped_();
}

void SalePanel::show_mode()
{
    set_visible(mode() != Mode::plain, {sale_fields});
    set_visible(mode() == Mode::series, {lines});
    set_visible(mode() == Mode::voucher, {ch_bon_ok, lab_rab, pole_rab, lab_numer, pole_numer});
    set_visible(!paid_by_voucher_, {ch_pr});
    // For a voucher the price only mirrors the window's amount, so it is typed in series mode
    // alone.
    set_editable(mode() == Mode::series, {pole_cena});
}

void SalePanel::look_up_client()
{
    const int kod = pole_ktr->int_value();
    const std::optional<Klienci> found = find_client(ws_.db, kod);
    client_ = found.value_or(Klienci{});
    // An unknown code and an empty one both leave client_ blank, but only the unknown one is
    // reported; code 0 simply means that no client is given.
    pole_ktr_opis->set_value(found || kod == 0 ? client_name(client_) : unknown_name);
    document_.contractor.follow_client(client_);
}

void SalePanel::pick_client()
{
    if (const auto chosen = get_kli(this, ws_, client_.kod)) {
        pole_ktr->set_value(chosen->kod);
        // Goes on as if the code had been typed, so both routes update client_ and the contractor
        // alike.
        look_up_client();
    }
}

void SalePanel::pick_service(size_t line)
{
    if (client_.kod == 0) {
        tell_refusal(this, {}, {CashRefusal::no_client});
        return point_at(CashRefusal::no_client);
    }

    Uslugi service;
    int ilosc = 0;
    // The callback writes into the two locals above, so the result must be in by the time open()
    // returns. If nothing is picked, the blank service and the 0 go into the offer and clear the
    // line.
    ws_.navigator->open(this, go::PickSeries{client_.kod, [&](const QString& kod, int treatments) {
                                                 service = find_service(ws_.db, kod).value_or(Uslugi{});
                                                 ilosc = treatments;
                                             }});
    offer_.set_service(line, service, ilosc);
    document_.contractor.pole_kontrahent->set_value(client_name(client_));
    // With the text emptied, show_offer() may propose a description again, even where the user had
    // written her own.
    document_.pole_opis->set_value({});
    show_offer();
}

void SalePanel::pick_package()
{
    // Cancelling the picker is not neutral: it replaces the lines with an empty package at price
    // 0.
    if (const auto package = get_pak(this, ws_))
        offer_.set_package(package_lines(ws_.db, package->kod_baz), package->cenab);
    else
        offer_.set_package({}, 0);
    show_offer();
    // The amount stays the sum of the lines, so a cheaper package needs it typed over.
    if (offer_.price() != 0 && offer_.price() < offer_.sale_total())
        document_.pole_kwota->setFocus(Qt::TabFocusReason);
}

void SalePanel::take_price()
{
    offer_.set_price(pole_cena->value());
    // Only the lines are redrawn. The panel's own show_offer() would write into the price field
    // being edited and set the amount to the sum of the lines instead of the price.
    lines->show_offer();
    document_.pole_kwota->set_value(offer_.price());
    compare_amount();
}

void SalePanel::take_amount()
{
    if (mode() == Mode::voucher) {
        pole_cena->set_value(document_.pole_kwota->value());
        // A discount belongs to the amount it was typed for, so a new amount drops it. The full
        // value stays in pole_cena, and take_voucher_discount() reckons from there, so changing
        // 10% to 20% does not apply one on top of the other.
        pole_rab->set_value(0);
        set_editable(pole_cena->value() != 0, {pole_rab});
    }
    compare_amount();
}

void SalePanel::take_voucher_discount()
{
    document_.pole_kwota->set_value(voucher_price(pole_cena->value(), pole_rab->value()));
    compare_amount();
}

void SalePanel::show_offer()
{
    lines->show_offer();
    pole_cena->set_value(offer_.price());
    // The sum of the lines can differ from the price: lines of 1000 in a package at 900 show an
    // amount of 1000, which compare_amount() then marks.
    document_.pole_kwota->set_value(offer_.sale_total());
    compare_amount();

    // The text follows the lines until the user writes her own.
    const QString text = document_.pole_opis->value();
    // A text equal to the last proposal counts as untouched. An offer without value leaves the
    // text alone.
    if (offer_.base_total() != 0 && (text.isEmpty() || text == proposed_text_))
        document_.pole_opis->set_value(proposed_text_ = offer_.description());
}

void SalePanel::compare_amount()
{
    const Decimal kwota = document_.pole_kwota->value();
    // A voucher with a discount is marked too, since its amount is then no longer the price; a
    // plain KP has nothing to compare.
    const bool differs = mode() != Mode::plain && kwota != pole_cena->value();
    set_text_colour(document_.pole_kwota, differs ? colours::danger : QColor());
    lab_uwaga->setText(mode() == Mode::series
                           ? series_remark(pole_cena->value(), kwota)
                           : u"wartość bonu: wpisz ją poniżej jako kwotę, a potem ewentualny rabat"_s);
}

} // namespace hrb
