/*
 * Puts the manager check and the removal question to the user, each as a message box whose outcome
 * is returned to the caller.
 */
#include "catalogue/ui/catalogue_questions.h"

#include "widgets/boxes.h"

namespace hrb {

bool require_manager(QWidget* parent, const User& user)
{
    const bool is_manager = user.has(Right::manager);
    if (!is_manager)
        warn(parent, u"Opcja przeznaczona wyłącznie dla dyspozytora..."_s, u"Nic z tego..."_s, 4);
    return is_manager;
}

bool confirm_product_removal(QWidget* parent, bool is_empty)
{
    // Only the wording depends on `is_empty`; the caller does the removing.
    return ask(parent,
               is_empty ? u"Jesteś pewien, że chcesz skasować ten produkt?"_s
                        : u"Jesteś pewien, że chcesz nadać produktowi status 'archiwalny'?"_s,
               u"Czy aby na pewno?!"_s);
}

} // namespace hrb
