#pragma once

class QWidget;

namespace hrb {

struct VoucherVerdict;

/// Tells why a voucher was refused, or the warning with which it was accepted; silent otherwise.
void tell_verdict(QWidget* parent, const VoucherVerdict& verdict);

} // namespace hrb
