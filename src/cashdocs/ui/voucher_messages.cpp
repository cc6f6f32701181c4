/*
 * Turns the verdict on a voucher into at most one warning box, chosen by the reason for refusal.
 */
#include "cashdocs/ui/voucher_messages.h"

#include "cashdocs/voucher_payment.h"
#include "widgets/boxes.h"

namespace hrb {

void tell_verdict(QWidget* parent, const VoucherVerdict& verdict)
{
    using enum VoucherVerdict::Refusal;
    switch (verdict.refusal) {
    case no_number:
        return warn(parent, u"Określ numer bonu..."_s, u"Nic z tego..."_s, 4);
    case unknown_number:
        return warn(parent, u"Podałeś nieistniejący numer bonu upominkowego"_s, u"STOP !"_s);
    case exceeds_rest:
        return warn(parent, u"Podana kwota przekracza nominalną wartość bonu upominkowego możliwą do rozliczenia"_s,
                    u"STOP ! Aktualna wartość bonu to: "_s + amount_text(verdict.usable));
    // An accepted voucher comes here as well, since it may carry a warning. Errors stand before
    // the warning in the text, and when both are empty no box opens.
    case unfit_order:
    case none:
        if (const QString lines = verdict.errors + verdict.warning; !lines.isEmpty())
            warn(parent, lines.trimmed(), u"Nie mogę tego zarejestrować..."_s, 10);
    }
}

} // namespace hrb
