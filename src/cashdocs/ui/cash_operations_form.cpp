#include "cashdocs/ui/cash_operations_form.h"

namespace hrb {

// TODO(wire): kasa_kpw
void rob_kpkw(QWidget*, Workstation&, int) {}
void rob_kpkw(QWidget*, Workstation&, int, const Faktury&) {}

} // namespace hrb
