#pragma once

#include "cashdocs/cash_document.h"

class QWidget;

namespace hrb {

/// Tells why the document was not saved.
void tell_refusal(QWidget* parent, const CashDocument& document, const CashOutcome& outcome);

/// Asks before the sale of a series, and points out a partial payment. Any other document needs no question.
bool confirm_document(QWidget* parent, const CashDocument& document);

} // namespace hrb
