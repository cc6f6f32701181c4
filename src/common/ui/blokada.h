#pragma once

class QWidget;

namespace hrb {

/// Tells that the chosen option is switched off.
void blokada(QWidget* parent);

} // namespace hrb
