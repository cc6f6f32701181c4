#pragma once

#include "clients/ui/measurement_fields.h"
#include "data/workstation.h"
#include "widgets/binding.h"

namespace hrb {

/// The card's sub-page of likes, skin and measurements.
class CardTraits : public QWidget {
public:
    CardTraits(Workstation& ws, Binding<Klienci>& card);

    /// Shows the client's latest measurement.
    void show_client(const Klienci& client);
    /// Opens the measurement fields, empty, for a new entry.
    void start_editing();

    [[nodiscard]] bool check() const { return check_fields({pole_data_pom}); }
    [[nodiscard]] Pomiary measurement() const;

private:
    void show_measurement(const Pomiary& row);
    void set_editing(bool editing);
    void open_documents();

    Workstation& ws_;
    const Binding<Klienci>& card_;
    Klienci client_;

    DateField* pole_data_pom = date_field("pole_data_pom");
    MeasurementFields* values = new MeasurementFields(3);
    QLabel* lab_pomiary = hint_label("lab_pomiary");
    QPushButton* bt_pom_historia = button("bt_pom_historia", u"Pokaż historię"_s);
    QPushButton* bt_pom_nowy = button("bt_pom_nowy", u"Nowy"_s);
    QPushButton* bt_dokumenty = button("bt_dokumenty", u"dokumenty klienta"_s);
    QPushButton* bt_ankieta = button("bt_ankieta", u"wydruk ankiety"_s);
};

} // namespace hrb
