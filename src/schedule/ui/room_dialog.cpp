/*
 * Shows the room code of one employee's day beside a grid of preset codes, and writes the code in
 * the field to the shift on confirmation. A left click on a preset copies it into the field. A
 * right click also opens the field, and what is typed there becomes the preset's new code once the
 * field is left, another preset is taken or the form is confirmed. `renamed_` holds the preset
 * being edited and is empty the rest of the time.
 */
#include "schedule/ui/room_dialog.h"

#include "common/calendar_names.h"
#include "schedule/rooms.h"
#include "staff/employee.h"
#include "staff/working_hours.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class GabNaz : public MalyForm {
public:
    GabNaz(QWidget* parent, Workstation& ws, QDate day, int pracownik)
        : MalyForm(parent, "gab_naz", u"Wyróżnik kodowy"_s), ws_(ws), day_(day), pracownik_(pracownik)
    {
        for (size_t i = 0; i < presets_.size(); ++i) {
            presets_[i] = button(u"bt_%1"_s.arg(i + 1), {});
            presets_[i]->setMinimumSize(96, 34);
            on_click(presets_[i], [this, i] { take_preset(i); });
            on_right_click(presets_[i], u"zmień ten kod"_s, [this, i] { begin_renaming(i); });
        }
        Column{
            heading("lab_prac", employee_name(find_employee(ws.db, pracownik).value_or(Prac{}))),
            label("lab_data", dtoc(day) + u' ' + dzien(day)),
            Cells::wrapped(presets_, 4),
            Row{u"kod:"_s, pole_kod, stretch, bt_ok},
        }
            .spacing(8)
            .attach_to(this);

        set_colour(bt_ok, colours::green);
        on_leave(pole_kod, [this] { end_renaming(); });
        on_click(bt_ok, [this] { confirm(); });

        ws.load(ws.rooms);
        caption_presets();
        // A day without a shift starts from the code of a default `Grafik`.
        show_code(find_shift(ws.db, pracownik, day).value_or(Grafik{}).gabinet);
        bt_ok->setFocus();
    }

private:
    void caption_presets()
    {
        for (size_t i = 0; i < presets_.size(); ++i)
            presets_[i]->setText(literal_caption(ws_.rooms.gab_n[i]));
    }

    void show_code(const QString& code)
    {
        pole_kod->set_value(code.toUpper());
        bt_ok->setText(u"Potwierdź: "_s + literal_caption(pole_kod->value()));
    }

    void take_preset(size_t index)
    {
        // A pending rename has to be stored first, because the next call overwrites the field it
        // is read from.
        end_renaming();
        show_code(ws_.rooms.gab_n[index]);
    }

    void begin_renaming(size_t index)
    {
        take_preset(index);
        // Set after take_preset(), which ends any earlier rename and so clears this index.
        renamed_ = index;
        set_editable(true, {pole_kod});
        pole_kod->setFocus();
        pole_kod->selectAll();
    }

    void end_renaming()
    {
        // Clearing the index before the work makes a repeated call harmless: if leaving the field
        // has already stored the new code, confirm() finds nothing left to do.
        const std::optional<size_t> index = std::exchange(renamed_, std::nullopt);
        if (!index)
            return;
        set_editable(false, {pole_kod});
        // Typing does not touch the confirm button, so its caption is brought up to date here.
        show_code(pole_kod->value());
        rename_room_preset(ws_, *index, pole_kod->value());
        caption_presets();
    }

    void confirm()
    {
        end_renaming();
        set_shift_room(ws_.db, pracownik_, day_, pole_kod->value());
        accept();
    }

    Workstation& ws_;
    QDate day_;
    int pracownik_;
    std::optional<size_t> renamed_;

    std::array<QPushButton*, std::tuple_size_v<decltype(RoomSettings::gab_n)>> presets_{};
    TextField* pole_kod = read_only(text_field("pole_kod", room_code_length, {.upper = true}));
    QPushButton* bt_ok = button("bt_ok", u"Potwierdź"_s);
};

} // namespace

void gab_naz(QWidget* parent, Workstation& ws, QDate day, int pracownik)
{
    GabNaz(parent, ws, day, pracownik).run();
}

} // namespace hrb
