/*
 * Edits a kit in a fixed set of kit_capacity rows, shown as two halves. `load` fills them from the
 * stored lines, a change of index goes through `follow_index` to refresh the name and unit, and
 * `save` hands all rows to save_kit. Printing reads the kits from the database and not from the
 * rows, so unsaved changes are not in the report.
 */
#include "catalogue/ui/kit_editor.h"

#include "catalogue/items.h"
#include "catalogue/ui/goods_finder.h"
#include "catalogue/ui/kit_print.h"
#include "common/lookups.h"
#include "printing/print_report.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

/// The controls of one line of the kit.
struct EntryRow {
    // The members are plain pointers, so a copy of an EntryRow works on the same controls; the
    // handlers in DefZest depend on that.
    explicit EntryRow(int number)
        : pole_ind(integer_field(u"pole_ind%1"_s.arg(number), 8, {.blank_zero = true})),
          pole_naz(read_only(text_field(u"pole_naz%1"_s.arg(number), 61))),
          pole_szt(decimal_field(u"pole_szt%1"_s.arg(number), 11, 5, {.blank_zero = true})),
          pole_jm(read_only(text_field(u"pole_jm%1"_s.arg(number), 6))),
          pole_lp(integer_field(u"pole_lp%1"_s.arg(number), 2, {.blank_zero = true})),
          f(check_box(u"f%1"_s.arg(number), {}))
    {
        pole_naz->set_width_in_characters(36);
        pole_szt->set_width_in_characters(13);
    }

    [[nodiscard]] KitLine line() const
    {
        return {pole_ind->int_value(), pole_szt->value(), pole_lp->int_value(), f->isChecked()};
    }

    // `archived` is false by default, so describing another item also clears the colour and font
    // left by an archived one.
    void describe(const QString& name, const QString& unit, bool archived = false) const
    {
        pole_naz->set_value(name);
        pole_jm->set_value(unit);
        set_text_colour(pole_naz, archived ? colours::danger : QColor());
        set_font(pole_naz, 0, archived);
    }

    void describe_no_item() const { describe(u"brak"_s, {}); }

    IntegerField* pole_ind;
    TextField* pole_naz;
    DecimalField* pole_szt;
    TextField* pole_jm;
    IntegerField* pole_lp;
    QCheckBox* f;
};

class DefZest : public MalyForm {
public:
    DefZest(QWidget* parent, Workstation& ws, const Uslugi& service);

private:
    [[nodiscard]] Cells block(int first) const;
    void load();
    void follow_index(const EntryRow& row);
    void find_item_for(const EntryRow& row);
    void save();
    void print();

    // Must stay ahead of materials_only_, whose initialiser reads it.
    Workstation& ws_;
    Uslugi service_;
    bool materials_only_ = ws_.desk.std_towzes == flag::no; ///< until the finder, which can list anything, was used
    std::vector<EntryRow> rows_;

