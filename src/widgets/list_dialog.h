#pragma once

// A modal window that is only a list:
//
//     const auto chosen = pick_from_list(this, {"wyb_bon", u"Bony klienta"_s}, vouchers, [](ListGrid<Zaliczki>& grid) {
//         grid.column(u"Nr.bonu"_s, &Zaliczki::numer_bonu);
//         grid.column(u"Kwota"_s, &Zaliczki::kwota);
//     });

#include "base/text.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"

namespace hrb {

struct ListDialogTexts {
    QAnyStringView name;
    QString caption;
    QString remark; ///< above the list
    QString choose = u"&Wybierz"_s;
    QString close; ///< by default "Anuluj", or "Zamknij" where nothing is chosen
};

/// The frame around any grid, which it takes over. Its buttons are `bt_wybierz` and `bt_end`.
class ListDialog : public MalyForm {
public:
    enum class Purpose { pick, show };

    ListDialog(QWidget* parent, const ListDialogTexts& texts, Grid* grid, Purpose purpose);
};

/// `prepare` is given the grid, named `Grid1` and filled, to declare its columns and perhaps select a row.
template <class Row>
std::optional<Row> pick_from_list(QWidget* parent, const ListDialogTexts& texts, std::vector<Row> rows,
                                  const std::type_identity_t<std::function<void(ListGrid<Row>&)>>& prepare)
{
    auto* grid = new ListGrid<Row>("Grid1");
    ListDialog dialog(parent, texts, grid, ListDialog::Purpose::pick);
    grid->on_activate(u"wybór"_s, [&dialog] { dialog.accept(); });
    grid->set_rows(std::move(rows));
    prepare(*grid);
    return dialog.run() ? grid->current() : std::nullopt;
}

template <class Row>
void show_list(QWidget* parent, const ListDialogTexts& texts, std::vector<Row> rows,
               const std::type_identity_t<std::function<void(ListGrid<Row>&)>>& prepare)
{
    auto* grid = new ListGrid<Row>("Grid1");
    ListDialog dialog(parent, texts, grid, ListDialog::Purpose::show);
    grid->set_rows(std::move(rows));
    prepare(*grid);
    dialog.run();
}

} // namespace hrb
