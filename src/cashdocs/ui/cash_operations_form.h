#pragma once

// The window "Operacje kasowe". It is modal, and returns true when a document was saved.

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// A KP or KW document of a desk: a plain one, the sale of a voucher or a series, or the refund of a series.
bool rob_kpkw(QWidget* parent, Workstation& ws, int kasa);

/// The surcharge that pays what is left of a sales document, or the return of what was overpaid.
bool rob_kpkw(QWidget* parent, Workstation& ws, int kasa, const Faktury& document);

} // namespace hrb
