/*
 * Puts a grid into a window with an optional remark above it and the buttons at the bottom right;
 * the purpose decides whether a row can be chosen or the window only closed.
 */
#include "widgets/list_dialog.h"

#include "widgets/controls.h"
#include "widgets/layout.h"

namespace hrb {

ListDialog::ListDialog(QWidget* parent, const ListDialogTexts& texts, Grid* grid, Purpose purpose)
    : MalyForm(parent, texts.name, texts.caption)
{
    const bool picks = purpose == Purpose::pick;
    const QString usual_close = picks ? u"&Anuluj"_s : u"&Zamknij"_s;
    QPushButton* bt_end = button("bt_end", texts.close.isEmpty() ? usual_close : texts.close);
    on_click(bt_end, [this] { reject(); });

    Row buttons{stretch};
    if (picks) {
        QPushButton* bt_wybierz = primary_button("bt_wybierz", texts.choose);
        on_click(bt_wybierz, [this] { accept(); });
        grid->on_current_changed([=] { bt_wybierz->setEnabled(!grid->is_empty()); });
        // Off until the grid reports a current row, which it also does when first shown, so an
        // empty list cannot be accepted with this button.
        bt_wybierz->setEnabled(false);
        buttons.add(bt_wybierz);
    } else {
        set_default_button(bt_end);
    }
    buttons.add(bt_end);

    Column page;
    if (!texts.remark.isEmpty())
        page.add(paragraph("opis", texts.remark));
    page.add(grid);
    page.add(buttons);
    page.attach_to(this);
    grid->set_height_in_rows(14);
    grid->setFocus();
}

} // namespace hrb
