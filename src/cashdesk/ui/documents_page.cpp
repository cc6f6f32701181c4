/*
 * Lists the sales documents, of all buyers or of a chosen one, and takes payments for the current
 * one. list_documents_of sets the filter together with the label and button that describe it.
 * show_current enables the payment button by what is left to pay, and take_payment reads that
 * state after reloading the list. The payment goes to the desk that paying_desk names, which is
 * also shown beside the button.
 */
#include "cashdesk/ui/documents_page.h"

#include "cashdesk/desks.h"
#include "cashdocs/cash_book.h"
#include "cashdocs/payers.h"
#include "cashdocs/ui/cash_operations_form.h"
#include "clients/balances.h"
#include "clients/client.h"
#include "clients/ui/client_finder.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

// Part of the grid's first condition and of each filter set later, so choosing a buyer does not
// bring hidden documents back.
Sql not_hidden()
{
    return {"hide = ''"};
}

QString subject_of(const Faktury& document)
{
    // For a prepayment the order field holds one of two marks instead of an order's number, so
    // these are tested before it is printed as one.
    if (document.zlecenie == prepayment_of::series)
        return u"seria"_s;
    if (document.zlecenie == prepayment_of::vouchers)
        return u"bon"_s;
    return document.zlecenie == 0 ? QString() : QString::number(document.zlecenie);
}

QColor colour_of_rest(const Faktury& document)
{
    // With 20 left to pay the row is red; at -5, when too much was paid, it is yellow; at 0 it
    // keeps the usual colour.
    const Decimal rest = left_to_pay(document);
    return rest > 0 ? colours::red : rest < 0 ? colours::yellow : QColor();
}

} // namespace

DocumentsPage::DocumentsPage(Workstation& ws)
    : Page("archiwum_faktur"), ws_(ws), grid(new TableGrid<Faktury>("Grid1", ws.db, tags::faktury5, not_hidden()))
{
    set_up_grid();
    Column{grid, Row{u"Nabywca:"_s, lab_nabywca, bt_znajdz, bt_wszyscy, stretch, lab_kasa, bt_wpl}}.attach_to(this);
    list_documents_of(std::nullopt);

    grid->on_current_changed([this] { show_current(); });
    grid->on_activate(u"wpłata do dokumentu"_s, [this] { take_payment(); });
    on_click(bt_wpl, [this] { take_payment(); });
    on_click(bt_wszyscy, [this] { list_documents_of(std::nullopt); });
    on_click(bt_znajdz, [this] {
        if (const std::optional<Klienci> buyer = get_kli(this, ws_))
            list_documents_of(buyer);
    });
}

void DocumentsPage::set_up_grid()
{
    const auto buyer = [this](const Faktury& document) {
        const auto client = find_client(ws_.db, document.nabywca);
        // The client's present record gives the name; the one written in the document serves when
        // no such client is found.
        return client ? client_name(*client) : document.nazwa_1;
    };
    const auto payer = [this](const Faktury& document) {
        return document.platnik == 0 ? QString() : find_payer(ws_.db, document.platnik).value_or(Platnicy{}).nazwa;
    };
    grid->column(u"Data"_s, &Faktury::data).order(tags::faktury5);
    grid->column(u"Rodz."_s, &Faktury::rodzaj, 4).centred();
    grid->column(u"Numer"_s, &document_number, 15).right();
    grid->column(u"Zlecenie"_s, &subject_of, 7).right().order(tags::faktury4);
    grid->column(u"Nabywca"_s, buyer, 22).stretch(2).order(tags::faktury2);
    grid->column(u"Płatnik"_s, payer, 14).stretch().order(tags::faktury3);
    grid->column(u"Wartość"_s, &Faktury::wartosc, 9);
    grid->column(u"Zapłacono"_s, &Faktury::zaplacono, 9);
    grid->column(u"Dopłata"_s, &Faktury::doplata, 8).blank_zero();
    grid->column(u"Gratis"_s, &Faktury::gratis, 8).blank_zero();
    grid->column(u"Do zapłaty"_s, &left_to_pay, 9).blank_zero();
    grid->set_row_colour(&colour_of_rest);
    grid->set_empty_text(u"Nie ma żadnych dokumentów."_s);
}

void DocumentsPage::refresh()
{
    lab_kasa->setText(u"Kasa nr %1"_s.arg(paying_desk()));
    grid->reload();
    show_current();
}

void DocumentsPage::list_documents_of(const std::optional<Klienci>& buyer)
{
    grid->set_filter(all_of({not_hidden(), buyer ? Sql{"nabywca = ?", buyer->kod} : Sql{}}));
    grid->last();
    grid->setFocus();
    lab_nabywca->setText(buyer ? client_name(*buyer) : u"dowolny"_s);
    bt_wszyscy->setEnabled(buyer.has_value());
}

void DocumentsPage::show_current()
{
    // An empty list has no current row, so a blank document stands in for it. The test is for
    // anything but zero, so an overpaid document can be opened for payment too.
    bt_wpl->setEnabled(left_to_pay(grid->current().value_or(Faktury{})) != 0);
}

void DocumentsPage::take_payment()
{
    // Another desk may have taken the money since the list was read.
    refresh();
    // Activating a row leads here without the button, so its state has to be tested. The value()
    // below also counts on it for a current row.
    if (!bt_wpl->isEnabled())
        return;
    rob_kpkw(this, ws_, paying_desk(), grid->current().value());
    // The button may now be disabled, which would hand the focus on to the window's own buttons.
    grid->setFocus();
    refresh();
}

int DocumentsPage::paying_desk() const
{
    // The desk chosen for the cash book may be one that takes no money; the payment then goes to
    // the user's own.
    const int kasa = nr_kas(ws_, DeskUse::cash_book);
    return takes_money(kasa) ? kasa : own_desk(*ws_.user);
}

} // namespace hrb
