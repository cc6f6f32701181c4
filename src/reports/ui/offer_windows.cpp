/*
 * Provides the two windows that ask for the conditions of a sales analysis and print its result.
 * OfferForm holds the common fields, the layout and the printing; each derived window adds its own
 * choices and supplies report_of(), with wrong_field() where it has something to check. A click on
 * print validates the fields, computes behind a wait notice and then prints. The free functions at
 * the end build a window and run it.
 */
#include "reports/ui/offer_windows.h"

#include "data/workstation.h"
#include "printing/print_report.h"
#include "reports/ui/figures.h"
#include "reports/ui/mask_field.h"
#include "reports/ui/offer_prints.h"
#include "widgets/boxes.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"

namespace hrb {

namespace {

/// The period, the kind and the masks, which both analyses ask for.
class OfferForm : public MalyForm {
protected:
    OfferForm(QWidget* parent, Workstation& ws, QAnyStringView name, const QString& caption)
        : MalyForm(parent, name, caption), ws_(ws)
    {
        on_edit(opc_rodzaj, [this] { lab_p->setText(maker_caption(kind())); });
        on_click(Command2, [this] { print(); });
        on_click(Command1, [this] { reject(); });
        set_default_button(Command2);
    }

    // Called from the constructors of the derived windows, not from the base one, because
    // own_choices is made of their members, which do not exist while the base is being built.
    void lay_out(const Item& own_choices)
    {
        // Sets the first caption from the kind chosen so far; later changes come through the
        // on_edit handler.
        lab_p->setText(maker_caption(kind()));
        const Column filters{
            Form{{u"Nazwa"_s, p_naz}, {u"Oznaczenie"_s, p_ozn}, {lab_p, p_pro}},
            hint_label("lab_maska", u"Znak ? zastępuje dowolny znak."_s),
        };
        Column{
            okres.row(u"W okresie od:"_s, u"do:"_s), opc_rodzaj, own_choices, Group{u"Dodatkowe filtry"_s, filters},
            Row{stretch, Command2, Command1},
        }
            .spacing(10)
            .attach_to(this);
    }

    // The order of the captions in opc_rodzaj must match Offered, since the position is cast
    // directly.
    [[nodiscard]] Offered kind() const { return static_cast<Offered>(opc_rodzaj->value()); }
    [[nodiscard]] OfferMasks masks() const { return {p_naz->value(), p_ozn->value(), p_pro->value()}; }

    /// Null when the window's own choices are sound.
    [[nodiscard]] virtual QWidget* wrong_field() const { return nullptr; }
    [[nodiscard]] virtual Report report_of(Period period) const = 0;

    // Declared before okres, which needs the clock for its first dates.
    Workstation& ws_;
    RadioGroup* opc_rodzaj = radio_group("opc_rodzaj", {u"Usługi"_s, u"Towary"_s});

private:
    // Picks the field to blame. Without a period it is the end date if that is invalid, otherwise
    // the start date, so with two bad dates the end comes first. A complete period is refused only
    // when it ends after today; today itself is accepted.
    [[nodiscard]] QWidget* wrong_date(std::optional<Period> period) const
    {
        if (!period)
            return okres.to->value().isValid() ? okres.from : okres.to;
        return period->to > ws_.clock.today() ? okres.to : nullptr;
    }

    void print()
    {
        const auto period = okres.value();
        bool sound = true;
        // Both checks are made before the loop, and each wrong field gets its own warning. With a
        // percentage of 0 and an end date of tomorrow the user sees two warnings, and the focus
        // stays on the date, which comes last.
        for (QWidget* wrong : {wrong_field(), wrong_date(period)}) {
            if (!wrong)
                continue;
            warn(this, u"Popraw dane wejściowe i spróbuj ponownie..."_s, u"Błędne dane"_s);
            wrong->setFocus();
            sound = false;
        }
        // Reading *period is allowed here because wrong_date() returns a field whenever the period
        // is empty, which clears sound.
        if (sound)
            print_report(this, ws_, while_waiting(this, [&] { return report_of(*period); }));
    }

    // Proposes the current year from its first day up to today.
    PeriodFields okres{"pole_data1", "pole_data2", {Period::year_of(ws_.clock.today()).from, ws_.clock.today()}};
    TextField* p_naz = mask_field("p_naz", {.upper = true});
    TextField* p_ozn = mask_field("p_ozn", {.upper = true});
    QLabel* lab_p = label("lab_p");
    TextField* p_pro = mask_field("p_pro", {.upper = true});
    QPushButton* Command2 = primary_button("Command2", u"Drukuj"_s);
    QPushButton* Command1 = button("Command1", u"Rezygnacja"_s);
};

class WyrChod : public OfferForm {
public:
    WyrChod(QWidget* parent, Workstation& ws) : OfferForm(parent, ws, "wyr_chod", u"Oferta chodliwa"_s)
    {
        // The default is taken from a fresh request, so it is kept in one place.
        pole_proc->set_value(BestSellersRequest().percent);
        lay_out(Column{opc_typ, Row{u"uwzględnij pozycje generujące razem:"_s, pole_proc, u"% obrotu"_s}});
    }

private:
    [[nodiscard]] QWidget* wrong_field() const override
    {
        // Accepts 1 to 100: 0 and 101 are refused, while 100 asks for the whole turnover.
        return pole_proc->value() <= 0 || pole_proc->value() > 100 ? pole_proc : nullptr;
    }

    [[nodiscard]] Report report_of(Period period) const override
    {
        // The options of opc_typ are cast to Measure and must keep its order.
        const BestSellersRequest request{period, kind(), static_cast<Measure>(opc_typ->value()), pole_proc->int_value(),
                                         masks()};
        return best_sellers_report(rap_chodl(ws_.db, request), request);
    }

    RadioGroup* opc_typ = radio_group("opc_typ", {u"sprzedaż w złotych"_s, u"sprzedaż w sztukach"_s});
    IntegerField* pole_proc = integer_field("pole_proc", 3);
};

class WyrEfekt : public OfferForm {
public:
    WyrEfekt(QWidget* parent, Workstation& ws) : OfferForm(parent, ws, "wyr_efekt", u"Efektywność sprzedaży"_s)
    {
        // This analysis covers goods only, so the kind is preset and the other option disabled. It
        // has to happen before lay_out(), which reads the kind for the caption of the third mask.
        opc_rodzaj->set_value(static_cast<int>(Offered::goods));
        opc_rodzaj->option(static_cast<int>(Offered::services))->setEnabled(false);
        pole_mag->set_value(MarginRequest().magazyn);
        lay_out(Row{u"Magazyn"_s, pole_mag});
    }

private:
    [[nodiscard]] Report report_of(Period period) const override
    {
        // The request has no kind to pass on; the same object goes to the query and to the print,
        // so the subtitles state the conditions really used.
        const MarginRequest request{period, pole_mag->int_value(), masks()};
        return margin_report(rap_efe(ws_.db, request), request);
    }

    IntegerField* pole_mag = integer_field("pole_mag", 2);
};

} // namespace

void wyr_chod(QWidget* parent, Workstation& ws)
{
    WyrChod(parent, ws).run();
}

void wyr_efekt(QWidget* parent, Workstation& ws)
{
    WyrEfekt(parent, ws).run();
}

} // namespace hrb
