#pragma once

#include "shell/start_folder.h"
#include "shell/ui/maintenance_options.h"
#include "shell/ui/menu_strip.h"
#include "shell/ui/modules.h"
#include "shell/ui/router.h"
#include "shell/ui/splash.h"
#include "shell/ui/stop_watcher.h"

namespace hrb {

/// One run of the program, from the question about the data folder to the last sign-out.
class Program {
public:
    /// `quit` ends the event loop; `QUIT_FUN` is to follow it.
    Program(const QString& cur_dir, Action quit);
    ~Program();

    /// Everything up to the menu strip. False when the program cannot run; the user has been told why.
    bool start();

    /// Closes the modules, which signs their user out.
    void QUIT_FUN();

    /// Only after `start`.
    [[nodiscard]] Workstation& ws() { return *ws_; }

private:
    /// How the start fares in one data folder.
    enum class Arrival {
        settled,
        unusable, ///< it cannot be made, or its container belongs to something else
        during_a_break,
    };

    bool start_up();
    bool find_data_folder();
    Arrival arrive_at(const QString& sys_dir);
    bool load_settings();
    bool ask_for_the_right_to_write(const std::vector<Failure>& refused) const;
    void show_strip();
    void check_container();
    [[nodiscard]] bool was_refused_already(const Failure& failure) const;
    void sys_menu();
    void add_system_menu();
    void add_tools_menu();
    void add_structure_menu(Menu structure);

    void SYS_INFO();
    void administer_users();
    void maintain(Upkeep option);
    void koniec_pracy();
    void follow(Afterwards afterwards);

    StartFolder start_folder_;
    Action quit_;
    bool ending_ = false;
    /// The user was told that the data folder takes no writes, and went on without them.
    bool goes_on_unwritten_ = false;
    /// The one that was in force before ours, which needs a workstation.
    std::function<void(const std::exception&, QWidget*)> outer_error_handler_;
    Connection* outer_storage_;
    // In this order, so that each one outlives those that use it.
    std::optional<Workstation> ws_;
    std::optional<MenuStrip> strip_;
    std::optional<Modules> modules_;
    std::optional<Router> router_;
    std::optional<StopSys> stop_sys_;
    std::optional<Starter> starter_;
};

} // namespace hrb
