/*
 * Wraps an ItemList in a dialog and returns its item when the form is accepted, or nothing when it
 * is left another way; OK is enabled and disabled as the pick changes.
 */
#include "catalogue/ui/goods_finder.h"

#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

std::optional<Katalog> znajdz_tow(QWidget* parent, Workstation& ws, const ItemView& view)
{
    MalyForm form(parent, "znajdz_tow", u"Znajdź towar"_s);
    auto* list = new ItemList(ws, ItemList::FirstColumn::name, view);
    QPushButton* bt_ok = primary_button("bt_ok", u"OK"_s);
    QPushButton* bt_end = button("bt_end", u"rezygnacja"_s);
    Column{Grow{list}, Row{stretch, bt_ok, bt_end}}.attach_to(&form);
    form.resize(1000, 600);

    const auto choose = [&] {
        // Enter in the search field can arrive here with no current row, so disabling OK is not
        // enough.
        if (list->item())
            form.accept();
    };
    list->on_pick = [&] { bt_ok->setEnabled(list->item().has_value()); };
    list->on_activate(u"wybór towaru"_s, choose);
    on_click(bt_ok, choose);
    on_click(bt_end, [&] { form.reject(); });
    list->setFocus();
    return form.run() ? list->item() : std::nullopt;
}

} // namespace hrb
