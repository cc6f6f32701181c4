#pragma once

#include "clients/ui/balance_panel.h"
#include "clients/ui/card_history.h"
#include "clients/ui/card_traits.h"
#include "clients/ui/client_choices.h"
#include "clients/ui/source_box.h"
#include "widgets/layout.h"

namespace hrb {

/// A client's card on the clients page: the names, and six sub-pages.
class ClientCard : public QWidget {
public:
    /// `status_button` goes beside the client's status.
    ClientCard(Workstation& ws, QPushButton* status_button);

    /// Read-only; a blank row for nobody. Ends an edit without saving it.
    void show_client(const Klienci& client);
    [[nodiscard]] const Klienci& client() const { return client_; }

    /// Opens the client shown for typing.
    void start_editing();
    [[nodiscard]] bool is_editing() const { return editing_; }
    /// What was typed; nothing, after a message, while a date is half-typed.
    [[nodiscard]] std::optional<CardEdit> edit() const;

    /// The status changes at a click, also while the card is open.
    void show_status(const Klienci& client);
    void read_dictionaries() { pole_zrodlo->read_dictionary(); }

    /// Told when editing begins.
    Action on_editing;

private:
    /// One of the employees to whom the client likes to go.
    struct Favourite {
        IntegerField* code;
        QLabel* name;
    };

    TextField* text(QString Klienci::*member, const TextOptions& options = {});
    IntegerField* number(int Klienci::*member);
    DateField* date(QDate Klienci::*member);
    QCheckBox* tick(QString Klienci::*member, const QString& caption);
    RadioGroup* options(QString Klienci::*member, const QStringList& captions, const QStringList& stored,
                        int otherwise);
    RadioGroup* consent_options(Consent consent);

    Item names(QPushButton* status_button);
    Item information_page();
    Item favourite_employees();
    Item address_page();
    Item dates_page();
    Item discounts_page();

    void show_favourites();
    void pick_photo();

    Workstation& ws_;
    Klienci client_;
    bool editing_ = false;
    Binding<Klienci> card_;
    std::vector<Favourite> favourites_;

    TextField* pole_nazwisko = bold(text(&Klienci::nazwisko, {.capitalised = true}));
    TextField* pole_nazwa = text(&Klienci::nazwa, {.upper = true});
    TextField* pole_pic_plk = text(&Klienci::pic_plk);
    DateField* pole_pic_dat = date(&Klienci::pic_dat);
    DateField* pole_data_rej = read_only(date_field("pole_data_rej"));
    SourceBox* pole_zrodlo = new SourceBox(ws_.db);
    QLabel* lab_kod = bold(label("lab_kod"));
    QLabel* lab_status = bold(label("lab_status"));
    QLabel* lab_vip = heading("lab_vip");
    QLabel* lab_rej = hint_label("lab_rej");
    QLabel* lab_upd = hint_label("lab_upd");
    Picture* photo = picture("photo", {260, 300});
    BalancePanel* balances = new BalancePanel(ws_, Qt::Vertical, {});
    CardHistory* history = new CardHistory(ws_);
    CardTraits* traits = new CardTraits(ws_, card_);
};

} // namespace hrb
