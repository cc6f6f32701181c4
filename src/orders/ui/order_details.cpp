/*
 * Shows the details of one order: its account text, notes, photos and a row of numeric treatment
 * parameters. The captions of the parameters come from stored settings and are apart from the
 * values, which belong to the order. The same button first turns the captions into entry fields
 * and then saves them, while closing with the "Koniec" button writes the values. Callers may pass
 * a loaded order or just its number.
 */
#include "orders/ui/order_details.h"

#include "orders/details.h"
#include "orders/order.h"
#include "orders/ui/order_photos.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

// Limits what can be typed as a caption, not the width of the label that shows it.
constexpr int longest_caption = 30;

class PokDet : public MalyForm {
public:
    PokDet(QWidget* parent, Workstation& ws, const Zlecenia& order);

protected:
    void on_activate() override { photos->reload(); }

private:
    // The caption and its entry field share one place in the form, and naming_ decides which of
    // the two is visible.
    struct Parameter {
        QLabel* caption;
        TextField* caption_entry;
        DecimalField* value;
    };

    Item parameter_fields();
    void show_captions();
    void start_naming();
    void finish_naming();
    void save_and_close();

    Workstation& ws_;
    // The form's own copy, so it does not depend on the caller's object. It keeps the values as
    // they were on opening.
    const Zlecenia order_;
    ParameterCaptions captions_;
    bool naming_ = false;

    // The pointers are null until parameter_fields() creates the widgets during the layout; the
    // other methods rely on that having happened.
    std::array<Parameter, treatment_parameters> parameters_{};
    TextField* pole_opis = bold(read_only(text_field("pole_opis", 70)));
    Memo* pole_tresc = read_only(memo("pole_tresc", 20));
    Memo* pole_info = read_only(memo("pole_info", 3));
    Memo* pole_zalecenia = read_only(memo("pole_zalecenia", 3));
    OrderPhotos* photos = new OrderPhotos(ws_, this, u"Image"_s, Qt::Vertical);
    QPushButton* bt_nazwy = with_tip(button("Command3", u"?"_s), u"Zmiana nazw parametrów; drugi klik je zapisuje"_s);
    QPushButton* bt_edycja = button("Command1", u"Edycja"_s);
    QPushButton* bt_end = primary_button("Command2", u"Koniec"_s);
};

PokDet::PokDet(QWidget* parent, Workstation& ws, const Zlecenia& order)
    : MalyForm(parent, "pok_det", u"Szczegóły zabiegu - zlecenie: [%1]"_s.arg(order.zlecenie)), ws_(ws), order_(order)
{
    Column{
        pole_opis,
        Row{Grow{Group{u"Zarejestrowana treść zlecenia"_s, pole_tresc}, 3},
            Grow{Column{Group{u"Informacje dodatkowe"_s, pole_info}, Group{u"Zalecenia"_s, pole_zalecenia},
                        Group{u"Parametry zabiegu"_s, Column{parameter_fields(), Row{stretch, bt_nazwy}}}},
                 2},
            photos},
        Row{stretch, bt_edycja, bt_end},
    }
        .attach_to(this);
    resize(980, 600);

    pole_opis->set_value(u"[%1]    %2"_s.arg(dtoc(order.data), order.kln_opis));
    pole_tresc->set_value(order_account(ws, order));
    pole_info->set_value(order.info);
    pole_zalecenia->set_value(order.zalecenia);
    photos->show_order(order);
    // The captions must be loaded before show_captions() copies them into the labels and entry
    // fields.
    guarded(parent, [this] { ws_.load(captions_); });
    show_captions();
    bt_edycja->setEnabled(false);
    bt_end->setFocus();

    on_click(bt_nazwy, [this] { naming_ ? finish_naming() : start_naming(); });
    on_click(bt_end, [this] { save_and_close(); });
}

// Creates the widgets of each parameter, stores them in parameters_ and returns the rows for the
// layout.
Item PokDet::parameter_fields()
{
    Form form;
    // Counting starts at 1 to suit the widget names, so the first row gets lab_p1, pole_op1 and
    // p_il1.
    for (int number = 1; Parameter & parameter : parameters_) {
        parameter = {label(u"lab_p%1"_s.arg(number)), text_field(u"pole_op%1"_s.arg(number), longest_caption),
                     decimal_field(u"p_il%1"_s.arg(number), 7, 1)};
        // The counter is advanced here, after the names were built from it, so the value and the
        // names of a row share one number.
        parameter.value->set_value(numbered(order_, &Zlecenia::par_1, number++));
        form.add({Grow{Row{Grow{parameter.caption}, Grow{parameter.caption_entry}}}, parameter.value});
    }
    return form;
}

void PokDet::show_captions()
{
    // Captions and parameters are paired by position. Both widgets receive the text, so the entry
    // field starts from the current caption when naming begins.
    for (size_t index = 0; const Parameter& parameter : parameters_) {
        const QString& caption = captions_.det_op[index++];
        parameter.caption->setText(caption);
        parameter.caption_entry->set_value(caption);
        set_visible(!naming_, {parameter.caption});
        set_visible(naming_, {parameter.caption_entry});
    }
}

void PokDet::start_naming()
{
    naming_ = true;
    show_captions();
    parameters_.front().caption_entry->setFocus();
}

// Collects the captions in the order of the rows and saves them against the ones loaded earlier,
// then returns to the labels.
void PokDet::finish_naming()
{
    ParameterCaptions edited;
    for (size_t index = 0; const Parameter& parameter : parameters_)
        edited.det_op[index++] = parameter.caption_entry->value();
    ws_.save(captions_, edited);
    // Cleared before show_captions(), which takes from it what to hide. If save() throws, this is
    // not reached and the entry fields stay open.
    naming_ = false;
    show_captions();
}

// Writes the values of all parameters, changed or not, in the order of the rows. Captions still
// being typed are not part of this; they are saved by finish_naming().
void PokDet::save_and_close()
{
    std::array<Decimal, treatment_parameters> values;
    std::ranges::transform(parameters_, values.begin(), [](const Parameter& typed) { return typed.value->value(); });
    set_treatment_parameters(ws_.db, order_, values);
    accept();
}

} // namespace

void pok_det(QWidget* parent, Workstation& ws, const Zlecenia& order)
{
    PokDet(parent, ws, order).run();
}

// Looks the order up by number and opens the same form, or warns when there is no such order.
void pok_det(QWidget* parent, Workstation& ws, int zlecenie)
{
    if (const std::optional<Zlecenia> order = find_order(ws.db, zlecenie))
        pok_det(parent, ws, *order);
    else
        warn(parent, u"Nie ma zlecenia nr %1."_s.arg(zlecenie), u"Nic z tego..."_s);
}

} // namespace hrb
