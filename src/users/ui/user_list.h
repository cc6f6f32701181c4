#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// "Kody dostępu": the user list behind the administrator password, which is first set here. Modal.
void SYS_KODY(QWidget* parent, Workstation& ws);

} // namespace hrb
