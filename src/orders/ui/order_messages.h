#pragma once

// Refusals that several of the order desk's windows give.

#include <QString>

class QWidget;

namespace hrb {

/// A box whose title carries the message.
void refuse_in_title(QWidget* parent, const QString& title);
void refuse_vat_rate(QWidget* parent, int rate);
/// Order 0 was never saved; any other was closed or deleted elsewhere.
void refuse_without_order(QWidget* parent, int zlecenie);
void refuse_changed_line(QWidget* parent);

} // namespace hrb
