#include "shell/ui/cash_desk_window.h"

#include "users/sign_in_log.h"
#include "widgets/navigator.h"

namespace hrb {

void Kasa::add_pages()
{
    add_page<BlankPage>(u"Bieżące płatności"_s); // TODO(wire): the payments page

    add_page<BlankPage>(u"Raport kasowy / Operacje kasowe"_s); // TODO(wire): the cash book page

    add_page<BlankPage>(u"Płatnicy / Rozrachunki / Inne"_s); // TODO(wire): the payers page

    add_page<BlankPage>(u"Archiwum faktur, paragonów i zaliczek"_s); // TODO(wire): the sales documents page

    add_page<BlankPage>(u"Parametry"_s); // TODO(wire): the parameters page
}

Kasa::Kasa(Workstation& ws)
    : ModuleWindow(ws, {.name = u"kasa"_s,
                        .title = u"  - Moduł sprzedaży i ewidencji zapłat"_s,
                        .end_caption = u"Koniec"_s,
                        .signed_in = log_entry::cash_desk_in,
                        .signed_out = log_entry::cash_desk_out})
{
    add_pages();
    lay_out(pages, Row{bt_salon, bt_grafik});
    on_click(bt_salon, [this] { ws_.navigator->open(this, go::SalonModule{}); });
    on_click(bt_end, [this] { reject(); });
}

} // namespace hrb
