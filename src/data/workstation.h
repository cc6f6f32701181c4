#pragma once

#include "base/clock.h"
#include "base/failure.h"
#include "data/database.h"
#include "data/letters.h"
#include "data/observed.h"
#include "data/settings.h"
#include "data/user.h"
#include "data/vat.h"

#include <functional>
#include <map>
#include <typeindex>

class QPrinter;

namespace hrb {

class Desktop;
class Navigator;
class RawPrinter;
class Report;

/// What reading the settings groups met.
struct SettingsLoad {
    std::vector<Failure> failures; ///< files that could not be read, or written for a cause of their own
    /// Missing files that the data folder did not let this workstation write: one cause, however many files.
    std::vector<Failure> refused;
};

/// One running copy of the program: its tables, settings, user and clock, and what its windows share.
class Workstation {
public:
    /// Touches nothing yet: start-up loads the settings and opens `db`.
    explicit Workstation(QString data_folder);
    ~Workstation();

    /// The path of a file in the data folder.
    [[nodiscard]] QString path(QStringView file) const;

    /// Reads every settings group, and writes the files that are missing. A group whose file the result names keeps
    /// its defaults. Reading them again is harmless: a file that is there is only read.
    SettingsLoad load_settings();

    /// Reads a group's file over `group`; false when there is none.
    template <class Group>
    bool load(Group& group)
    {
        return read_settings(path(Group::file), group.variables());
    }

    /// Writes what was edited to the group's file, and only then makes it the group's value.
    template <class Group>
    void save(Group& group, Group edited)
    {
        write_changed_settings(path(Group::file), group.variables(), edited.variables());
        group = std::move(edited);
    }

    /// Takes the shared tables from the folder that `std_pth_ktr` names, unless that is empty or the data folder.
    void attach_second_folder();

    [[nodiscard]] VatRates vat() const { return VatRates::on(clock.today(), german); }

    /// What one folder's windows remember between their openings: the defaults of the next goods receipt, or the
    /// `SingleWindow` that holds a modeless window.
    template <class State>
    State& remembered()
    {
        std::shared_ptr<void>& state = remembered_[typeid(State)];
        if (!state)
            state = std::make_shared<State>();
        return *static_cast<State*>(state.get());
    }

    const QString sys_dir; ///< the data folder
    Database db;
    Clock clock;
    Observed<User> user;

    InstallationSettings installation;
    DeskSettings desk;
    CashDaySettings cash_day;
    WarehouseSettings warehouses;
    ScheduleSettings schedule;
    RoomSettings rooms;
    CommissionSettings commission;
    FiscalSettings fiscal;
    TransferSettings transfer;
    bool german = false; ///< the marker LANG.GER: German VAT rates, amounts spelt digit by digit

    Observed<int> current_client; ///< the client on whom the clients page stands; 0 for none
    Observed<Sql> client_filter;  ///< a condition on KLIENCI, set by the clients page
    Observed<Sql> service_filter; ///< a condition on USLUGI, set by the services page
    Observed<QDate> glob_data;    ///< the day that the schedule's views show
    int glob_dysp = 0;            ///< the performing employee chosen last

    std::unique_ptr<RawPrinter> raw_printer;
    std::unique_ptr<Desktop> desktop;
    /// When set, takes the reports in place of the print dialog and says whether they count as printed.
    std::function<bool(const Report&)> divert_reports;
    /// When set, stands in for the print dialog: it sets up the printer as a user would and says whether to print.
    std::function<bool(QPrinter&)> print_dialog;
    /// Opens the windows of later folders; the shell provides it.
    Navigator* navigator = nullptr;

private:
    std::map<std::type_index, std::shared_ptr<void>> remembered_;
};

} // namespace hrb
