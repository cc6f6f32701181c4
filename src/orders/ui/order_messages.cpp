#include "orders/ui/order_messages.h"

#include "base/text.h"
#include "widgets/boxes.h"

namespace hrb {

void refuse_in_title(QWidget* parent, const QString& title)
{
    warn(parent, u"Wciśnij ENTER..."_s, title);
}

void refuse_vat_rate(QWidget* parent, int rate)
{
    warn(parent, u"Wybrana usługa ma w katalogu niewłaściwą stawkę VAT - popraw i spróbuj ponownie..."_s,
         u"Nic z tego... stawka w katalogu: "_s + str(rate, 2), 4);
}

void refuse_without_order(QWidget* parent, int zlecenie)
{
    const QString text = zlecenie == 0
                             ? u"Nie ma zlecenia, do którego można dopisać. Najpierw zapisz zlecenie."_s
                             : u"Zlecenie %1 nie jest już otwarte, więc niczego nie zapisano."_s.arg(zlecenie);
    warn(parent, text, u"Nic z tego..."_s);
}

void refuse_changed_line(QWidget* parent)
{
    warn(parent, u"Na innym stanowisku usunięto tę pozycję albo zamknięto zlecenie, więc niczego nie zmieniono."_s,
         u"Nic z tego..."_s);
}

} // namespace hrb
