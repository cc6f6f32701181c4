/*
 * Shows one fixed message, whichever option the user chose.
 */
#include "common/ui/blokada.h"

#include "base/text.h"
#include "widgets/boxes.h"

namespace hrb {

void blokada(QWidget* parent)
{
    tell(parent, u"Wciśnij ENTER ..."_s, u"OPCJA CHWILOWO NIEDOSTĘPNA !!!"_s, 5);
}

} // namespace hrb
