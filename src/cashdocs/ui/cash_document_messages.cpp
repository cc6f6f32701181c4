/*
 * Puts into words why a cash document was refused, and asks for consent before a series is sold.
 * The refusal code picks the text and the title, and the side of the document decides whether the
 * user is spoken to as the one paid or the one paying. A refusal that concerns the voucher used
 * for payment is handed on with its verdict to the voucher messages.
 */
#include "cashdocs/ui/cash_document_messages.h"

#include "cashdocs/ui/voucher_messages.h"
#include "widgets/boxes.h"

namespace hrb {

// Each case returns, and there is no default: a refusal added to the enum without a case here
// would show nothing.
void tell_refusal(QWidget* parent, const CashDocument& document, const CashOutcome& outcome)
{
    const bool money_in = document.strona == cash_side::in;
    const auto ask_for = [parent](const QString& text) { warn(parent, text, u"Dana są niewystarczające"_s); };
    const auto illogical = [parent](const QString& text) { warn(parent, text, u"Brak logiki"_s, 4); };
    const auto outdated = [parent](const QString& text) { warn(parent, text, u"Nic z tego..."_s); };

    using enum CashRefusal;
    switch (outcome.refusal) {
    case no_amount:
        return ask_for(u"Wciśnij ENTER i wpisz jakąś kwotę..."_s);
    case no_contractor:
        return ask_for(money_in ? u"Wciśnij ENTER i wpisz kto Ci płaci..."_s
                                : u"Wciśnij ENTER i wpisz komu płacisz..."_s);
    case no_text:
        return ask_for(money_in ? u"Wciśnij ENTER i wpisz dlaczego Ci płacą..."_s
                                : u"Wciśnij ENTER i wpisz dlaczego płacisz..."_s);
    case voucher_paid_by_voucher:
        return illogical(u"Wpłata za bon nie może być zrealizowana bonem... "_s);
    case discount_too_high:
        return warn(parent, u"Nie przesadzaj z tym rabatem... "_s, u"To mi wygląda na sabotaż..."_s, 4);
    case price_above_services:
        return illogical(u"Wartość pakietu nie może być większa od sumy poszczególnych jego elementów"_s);
    case amount_above_price:
        return illogical(u"Kwota wpłaty nie może być większa od ceny pakietu"_s);
    case no_client:
        return warn(parent, u"Najpierw określ klienta..."_s, u"Nie da rady"_s);
    case series_changed:
        return outdated(u"Ta seria została właśnie zmieniona na innym stanowisku. Wskaż ją ponownie."_s);
    case document_changed:
        return outdated(u"Ten dokument został właśnie zmieniony na innym stanowisku. Zamknij okno i sprawdź, ile "
                        u"pozostało do zapłaty."_s);
    case paying_voucher:
        // The refusal alone does not say what is the matter with the voucher, so `outcome.verdict`
        // must be filled in for this case.
        return tell_verdict(parent, outcome.verdict);
    case none:
        return;
    }
}

// True means go ahead with saving.
bool confirm_document(QWidget* parent, const CashDocument& document)
{
    const auto* sale = std::get_if<SeriesSale>(&document.purpose);
    if (!sale)
        return true;
    // Paying 300 towards a package priced at 500 brings the question about a partial payment;
    // paying exactly 500 brings the plain one.
    if (sale->offer.price() != document.kwota)
        return ask(parent, u"Rozliczenie nastąpi później? Czy właśnie o to Ci chodziło?"_s,
                   u"Przyjmujesz wpłatę częściową?"_s);
    return ask(parent, u"Rejestrować?"_s, u"Wszystko się zgadza?"_s);
}

} // namespace hrb
