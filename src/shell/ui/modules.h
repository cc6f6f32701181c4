#pragma once

#include "widgets/maly_form.h"

namespace hrb {

class Kasa;
class RejCzas;
class Salon;
class Workstation;

/// Opens the three working modules, each at most once. `parent` is the window over which the login is asked.
///
/// The modeless windows opened from a module work on its user's rights and under its presence in the data folder.
/// So they are disabled while nobody is signed in, and close with the last of the salon window and the cash desk.
class Modules : public QObject {
public:
    explicit Modules(Workstation& ws);

    void main_salon(QWidget* parent);
    void main_kasa(QWidget* parent);
    void main_rejestr(QWidget* parent);

    /// The salon window in front, opened if need be; null when it could not be.
    Salon* open_salon(QWidget* parent);

    /// Whether the salon window or the cash desk is open.
    [[nodiscard]] bool is_working() const;

    void close_all();

private:
    bool passes_version_gate(QWidget* parent);
    bool admits_user(QWidget* parent);
    void reopen_container();
    void open_tables(QWidget* parent);
    void follow_closing(QDialog* module);
    [[nodiscard]] QWidgetList side_windows() const;

    Workstation& ws_;
    SingleWindow<Salon> hrb_obj;
    SingleWindow<Kasa> kas_obj;
    SingleWindow<RejCzas> rjc_obj;
};

} // namespace hrb
