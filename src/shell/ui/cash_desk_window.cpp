/*
 * Puts together the cash module's window: its five pages, a button to the salon module, a button
 * to the day board, and the texts and log entries that the base window works with.
 */
#include "shell/ui/cash_desk_window.h"

#include "cashdesk/ui/cash_book_page.h"
#include "cashdesk/ui/documents_page.h"
#include "cashdesk/ui/options_page.h"
#include "cashdesk/ui/payers_page.h"
#include "cashdesk/ui/payments_page.h"
#include "users/sign_in_log.h"
#include "widgets/navigator.h"

namespace hrb {

void Kasa::add_pages()
{
    add_page<PaymentsPage>(u"Bieżące płatności"_s);
    add_page<CashBookPage>(u"Raport kasowy / Operacje kasowe"_s);
    add_page<PayersPage>(u"Płatnicy / Rozrachunki / Inne"_s);
    add_page<DocumentsPage>(u"Archiwum faktur, paragonów i zaliczek"_s);
    add_page<OptionsPage>(u"Parametry"_s);
}

Kasa::Kasa(Workstation& ws)
    : ModuleWindow(ws, {.name = u"kasa"_s,
                        .title = u"  - Moduł sprzedaży i ewidencji zapłat"_s,
                        .end_caption = u"Koniec"_s,
                        .signed_in = log_entry::cash_desk_in,
                        .signed_out = log_entry::cash_desk_out})
{
    add_pages();
    // bt_salon is a member of this class, so it exists only after the base constructor has
    // returned; that is why the layout is made here.
    lay_out(pages, Row{bt_salon, bt_grafik});
    on_click(bt_salon, [this] { ws_.navigator->open(this, go::SalonModule{}); });
    // reject() ends the dialog, and the finished signal that follows makes the base window log the
    // sign-out.
    on_click(bt_end, [this] { reject(); });
}

} // namespace hrb
