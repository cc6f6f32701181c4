#pragma once

#include "data/workstation.h"
#include "reports/tally.h"
#include "widgets/fields.h"

namespace hrb {

/// The calendar page's buttons that send old records to the head office and remove them. At a head office one of
/// them fetches the branches' data instead.
class CleanUpPanel : public QWidget {
public:
    explicit CleanUpPanel(Workstation& ws);

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Removal = bool (*)(Workstation&, QDate, const Tally&);

    [[nodiscard]] bool may_clean_system() const;
    void show_rights();
    std::optional<QDate> chosen_day();
    void clean_up_system();
    void clean_up_schedule();
    void purge();
    void import_and_end();
    void confirm_and_remove(const QString& question, const QString& title, Removal removal, QDate day);
    bool remove(Removal removal, QDate day);

    Workstation& ws_;
    const bool ch_cent; ///< a head office: it has no work orders of its own
    QPushButton* bt_cgr = button("bt_cgr", ch_cent ? u"Importuj dane"_s : u"Oczyść grafik"_s);
    QPushButton* bt_cs = button("bt_cs", u"Oczyść system"_s);
    DateField* pole_data = date_field("pole_data", ws_.clock.today());
};

} // namespace hrb
