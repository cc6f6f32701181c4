#include "orders/ui/payment_prints.h"

#include "cashdocs/ui/cash_document_print.h"
#include "fiscal/order_receipt.h"
#include "widgets/boxes.h"

namespace hrb {

void print_payment(QWidget* parent, Workstation& ws, const Receipt& receipt, bool with_kp)
{
    const Faktury& document = receipt.document;
    if (gets_fiscal_receipt(ws.desk, SaleDocument::receipt, document.zlecenie, document.wartosc)) {
        if (const FiscalResult fiscal = par_fisk(ws, document.zlecenie, document.wartosc); !fiscal.problem.isEmpty())
            warn(parent, fiscal.problem, fiscal_problem_title);
    }
    if (with_kp)
        for (const OperKas& row : receipt.cash_rows)
            drk_kpw(parent, ws, row);
}

} // namespace hrb
