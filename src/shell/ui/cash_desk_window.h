#pragma once

#include "shell/ui/module_window.h"

namespace hrb {

/// The window of the cash module.
class Kasa : public ModuleWindow {
public:
    explicit Kasa(Workstation& ws);

private:
    void add_pages();

    QPushButton* bt_salon = button("bt_salon", u"Salon"_s);
};

} // namespace hrb
