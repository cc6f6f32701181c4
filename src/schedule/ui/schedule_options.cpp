/*
 * Edits the schedule settings in one form and exports the bookings of a chosen period to a folder.
 * The fields are filled from `ws.schedule` while the form is being constructed, so the settings
 * are loaded before that. Saving gathers the fields into a copy of the settings and closes the
 * form. Exporting works on its own period and folder and does not store the settings.
 */
#include "schedule/ui/schedule_options.h"

#include "schedule/booking_export.h"
#include "schedule/bookings.h"
#include "widgets/boxes.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"
#include "widgets/wait_notice.h"

namespace hrb {

namespace {

constexpr int longest_text = 200;

/// A field for each element of a numbered run of settings.
template <size_t Count>
class NumberedFields {
public:
    // `first_number` affects just the field names; access stays zero-based. With the stem "grf_l"
    // and first number 1, element 0 is the field "grf_l1", while "grf_c" starting from 0 gives
    // "grf_c0".
    NumberedFields(const QString& stem, int first_number, const std::array<QString, Count>& values, int characters)
    {
        for (size_t i = 0; i < Count; ++i) {
            fields_[i] = text_field(stem + QString::number(first_number + i), longest_text);
            fields_[i]->set_width_in_characters(characters);
            fields_[i]->set_value(values[i]);
        }
    }

    // Uses at(), so an index past the last field throws instead of reading beyond the array.
    TextField* operator[](size_t index) const { return fields_.at(index); }

    // Returns the texts in the order of the fields, as an array of the same type the constructor
    // took, so a result can be assigned straight back to the setting.
    [[nodiscard]] std::array<QString, Count> values() const
    {
        std::array<QString, Count> texts;
        std::ranges::transform(fields_, texts.begin(), &TextField::value);
        return texts;
    }

private:
    std::array<TextField*, Count> fields_{};
};

class OpcGraf : public MalyForm {
public:
    OpcGraf(QWidget* parent, Workstation& ws) : MalyForm(parent, "opc_graf", u"Opcje grafika"_s), ws_(ws)
    {
        // CustomizeWindowHint drops the default title bar controls and the title alone is asked
        // for, so the form has no close button there and is left through its own buttons.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        grf_od->set_value(ws.schedule.grf_od);
        grf_do->set_value(ws.schedule.grf_do);
        pole_folder->set_value(uR"(c:\raporty)"_s);
        pole_folder->set_width_in_characters(24);

        Column{
            Row{
                Group{{}, stations()},
                Grow{Column{
                    Group{u"Znaczenie statusów w zapisach grafika"_s, statuses()},
                    Group{u"Grupy stanowisk na grafiku"_s, groups()},
                }},
            },
            Row{u"Godziny pracy"_s, grf_od, u"do:"_s, grf_do, stretch},
            Group{{},
                  Row{okres_.row(u"Eksport danych grafika za okres:"_s, u"do:"_s), u"do katalogu:"_s, pole_folder,
                      hint_label("lab_xls", u"(format XLS)"_s), stretch, bt_wyslij}},
            Row{stretch, bt_zapisz, bt_end},
        }
            .spacing(8)
            .attach_to(this);

        on_click(bt_wyslij, [this] { export_period(); });
        on_click(bt_zapisz, [this] { save(); });
        on_click(bt_end, [this] { reject(); });
    }

private:
    // Shows the station count and names for reading; save() does not collect them. The names stand
    // in two halves side by side: with 20 names, the first row would hold numbers 1 and 11, the
    // second 2 and 12.
    Column stations() const
    {
        Spinner* grf_ile = read_only(spinner("grf_ile", 0, 99, ws_.schedule.grf_ile));
        // This local object holds plain pointers, so the fields placed in the form outlast it.
        const NumberedFields names(u"grf_naz"_s, 1, ws_.schedule.grf_naz, 10);
        const auto caption = [](size_t index) { return u"Stanowisko numer %1"_s.arg(index + 1); };
        const size_t half = ws_.schedule.grf_naz.size() / 2;
        Form form;
        for (size_t i = 0; i < half; ++i)
            form.add({caption(i), read_only(names[i]), Gap{8}, caption(half + i), read_only(names[half + i])});
        return Column{Row{u"Ilość używanych stanowisk"_s, grf_ile, stretch}, form.spacing(4)};
    }

