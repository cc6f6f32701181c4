/*
 * Offers the payers in a sortable list and returns the chosen one, or nothing when the list is
 * cancelled.
 */
#include "cashdocs/ui/payer_picker.h"

#include "cashdocs/payers.h"
#include "widgets/list_dialog.h"

namespace hrb {

std::optional<Platnicy> get_plt(QWidget* parent, Workstation& ws, int kod)
{
    const ListDialogTexts texts{
        .name = "get_plt", .caption = u"Wybór płatnika (typu kredytu)"_s, .choose = u"OK"_s, .close = u"Rezygnacja"_s};
    return pick_from_list(parent, texts, ws.db.all<Platnicy>(by_tag(tags::platn1)), [kod](ListGrid<Platnicy>& grid) {
        grid.column(u"Kod"_s, &Platnicy::kod).sortable();
        grid.column(u"Skrót"_s, &Platnicy::nazwa, 26).sortable();
        // Uses the same payer_name() that fills the contractor's name after the choice, so the
        // user sees here the text that will go into the document.
        grid.column(u"Nazwa"_s, payer_name, 40).stretch().sortable();
        grid.column(u"NIP"_s, &Platnicy::nip, 14).sortable();
        grid.set_empty_text(u"Płatników dopisuje się w kasie, na stronie „Płatnicy / Rozrachunki / Inne”"_s);
        grid.select_where([kod](const Platnicy& payer) { return payer.kod == kod; });
    });
}

} // namespace hrb