    // The position of the choice is cast to KitScope, so these captions must keep the order of
    // that enum.
    RadioGroup* opc_drk = radio_group(
        "opc_drk", {u"bieżący zestaw"_s, u"wszystkie zestawy"_s, u"zestawy jednego (bieżącego) producenta"_s});
    QCheckBox* ch_wart = check_box("ch_wart", u"określ wartość zestawu"_s);
    QPushButton* bt_dr = with_tip(button("bt_dr", u"&Wydrukuj"_s), u"Drukuje zestawy w postaci ostatnio zapisanej"_s);
    QPushButton* bt_zap = primary_button("bt_zap", u"Zapi&sz"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
};

DefZest::DefZest(QWidget* parent, Workstation& ws, const Uslugi& service)
    : MalyForm(parent, "def_zest",
               u"DEFINICJA ZESTAWU - [%1] - %2 %3"_s.arg(service.kod.trimmed(), service.oznaczenie.trimmed(),
                                                         service.nazwa)),
      ws_(ws), service_(service)
{
    for (int number = 1; number <= kit_capacity; ++number) {
        // A copy, which the handlers capture by value: a reference into rows_ could dangle when
        // the vector grows.
        const EntryRow row = rows_.emplace_back(number);
        on_edit(row.pole_ind, [this, row] { follow_index(row); });
        on_double_click(row.pole_ind, u"wybór z katalogu"_s, [this, row] { find_item_for(row); });
        set_tip(row.f, u"Składnik stały; niezaznaczony jest proponowany do wyboru przy każdym zabiegu"_s);
    }
    Column{
        Row{Grow{block(0)}, separator, Grow{block(kit_capacity / 2)}},
        hint_label("lab_hint", u"Dwuklik w polu indeksu otwiera katalog. Pozycja bez ilości znika z zestawu. "
                               "„Fix.” oznacza materiał pobierany zawsze; o pozostałe program pyta przy zabiegu."_s),
        Row{Group{u"Wydruk definicji"_s, Row{opc_drk, Gap{}, ch_wart, bt_dr}}, stretch, bt_zap, bt_esc},
    }
        .attach_to(this);

    opc_drk->set_value(static_cast<int>(KitScope::producer));
    on_click(bt_dr, [this] { print(); });
    on_click(bt_zap, [this] { save(); });
    on_click(bt_esc, [this] { reject(); });
    load();
}

Cells DefZest::block(int first) const
{
    Cells cells{{u"Indeks"_s, u"Nazwa"_s, u"Ilość (operacyjna)"_s, u"Jedn.miary"_s, u"Lp."_s, u"Fix."_s}};
    // Needs rows_ to be filled already. If the capacity were 20, block(0) would show rows 1 to 10
    // and block(10) rows 11 to 20; an odd capacity would leave the last row out.
    for (const EntryRow& row : std::span(rows_).subspan(first, kit_capacity / 2))
        cells.add({row.pole_ind, row.pole_naz, row.pole_szt, row.pole_jm, row.pole_lp, row.f});
    return cells.spacing(2);
}

void DefZest::load()
{
    auto row = rows_.begin();
    // `row` advances without a check, so kit_lines must give no more than kit_capacity lines.
    for (const KitLine& line : kit_lines(ws_.db, service_.kod)) {
        // An item missing from the catalogue still gets its row, with a placeholder name and unit,
        // so its index and quantity are passed on when saving.
        const Katalog item =
            find_item(ws_.db, line.indeks).value_or(Katalog{.nazwa = unknown_name, .jedn_m2 = unknown_name});
        row->pole_ind->set_value(line.indeks);
        row->describe(item.nazwa, item.jedn_m2, item.stat_acc == stat_acc::archived);
        row->pole_szt->set_value(line.ilosc);
        row->pole_lp->set_value(line.l_porz);
        row->f->setChecked(line.fixed);
        ++row;
    }
    std::for_each(row, rows_.end(), std::mem_fn(&EntryRow::describe_no_item));
}

void DefZest::follow_index(const EntryRow& row)
{
    const int indeks = row.pole_ind->int_value();
    const auto item = indeks == 0 ? std::nullopt : find_item(ws_.db, indeks);
    if (item && (!materials_only_ || item->stat_tm == item_kind::material))
        row.describe(join_filled({item->nazwa, item->oznaczenie}), item->jedn_m2);
    else
        row.describe_no_item();
    // The old quantity was meant for another item and perhaps another unit, so the index has to be
    // entered before the quantity.
    row.pole_szt->set_value(0);
}

void DefZest::find_item_for(const EntryRow& row)
{
    // The exchange yields the old setting and lifts the restriction before the finder opens. The
    // first opening may thus start with materials only, and later ones start with the full
    // catalogue. It has to be lifted by the time `follow_index` runs below, or goods picked after
    // changing the filter would be shown as "brak".
    const Sql filter = std::exchange(materials_only_, false) ? item_filter::of_kind(item_kind::material) : Sql{};
    if (const auto item = znajdz_tow(this, ws_, {.filter = filter})) {
        row.pole_ind->set_value(item->indeks);
        follow_index(row);
        row.pole_szt->setFocus();
    }
}

void DefZest::save()
{
    std::vector<KitLine> lines;
    // Blank rows are included, so `lines` has one entry for each row of the window.
    std::ranges::transform(rows_, std::back_inserter(lines), &EntryRow::line);
    save_kit(ws_, service_, lines);
    accept();
}

void DefZest::print()
{
    const auto kits = kit_definitions(ws_.db, static_cast<KitScope>(opc_drk->value()), service_);
    print_report(this, ws_, def_zest(kits, ch_wart->isChecked()));
}

} // namespace

void def_zestaw(QWidget* parent, Workstation& ws, const Uslugi& service)
{
    DefZest(parent, ws, service).run();
}

} // namespace hrb