    // Pairs each status number, on a square of the status's own colour, with the field for its
    // meaning. The status serves directly as the index into `grf_c`, which is why those fields are
    // numbered from 0.
    Form statuses() const
    {
        Form form;
        for (int status = 0; status < colour_statuses; ++status) {
            QLabel* square = label(u"sh_%1"_s.arg(status), QString::number(status));
            square->setFixedSize(34, 24);
            square->setAlignment(Qt::AlignCenter);
            set_colour(square, QColor(status_rgb(status)));
            form.add({square, grf_c[status]});
        }
        return form.spacing(4);
    }

    Form groups() const
    {
        // The empty first cell stands above the row numbers, so the two headings line up with
        // their fields.
        Form form{{{}, u"Lista pracowników (np.0001,0003,0012)"_s, u"Opis grupy"_s}};
        for (size_t i = 0; i < ws_.schedule.grf_l.size(); ++i)
            form.add({u"%1."_s.arg(i + 1), grf_l[i], grf_o[i]});
        return form.spacing(4);
    }

    void save()
    {
        if (!check_fields({grf_od, grf_do}))
            return;
        // Starting from a copy keeps the settings this form does not edit, such as the station
        // count and names, at their present values.
        ScheduleSettings edited = ws_.schedule;
        edited.grf_c = grf_c.values();
        edited.grf_l = grf_l.values();
        edited.grf_o = grf_o.values();
        edited.grf_od = grf_od->value();
        edited.grf_do = grf_do->value();
        ws_.save(ws_.schedule, edited);
        accept();
    }

    void export_period()
    {
        // Only a missing date is refused; a period that ends before it begins just holds no booking.
        const Period period{okres_.from->value(), okres_.to->value()};
        // The fields' own check runs just when a date is missing. A period from 10 May to 1 May
        // has two valid dates and goes through to the export.
        if (!(period.from.isValid() && period.to.isValid()) && !okres_.checked())
            return;
        // The lambda is called on the spot to limit the life of the notice: it is gone before
        // either message below appears.
        const std::optional<QString> file = [&] {
            const WaitNotice notice(this, u"Eksport danych grafika - czekaj..."_s);
            return export_bookings(ws_.db, period, pole_folder->value());
        }();
        if (!file) {
            warn(this, u"Są problemy z wygenerowaniem pliku do podanej przez Ciebie lokalizacji..."_s, u"Nic z tego"_s);
            // The form stays open, so the user can enter another folder and try again.
            return;
        }
        tell(this, u"Dane umieszczono w pliku: "_s + *file, u"Gotowe..."_s);
        // Closes without saving, so edits made to the settings before a successful export are
        // dropped.
        reject();
    }

    Workstation& ws_;
    // These initialisers read `ws_`, which therefore has to stay declared above them. The field
    // count must equal the size of the settings array, or the constructor call does not compile.
    NumberedFields<colour_statuses> grf_c{u"grf_c"_s, 0, ws_.schedule.grf_c, 40};
    NumberedFields<4> grf_l{u"grf_l"_s, 1, ws_.schedule.grf_l, 36};
    NumberedFields<4> grf_o{u"grf_o"_s, 1, ws_.schedule.grf_o, 24};
    HourField* grf_od = hour_field("grf_od");
    HourField* grf_do = hour_field("grf_do");
    PeriodFields okres_{"data_od", "data_do", Period::year_of(ws_.clock.today())};
    TextField* pole_folder = text_field("pole_folder", longest_text);
    QPushButton* bt_wyslij = button("bt_wyslij", u"Wyślij dane"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"Gotowe-zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

void opc_graf(QWidget* parent, Workstation& ws)
{
    // Has to come before the form is constructed, as its members copy the settings while they are
    // initialised.
    ws.load(ws.schedule);
    OpcGraf(parent, ws).run();
}

} // namespace hrb
