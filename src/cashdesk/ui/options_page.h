/*
 * Declares the page on which a DeskSettings record is edited, with one control per option beside
 * the document counters and the import button. A Binding over DeskSettings stands between the
 * controls and the record, and whole records are passed between the steps: edited() yields one and
 * accepts() takes one. Most controls are built by their member initialisers, so they exist before
 * the constructor's body can bind or lay them out.
 */
#pragma once

#include "cashdesk/desk_options.h"
#include "widgets/binding.h"
#include "widgets/page.h"

namespace hrb {

class CounterFields;

/// "Parametry": the salon's options, the document counters and the import of order dates.
class OptionsPage : public Page {
public:
    explicit OptionsPage(Workstation& ws);

    void refresh() override;

private:
    void bind_options();
    void lay_out();
    void show_stored();
    void show_fiscal_kind();
    // Returns a separate record by value and is const, so the caller can compare, check or drop it
    // without altering the page's members.
    [[nodiscard]] DeskSettings edited() const;
    [[nodiscard]] bool is_changed() const;
    bool accepts(const DeskSettings& options);
    void save();
    void pick_second_folder();
    void import_dates();

    Workstation& ws_;
    Binding<DeskSettings> options_;
    // Null until the page's code assigns it, so nothing that runs earlier may dereference it.
    QWidget* for_managers_ = nullptr;

    TextField* std_opis = text_field("std_opis", 3);
    Spinner* std_ikp = spinner("std_ikp", 1, 9);
    Spinner* std_dkl = spinner("std_dkl", 0, 2);
    QCheckBox* std_vat = check_box("std_vat", u"nie naliczamy VAT-u"_s);
    RadioGroup* opc_fisk = radio_group(
        "opc_fisk", {u"nie ma żadnej"_s, u"Posnet Thermal lub zgodna"_s, u"niezależna kasa fiskalna"_s}, Qt::Vertical);
    QComboBox* std_dr_fisk = combo("std_dr_fisk");
    TextField* std_ks22 = text_field("std_ks22", 1, {.upper = true});
    QCheckBox* std_towmat = check_box("std_towmat", u"towary w zestawach traktuj jak materiały"_s);
    QCheckBox* std_towzes = check_box("std_towzes", u"zezwalaj na umieszczanie towarów w zestawach"_s);
    QCheckBox* std_celeb = check_box("std_celeb", u"zdejmuj wszystkie braki w zestawie"_s);
    QCheckBox* std_nomat = check_box("std_nomat", u"rezygnacja z automatycznego zdejmowania materiałów"_s);
    // The range starts at -1, so code that reads this option has to cope with a negative number.
    Spinner* std_magbe = spinner("std_magbe", -1, 99);
    QCheckBox* std_polz = check_box("std_polz", u"w nazwach skróconych klientów pozostaw polskie znaki"_s);
    TextField* std_lok = text_field("std_lok", 1, {.upper = true});
    TextField* std_pth_ktr = text_field("std_pth_ktr", 240);
    QPushButton* bt_folder = with_tip(button("bt_folder", u"..."_s), u"Wybór folderu"_s);
    // CounterFields is only forward-declared here, so the constructor, which sees the full type,
    // has to create it before anything uses the pointer.
    CounterFields* counters;
    QPushButton* bt_import = button("bt_import", u"pobierz listę i wykonaj"_s);

    QLabel* lab_prawa = hint_label("lab_prawa", u"Parametry zmienia administrator lub kierownik."_s);
    QPushButton* bt_trn = button("bt_trn", u"Parametry transferu"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"Zapisz"_s);
    QPushButton* bt_rezygnacja = with_tip(button("bt_rezygnacja", u"Rezygnacja"_s), u"Przywraca zapisane wartości"_s);
};

} // namespace hrb
