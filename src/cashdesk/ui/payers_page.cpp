/*
 * Shows the register of payers as a grid beside a card, and lets the user add or edit one. The
 * buttons object drives the card through three callbacks: show a row, begin a new one, save. The
 * card's binding copies values between a record and the fields in both directions. Two further
 * buttons open the voucher sales report and the voucher list, which do not touch the card.
 */
#include "cashdesk/ui/payers_page.h"

#include "cashdesk/ui/desk_box.h"
#include "cashdocs/payers.h"
#include "cashdocs/ui/commission_dialog.h"
#include "cashdocs/ui/voucher_picker.h"
#include "widgets/boxes.h"

namespace hrb {

// The lists and callbacks given to buttons_ use grid and the fields, which their member
// initialisers have already created because buttons_ is declared last.
PayersPage::PayersPage(Workstation& ws)
    : Page("platnicy"), ws_(ws), pole_kasa(new DeskBox(ws, DeskUse::voucher_report)),
      buttons_(this,
               {.grid = grid,
                .add = bt_nowy,
                .edit = bt_edycja,
                .save = bt_zapisz,
                .cancel = bt_rezygnacja,
                .fields = {pole_nazwa, pole_nazwa_1, pole_nazwa_2, pole_nazwa_3, pole_nazwa_4, pole_nip}},
               {.show = [this] { card_.show(grid->current().value_or(Platnicy{})); },
                .begin_adding =
                    [this] {
                        // An empty record clears the card; its code of 0 appears as a blank field.
                        card_.show({});
                        return true;
                    },
                .save = [this] { return save(); }})
{
    grid->column(u"Kod"_s, &Platnicy::kod).order(tags::platn1);
    grid->column(u"Nazwa skrócona"_s, &Platnicy::nazwa, 20).stretch().order(tags::platn2);
    grid->column(u"Nazwa"_s, &Platnicy::nazwa_1, 24).stretch();
    grid->column(u"NIP"_s, &Platnicy::nip, 13).order(tags::platn3);
    grid->set_empty_text(u"Nie ma jeszcze żadnego płatnika."_s);

    card_.bind(pole_kod, &Platnicy::kod);
    card_.bind(pole_nazwa, &Platnicy::nazwa);
    card_.bind(pole_nazwa_1, &Platnicy::nazwa_1);
    card_.bind(pole_nazwa_2, &Platnicy::nazwa_2);
    card_.bind(pole_nazwa_3, &Platnicy::nazwa_3);
    card_.bind(pole_nazwa_4, &Platnicy::nazwa_4);
    card_.bind(pole_nip, &Platnicy::nip);
    lay_out();

    grid->on_activate(u"edycja płatnika"_s, [this] { buttons_.edit(); });
    on_click(bt_sprzedaz, [this] { report_voucher_sales(); });
    // The 0 stands where TenderPanel passes an order's client, so no particular client is given
    // here.
    on_click(bt_nierozliczone, [this] { pok_bon(this, ws_, 0, VoucherMode::list); });
}

void PayersPage::lay_out()
{
    const Form card{
        {u"Kod"_s, pole_kod},
        {u"Nazwa skrócona"_s, pole_nazwa},
        {u"Nazwa i adres"_s, pole_nazwa_1},
        {{}, pole_nazwa_2},
        {{}, pole_nazwa_3},
        {{}, pole_nazwa_4},
        {u"NIP"_s, pole_nip},
    };
    Row{
        Grow{grid, 5},
        Gap{},
        Grow{Column{
                 Group{u"Płatnik"_s, Column{card, Row{bt_nowy, bt_edycja, stretch, bt_zapisz, bt_rezygnacja}}},
                 Group{u"Bony upominkowe"_s, Column{Row{u"Kasa nr"_s, pole_kasa, Gap{}, okres.row(), stretch},
                                                    Row{bt_sprzedaz, bt_nierozliczone, stretch}}},
                 stretch,
             },
             4},
    }
        .attach_to(this);
}

void PayersPage::refresh()
{
    pole_kasa->refresh();
    buttons_.refresh();
}

bool PayersPage::save()
{
    // The check comes before any write, so a name made only of spaces leaves the database as it
    // was.
    if (is_blank(pole_nazwa->value())) {
        warn(this, u"Podaj nazwę skróconą płatnika."_s, u"Nic z tego..."_s);
        pole_nazwa->setFocus();
        return false;
    }
    // Editing starts from the grid's record, so columns that the card does not bind keep their
    // values. It needs a current row, as value() has no fallback.
    Platnicy payer = buttons_.is_adding() ? Platnicy{} : grid->current().value();
    card_.read_into(payer);
    // The row is found by the recno of the record that save_payer() returns, because a new payer
    // has none before it is stored.
    grid->select(save_payer(ws_.db, payer).recno);
    return true;
}

void PayersPage::report_voucher_sales()
{
    // Without a period from checked() no report is opened.
    if (const std::optional<Period> days = okres.checked())
        rap_bon(this, ws_, nr_kas(ws_, DeskUse::voucher_report), *days);
}

} // namespace hrb
