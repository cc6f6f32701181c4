/*
 * Declares the page that shows one order with its header, services and materials. The loaded order
 * lives in view_, the client behind the typed code in client_, and mode_ says whether the header
 * is merely shown or being edited. Callers choose an order with show_order() and may hook on_saved
 * to continue after a header is saved.
 */
#pragma once

#include "orders/desk_view.h"
#include "orders/order.h"
#include "widgets/binding.h"
#include "widgets/page.h"

namespace hrb {

class BalancePanel;
class MaterialsTab;
class ServicesTab;

/// The page "Obsługa zleceń". It shows the order `akt_nr_zl`.
class OrderDesk : public Page {
public:
    explicit OrderDesk(Workstation& ws);

    /// Ends an entry without saving it. An order that is not open gives the empty desk.
    void show_order(int zlecenie);
    /// Turns to the sub-page "Wykonane zabiegi".
    void show_services();

    void refresh() override;

    /// A header was saved, and the desk is browsing again.
    Action on_saved = [] {};

private:
    // In entering the view is empty and the header belongs to an order not yet saved; in
    // correcting the header of the order in view_ is being changed.
    enum class Mode { browsing, entering, correcting };

    void lay_out();
    void bind_header();
    void connect_header();
    void connect_actions();

    // Leaves the desk browsing, so a caller that wants another mode must set it afterwards.
    void show_view(DeskView view);
    void show_header(const OrderHeader& header);
    // Works from the code now in the field, so it has to be called after each change made to that
    // field by the program.
    void show_client();
    void show_leader();
    void show_running_times();
    void set_mode(Mode mode);
    // Depends on the mode and on who is signed in, which is why refresh() calls it too.
    void lock_date();
    void tick();

    void begin_new_order();
    void begin_correction();
    bool check_header();
    void save();
    void choose_client();
    void choose_leader();

    // The services and materials dialogs share this signature, which lets one method open either
    // and reload the order afterwards.
    void add_lines(void (*dialog)(QWidget*, Workstation&, int klient, int zlecenie));
    void remove_order();
    void close_order();
    /// Shows the order again or, when it is open no more, the first one that is.
    void move_on_from(int zlecenie);
    void daily_report(bool on_screen);

    // Must remain the first member: changes_ and pole_data_rap are initialised from it.
    Workstation& ws_;
    // Both show_order() and tick() ask it for changes, so an order just loaded is not read again
    // by the next tick.
    ChangeWatch changes_{ws_.db};
    // The order as last read, not as being typed; edits stay in the fields until save() reads
    // them.
    DeskView view_;
    Mode mode_ = Mode::browsing;
    // Empty when the code is 0 or unknown. Saving requires it to be set.
    std::optional<Klienci> client_; ///< whose code the field holds
    // Links the entry fields with the members of OrderHeader in both directions, for showing,
    // checking and reading them.
    Binding<OrderHeader> header_;

    QLabel* lab_zlec = bold(label("lab_zlec"), 20);
    QLabel* lab_wartosc = big_label("lab_wartosc");
    DateField* pole_data = date_field("pole_data");
    TextField* pole_godzina = text_field("pole_godzina", 8);
    IntegerField* pole_kod_kl = integer_field("pole_kod_kl", 6);
    TextField* pole_nazwa = read_only(text_field("pole_nazwa", 15));
    TextField* pole_opis = bold(read_only(text_field("pole_opis", 40)));
    QPushButton* bt_klient = with_tip(button("bt_klient", u"?"_s), u"Szukaj klienta (F4 w polu kodu)"_s);
    IntegerField* com_prow = integer_field("com_prow", 6);
    TextField* pole_prow = read_only(text_field("pole_prow", 15));
    QPushButton* bt_prow = with_tip(button("bt_prow", u"?"_s), u"Wybierz prowadzącego (F4 w polu kodu)"_s);
    BalancePanel* balances;

    QPushButton* bt_nowe = button("bt_nowe", u"&Nowe zlecenie"_s);
    QPushButton* bt_korekta = button("bt_korekta", u"K&orekta"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"Zapi&sz"_s);
    QPushButton* bt_rezygnacja = button("bt_rezygnacja", u"&Rezygnacja"_s);
    QPushButton* bt_wydruk = button("bt_wydruk", u"&Wydruk "_s);
    QPushButton* bt_usun = danger_button("bt_usun", u"Usuń"_s);
    QPushButton* bt_zamknij = primary_button("bt_zamknij", u"&Zamknij"_s);
    QPushButton* bt_raport = button("bt_raport", u"Raport dzienny"_s);
    // Starts at today's date and is independent of the order's own date.
    DateField* pole_data_rap = date_field("pole_data_rap", ws_.clock.today());

    QTabWidget* pf_dod = tabs("pf_dod");
    Memo* pole_zakres = memo("pole_zakres", 3);
    Memo* pole_zalecenia = memo("pole_zalecenia", 3);
    IntegerField* pole_czas_plan = integer_field("pole_czas_plan", 6);
    DecimalField* pole_czas_akt = read_only(decimal_field("pole_czas_akt", 8, 1));
    IntegerField* pole_czas_nom = read_only(integer_field("pole_czas_nom", 6));
    IntegerField* pole_czas_real = read_only(integer_field("pole_czas_real", 6));
    // Built in the constructor, which passes them the workstation; their callbacks are connected
    // in connect_actions().
    ServicesTab* services;
    MaterialsTab* materials;
};

} // namespace hrb
