#pragma once

#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

class ClientCard;

/// The page "Klienci": every client on the left, the current one's card on the right.
class ClientsPage : public Page {
public:
    explicit ClientsPage(Workstation& ws);

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void set_up_list();
    void connect_actions();

    void show_current();
    void follow_current_client();
    void catch_up();
    void enable_buttons();
    void back_to_list();
    void seek_typed(const QString& key);
    void seek(const QString& letters);
    void set_letters(const QString& letters);

    void add_client();
    void edit_client();
    void save();
    void change_client(void (*rule)(Workstation&, Recno));

    Workstation& ws_;
    QString kls_seek; ///< the letters typed in the list so far
    QTimer* typing_pause_ = after(this, 4s, [this] { set_letters({}); });
    /// The finder moves the current client at every keystroke; the card behind it follows once the typing pauses.
    QTimer* finder_pause_ = after(this, 150ms, [this] { catch_up(); });

    TableGrid<Klienci>* grid = new TableGrid<Klienci>("grid", ws_.db, tags::klient1, *ws_.client_filter);
    QPushButton* bt_poprzedni = with_tip(button("bt_poprzedni", u"<"_s), u"Poprzedni klient"_s);
    QPushButton* bt_nastepny = with_tip(button("bt_nastepny", u">"_s), u"Następny klient"_s);
    QLabel* lab_seek = bold(label("lab_seek"));
    QPushButton* bt_szukaj = button("bt_szukaj", u"Szukaj"_s);
    QPushButton* bt_nowy = button("bt_nowy", u"Nowy"_s);
    QPushButton* bt_edycja = button("bt_edycja", u"Edycja"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"Zapisz"_s);
    QPushButton* bt_usun = danger_button("bt_usun", u"Usuń"_s);
    QPushButton* bt_zmien = button("bt_zmien", u"Zmień"_s);
    QPushButton* bt_przenies = with_tip(button("bt_przenies", u"Przenieś"_s), u"Łączy tego klienta z innym"_s);
    ClientCard* card;
};

} // namespace hrb
