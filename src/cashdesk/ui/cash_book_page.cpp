/*
 * Shows one desk's day: the operations in a grid, the cash balance around them and the takings in
 * other forms. The day buttons and the date field go through turn_to, which notes the day and
 * calls refresh; refresh takes the desk from nr_kas and reads the day anew. A document written
 * here brings the page back to today.
 */
#include "cashdesk/ui/cash_book_page.h"

#include "cashdesk/ui/desk_box.h"
#include "cashdocs/ui/cash_operations_form.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

QString document_of(const OperKas& row)
{
    return row.numer == 0 ? QString() : cash_document_kind(row) + u' ' + QString::number(row.numer);
}

auto amount_on(const QString& side)
{
    // Rows of the other side give no value, so an amount stands in one of the two columns only.
    return [side](const OperKas& row) { return row.strona == side ? std::optional(row.kwota) : std::nullopt; };
}

} // namespace

CashBookPage::CashBookPage(Workstation& ws)
    : Page("raport_kasowy"), ws_(ws), pole_kasa(new DeskBox(ws, DeskUse::cash_book))
{
    set_up_grid();
    lay_out();

    // While the page follows today, a step is counted from the clock's date.
    const auto step = [this](int days) { turn_to(dat_kas.value_or(ws_.clock.today()).addDays(days)); };
    // refresh asks nr_kas for the desk, so it relies on the box's own handler, registered earlier
    // in its constructor, having stored the choice.
    on_edit(pole_kasa, [this] { refresh(); });
    on_commit(pole_data, [this] {
        if (check_fields({pole_data}))
            turn_to(pole_data->is_empty() ? ws_.clock.today() : pole_data->value());
    });
    on_click(bt_wstecz, [step] { step(-1); });
    on_click(bt_dalej, [step] { step(1); });
    on_click(bt_dzis, [this] { turn_to(ws_.clock.today()); });
    on_click(bt_operacje, [this] { write_document(); });
}

void CashBookPage::set_up_grid()
{
    const auto hour = [](const OperKas& row) { return hh_mm(row.time_rej.time()); };
    const auto form = [](const OperKas& row) { return payment_name(payment_kind_of(row)); };
    grid->column(u"Godz."_s, hour, 5);
    grid->column(u"Dowód"_s, &document_of, 11);
    grid->column(u"Kontrahent"_s, &OperKas::nazwa_ktr, 22).stretch().sortable();
    grid->column(u"Opis"_s, &OperKas::opis, 44).stretch(2);
    grid->column(u"Forma"_s, form, 14).sortable();
    grid->column(u"Przychód"_s, amount_on(cash_side::in), 9).sortable();
    grid->column(u"Rozchód"_s, amount_on(cash_side::out), 9).sortable();
    grid->column(u"Kto"_s, &OperKas::user, 7).sortable();
    grid->set_row_text_colour(
        [](const OperKas& row) { return payment_kind_of(row) == PaymentKind::cash ? QColor() : colours::muted; });
    grid->set_empty_text(u"Tego dnia nie było w tej kasie żadnych operacji."_s);
}

void CashBookPage::lay_out()
{
    using enum PaymentKind;
    std::vector<Item> captions;
    std::vector<Item> sums;
    // Captions and sums are filled in one loop so that each field stays under its caption. Cash is
    // left out because it has a group of its own.
    for (const PaymentKind kind : {card, voucher, credit, gratis}) {
        other_takings[kind] = read_only(decimal_field(u"suma_"_s + payment_letter(kind), 11, 2));
        captions.emplace_back(payment_name(kind));
        sums.emplace_back(other_takings[kind]);
    }
    Cells others;
    others.add(captions);
    others.add(sums);

    Column{
        Row{u"Kasa nr"_s, pole_kasa, Gap{}, u"Dzień"_s, bt_wstecz, pole_data, bt_dalej, bt_dzis, stretch, bt_operacje},
        grid,
        Row{Group{u"Gotówka w kasie"_s, Cells{{u"stan początkowy"_s, u"przychód"_s, u"rozchód"_s, u"stan końcowy"_s},
                                              {pole_otwarcie, pole_przychod, pole_rozchod, pole_zamkniecie}}},
            stretch, Group{u"Wpłaty bezgotówkowe"_s, others}},
    }
        .attach_to(this);
}

void CashBookPage::refresh()
{
    const QDate day = dat_kas.value_or(ws_.clock.today());
    const int kasa = nr_kas(ws_, DeskUse::cash_book);
    pole_kasa->refresh();
    // A date being typed is left alone while the field has the focus, unless the field is empty.
    if (!pole_data->hasFocus() || pole_data->is_empty())
        pole_data->set_value(day);
    bt_operacje->setEnabled(takes_money(kasa));

    CashDay book = cash_day(ws_.db, kasa, day);
    show_sums(book);
    // The rows are moved out of `book`, so whatever reads it must come before this.
    grid->set_rows(std::move(book.rows));
}

void CashBookPage::turn_to(QDate day)
{
    // Today is kept as nothing, so a page left open past midnight goes on to the new day at its
    // next refresh.
    dat_kas = day == ws_.clock.today() ? std::nullopt : std::optional(day);
    // Set here as well, because refresh skips the field while it has the focus.
    pole_data->set_value(day);
    refresh();
    grid->first();
}

void CashBookPage::show_sums(const CashDay& book)
{
    pole_otwarcie->set_value(book.opening);
    pole_przychod->set_value(book.cash_in);
    pole_rozchod->set_value(book.cash_out);
    pole_zamkniecie->set_value(book.closing());
    // A form without takings is missing from the day's map; writing 0 clears the sum left from the
    // day shown before.
    for (const auto& [kind, field] : other_takings)
        field->set_value(book.other_takings.contains(kind) ? book.other_takings.at(kind) : 0);
}

void CashBookPage::write_document()
{
    if (!rob_kpkw(this, ws_, nr_kas(ws_, DeskUse::cash_book)))
        return refresh();
    // The document is today's, whichever day was being read.
    turn_to(ws_.clock.today());
    // Replaces the first row, which turn_to has just made current.
    grid->last();
}

} // namespace hrb
