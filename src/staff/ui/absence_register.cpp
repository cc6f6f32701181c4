/*
 * Lists absences in a grid under a set of entry fields, records new ones for one employee and
 * deletes the current row. The fields are in one of two states, told apart by the save button:
 * enabled for a new entry, disabled while they show a listed absence. Moving in the list or
 * clicking it shows a row, and the button for a new entry switches back. A flag keeps the moves
 * that the code itself makes in the grid from overwriting an entry.
 */
#include "staff/absences.h"
#include "staff/ui/absence_kinds.h"
#include "staff/ui/absence_windows.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QScopedValueRollback>

namespace hrb {

namespace {

// The captions keep the order of absence_kinds, so a button's position is always the kind less 1.
QStringList kind_captions()
{
    QStringList captions;
    for (const AbsenceKind& kind : absence_kinds)
        captions << kind.caption.toString();
    return captions;
}

class RejWol : public MalyForm {
public:
    RejWol(QWidget* parent, Workstation& ws, Prac employee)
        : MalyForm(parent, "rej_wol", u"Rejestracja nieobecności"_s), ws_(ws), employee_(std::move(employee))
    {
        grid->column(u"Prac."_s, &DniNob::pracownik, 5);
        grid->column(u"Prac.Opis"_s, &DniNob::prac_opis, 26).stretch();
        grid->column(u"Od dnia"_s, &DniNob::data_od);
        grid->column(u"Do dnia"_s, &DniNob::data_do);
        grid->column(u"Rodzaj"_s, kind_text, 15);
        grid->set_height_in_rows(10);
        Column{
            Form{
                {u"Pracownik:"_s, pole_prac},
                {u"Przerwa w pracy od:"_s, Row{pole_od, u"do:"_s, pole_do, stretch}},
                {u"z powodu:"_s, opc_rodzaj},
            },
            Row{bt_save, bt_new, stretch, bt_usun},
            grid,
            Row{stretch, bt_end},
        }
            .attach_to(this);

        // This also runs when the code moves the current row, hence the flag. The click is handled
        // separately because clicking the row that is already current does not change it.
        grid->on_current_changed([this] {
            if (follows_list_)
                show_listed();
        });
        grid->on_click([this] { show_listed(); });
        on_click(bt_save, [this] { save(); });
        on_click(bt_new, [this] { start_entry(); });
        on_click(bt_usun, [this] { remove(); });
        on_click(bt_end, [this] { reject(); });
        start_entry();
    }

protected:
    void on_open() override
    {
        // The flag is set only after the jump to the last row, so the window opens with the new
        // entry still in its fields.
        grid->last();
        follows_list_ = true;
    }

private:
    static QString kind_text(const DniNob& absence) { return absence_kind(absence.rodzaj).in_list.toString(); }

    void show_listed()
    {
        // An empty list gives a default record, which replaces whatever the fields held before.
        const DniNob absence = grid->current().value_or(DniNob{});
        pole_prac->set_value(absence.prac_opis);
        pole_od->set_value(absence.data_od);
        pole_do->set_value(absence.data_do);
        // Kind 3 selects button 2. An unknown kind has an empty caption and passes -1 instead of a
        // position.
        opc_rodzaj->set_value(absence_kind(absence.rodzaj).caption.isEmpty() ? -1 : absence.rodzaj - 1);
        bt_save->setEnabled(false);
    }

    void start_entry()
    {
        pole_prac->set_value(absentee_text(employee_));
        // Keeps the chosen kind, but replaces the -1 left by an unknown one with the first button,
        // since save() adds 1 to this value. The dates stay as they are.
        opc_rodzaj->set_value(std::max(opc_rodzaj->value(), 0));
        bt_save->setEnabled(true);
        pole_od->setFocus();
    }

    void save()
    {
        if (!check_fields({pole_od, pole_do}))
            return;
        const DniNob saved =
            record_absence(ws_, employee_, {pole_od->value(), pole_do->value()}, opc_rodzaj->value() + 1);
        // Selecting the new row would otherwise call show_listed() and end the entry. The flag
        // returns to its former value when the function ends.
        const QScopedValueRollback entry_stays(follows_list_, false);
        grid->select(saved.recno);
    }

    void remove()
    {
        const auto absence = grid->current();
        if (!absence || !ask(this, u"Czy mam skasować ten wpis?"_s, absence->prac_opis.trimmed()))
            return;
        ws_.db.remove(*absence);
        // Reloading can change the current row. An unfinished entry stays in the fields, while a
        // listed absence gives way to the row that becomes current.
        const QScopedValueRollback entry_stays(follows_list_, !bt_save->isEnabled());
        grid->reload();
    }

    // Must stay above the date fields, whose initialisers already use ws_.clock.
    Workstation& ws_;
    Prac employee_;
    /// Only a move by the user replaces the entry in the fields with a listed one.
    bool follows_list_ = false;

    TextField* pole_prac = read_only(text_field("pole_prac", 50));
    DateField* pole_od = date_field("pole_od", Period::month_of(ws_.clock.today()).from);
    DateField* pole_do = date_field("pole_do", ws_.clock.today());
    RadioGroup* opc_rodzaj = radio_group("opc_rodzaj", kind_captions(), Qt::Vertical);
    TableGrid<DniNob>* grid = new TableGrid<DniNob>("grid", ws_.db, tags::dni_nob1);
    QPushButton* bt_save = primary_button("bt_save", u"zapisz"_s);
    QPushButton* bt_new = button("bt_new", u"Nowy wpis"_s);
    QPushButton* bt_usun = danger_button("bt_usun", u"Usuń wpis"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

void przerw_ewid(QWidget* parent, Workstation& ws, const Prac& employee)
{
    RejWol(parent, ws, employee).run();
}

} // namespace hrb
