/*
 * Edits the warehouse names on a copy of freshly loaded settings, and saves the copy only when the
 * user confirms. Each field writes its text into the copy on every edit, so leaving by the other
 * button changes nothing stored.
 */
#include "warehouse/ui/warehouse_names.h"

#include "common/warehouses.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

void mag_name(QWidget* parent, Workstation& ws)
{
    constexpr int on_page = 10;
    // Another workstation may have renamed some since this one started.
    ws.load(ws.warehouses);

    MalyForm form(parent, "mag_name", u"DEFINIOWANIE NAZW MAGAZYNÓW"_s);
    WarehouseSettings edited = ws.warehouses;
    QTabWidget* pages = tabs("strony");
    pages->setUsesScrollButtons(false);
    // Pages start at 0, 10, 20 and so on. The inner loop fills a whole page without checking the
    // end, so the number of names must be a multiple of on_page.
    for (int first = 0; first < std::ssize(edited.stm); first += on_page) {
        Form page;
        for (int number = first; number < first + on_page; ++number) {
            TextField* pole_nazwa = text_field(u"stm_%1"_s.arg(number), 30);
            pole_nazwa->set_value(edited.stm[number]);
            // The number and the field are captured by value because they end with each turn of
            // the loop; edited outlives form.run().
            on_edit(pole_nazwa, [&edited, number, pole_nazwa] { edited.stm[number] = pole_nazwa->value(); });
            page.add({warehouse_code(number), pole_nazwa});
        }
        auto* panel = new QWidget;
        page.attach_to(panel);
        pages->addTab(panel, warehouse_code(first) + u'-' + warehouse_code(first + on_page - 1));
    }
    QPushButton* bt_ok = primary_button("bt_ok", u"Gotowe"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
    Column{pages, Row{stretch, bt_ok, bt_end}}.attach_to(&form);

    on_click(bt_ok, [&] {
        // Saving comes before accept(), so a save that throws does not close the form as if it had
        // succeeded.
        ws.save(ws.warehouses, edited);
        form.accept();
    });
    on_click(bt_end, [&] { form.reject(); });
    form.run();
}

} // namespace hrb
