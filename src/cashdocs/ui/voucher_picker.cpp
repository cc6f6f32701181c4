/*
 * Runs a modal list of vouchers, from which one is picked for a client, printed as a duplicate or
 * just looked at. The mode settles in the constructor which vouchers are listed, what the main
 * button does and which shortcuts exist. The actions take their voucher from voucher(), which
 * reads the record anew instead of relying on the row. Only pick() accepts the window, and only
 * then does pok_bon() return a voucher.
 */
#include "cashdocs/ui/voucher_picker.h"

#include "cashdocs/ui/voucher_grid.h"
#include "cashdocs/ui/voucher_print.h"
#include "cashdocs/voucher_care.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class PokBon : public MalyForm {
public:
    PokBon(QWidget* parent, Workstation& ws, int klient, VoucherMode mode);

    [[nodiscard]] std::optional<Zaliczki> voucher() const;

private:
    void set_up_list();
    void offer_actions();
    void pick();
    void print_duplicate();

    Workstation& ws_;
    int klient_;
    VoucherMode mode_;
    // The order of these members matters: picks_ is worked out from mode_, the grid needs ws_,
    // klient_ and mode_, and the text of bt_ok needs picks_.
    bool picks_ = mode_ == VoucherMode::all;

    VoucherGrid* grid = mode_ == VoucherMode::one ? new VoucherGrid(ws_, vouchers_to_pick(ws_, klient_), tags::zalicz1)
                                                  : new VoucherGrid(ws_, vouchers_to_pick(ws_));
    QPushButton* bt_usun = danger_button("bt_usun", u"Usuń bon"_s);
    QPushButton* bt_ok = primary_button("bt_ok", picks_ ? u"Tak, to ten bon!"_s : u"Drukuj duplikat"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
};

PokBon::PokBon(QWidget* parent, Workstation& ws, int klient, VoucherMode mode)
    : MalyForm(parent, "pok_bon",
               mode == VoucherMode::one ? u"BONY UPOMINKOWE KLIENTA"_s : u"NIEROZLICZONE BONY UPOMINKOWE"_s),
      ws_(ws), klient_(klient), mode_(mode)
{
    set_up_list();
    Column{
        Row{u"Numer bonu"_s, grid->pole_seek, stretch},
        grid,
        Row{bt_usun, stretch, bt_ok, bt_esc},
    }
        .attach_to(this);
    resize(1340, mode_ == VoucherMode::one ? 380 : 600);
    // Nobody waits for a voucher from a mere list, so it offers none to be picked.
    bt_ok->setVisible(mode_ != VoucherMode::list);

    grid->on_current_changed([this] { offer_actions(); });
    // In a mere list neither activating a row nor the Return key may pick, in keeping with the
    // hidden button.
    if (mode_ != VoucherMode::list) {
        grid->on_activate(u"wybór bonu"_s, [this] { pick(); });
        // Goes through the button and not straight to the action, because click() does nothing
        // while the button is disabled, as it is for an empty list.
        on_key(grid->pole_seek, Qt::Key_Return, [this] { bt_ok->click(); });
    }
    on_click(bt_ok, [this] { picks_ ? pick() : print_duplicate(); });
    on_click(bt_esc, [this] { reject(); });
    on_click(bt_usun, [this] {
        // The window closes only after a write-off; with no voucher or a "no" it stays.
        if (const auto chosen = voucher(); chosen && offer_write_off(this, ws_, *chosen))
            reject();
    });

    grid->start_at_client(klient);
    // Called directly as well, so that the buttons are right even if the line above caused no
    // change of row.
    offer_actions();
    grid->pole_seek->setFocus();
}

void PokBon::set_up_list()
{
    // Only the wording is made here; the column is still ordered by the stored flag.
    const auto bearer = [](const Zaliczki& v) { return v.okaziciel == flag::yes ? u"okaziciel"_s : QString(); };
    grid->column({}, &Zaliczki::stat_bl, 1);
    grid->column(u"z dnia"_s, &Zaliczki::time_rej).order(tags::zalicz6);
    grid->add_number_column();
    grid->add_client_column();
    grid->column(u"Rabat"_s, &Zaliczki::rabat, 5).quantity(2).blank_zero().order({"rabat", "rabat", ""});
    grid->add_value_columns();
    grid->column(u"Kto"_s, &Zaliczki::user, 6).order({"user", "user", ""});
    grid->column(u"Kto"_s, bearer, 8).order({"okaziciel", "okaziciel", ""});
    grid->column(u"Data rej."_s, &Zaliczki::time_rej).order({"time_rej", "time_rej", ""});
    grid->column(u"Inf.dod."_s, &Zaliczki::info, 8).stretch().order({"info", "info", ""});
    grid->column(
            u"Uwagi"_s, [](const Zaliczki& v) { return v.opis.trimmed(); }, 8)
        .stretch()
        .order({"opis", "opis", ""});
}

/// Read afresh: another desk may have taken from it while the list was open.
std::optional<Zaliczki> PokBon::voucher() const
{
    const auto listed = grid->current();
    // Empty when no row is current, and also when the record can no longer be read, so callers
    // have to test for both at once.
    return listed ? ws_.db.at<Zaliczki>(listed->recno) : std::nullopt;
}

void PokBon::offer_actions()
{
    bt_ok->setEnabled(!grid->is_empty());
    // An empty list hides the write-off button, while a missing right only greys it.
    set_visible(!grid->is_empty(), {bt_usun});
    bt_usun->setEnabled(ws_.user->has(Right::manager));
}

void PokBon::pick()
{
    const auto chosen = voucher();
    if (!chosen)
        return;
    // Expiry comes first, so that nobody is asked about the owner of a voucher that could not be
    // used anyway. Either refusal leaves the window open for another choice.
    if (is_expired(*chosen, ws_.clock.today()))
        warn(this, u"Bon przeterminowany - nie można go użyć..."_s, u"Nic z tego..."_s, 4);
    else if (chosen->klient == klient_ ||
             ask(this, u"Właścicielem bonu jest ktoś inny, na pewno wiesz co robisz?"_s, u"Dziwna operacja..."_s))
        accept();
}

void PokBon::print_duplicate()
{
    if (const auto chosen = voucher())
        bon_dr(this, ws_, duplicate_of(*chosen));
    // Closes as a rejection, since a printed duplicate is not a picked voucher and pok_bon() must
    // return nothing.
    reject();
}

} // namespace

std::optional<Zaliczki> pok_bon(QWidget* parent, Workstation& ws, int klient, VoucherMode mode)
{
    PokBon picker(parent, ws, klient, mode);
    // Reads the record once more after the window has closed, so the result can be empty even
    // after a pick if the record is gone by then.
    return picker.run() ? picker.voucher() : std::nullopt;
}

} // namespace hrb
