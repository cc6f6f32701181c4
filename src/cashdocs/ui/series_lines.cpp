/*
 * Shows the lines of a series offer as a table and passes the user's changes on to it. The offer
 * belongs to the caller and must outlive this widget, which holds it by reference. A new quantity
 * or discount goes into the offer first, then the edited callback runs, and the owner answers by
 * calling show_offer() to reread the lines. Choosing a service or a package is left wholly to the
 * owner.
 */
#include "cashdocs/ui/series_lines.h"

#include "widgets/layout.h"

namespace hrb {

namespace {

DecimalField* computed_amount(const QString& name)
{
    return read_only(decimal_field(name, 9, 2, {.blank_zero = true}));
}

QLabel* number_heading(const QString& caption)
{
    QLabel* heading = hint_label({}, caption);
    heading->setWordWrap(false);
    heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return heading;
}

} // namespace

// The number makes the control names unique within the table: the first line has bt_co1 and r1.
SeriesLines::LineFields::LineFields(const QString& number)
    : bt_co(with_tip(button(QString(u"bt_co"_s + number), u"?"_s),
                     u"Wybierz zabieg; rezygnacja z wyboru czyści tę pozycję"_s)),
      pole_co(read_only(text_field(QString(u"pole_co"_s + number), width_of(&Uslugi::kod)))),
      pole_co_opis(read_only(text_field(QString(u"pole_co_opis"_s + number), width_of(&Uslugi::nazwa)))),
      pole_co_ile(integer_field(QString(u"pole_co_ile"_s + number), 3, {.blank_zero = true})),
      pole_cen(computed_amount(u"pole_cen"_s + number)), pole_raz(computed_amount(u"pole_raz"_s + number)),
      r(decimal_field(QString(u'r' + number), 6, 2, {.blank_zero = true})), cr(computed_amount(u"cr"_s + number)),
      pr(computed_amount(u"pr"_s + number))
{
    pole_co->set_width_in_characters(11);
}

void SeriesLines::LineFields::show(const SeriesLine& line) const
{
    // A line counts as used once it has a service code; until then its quantity and discount are
    // locked.
    const bool used = !line.kod.isEmpty();
    set_editable(used, {pole_co_ile, r});
    pole_co->set_value(line.kod);
    pole_co_opis->set_value(line.nazwa);
    pole_co_ile->set_value(line.ilosc);
    pole_cen->set_value(line.cenab);
    pole_raz->set_value(line.base_value());
    // Without a service the discount is shown as 0, whatever the offer still holds for that line.
    r->set_value(used ? line.rabat : 0);
    cr->set_value(line.cena);
    pr->set_value(line.wartosc);
}

SeriesLines::SeriesLines(SeriesOffer& offer, const Actions& actions) : offer_(offer)
{
    // The fields must exist before lay_out() places them and show_offer() fills them.
    for (size_t line = 0; line < SeriesOffer::line_count; ++line)
        add_line(line, actions);
    on_click(bt_pak, actions.pick_package);
    lay_out();
    show_offer();
}

void SeriesLines::show_offer()
{
    for (size_t line = 0; line < lines_.size(); ++line)
        lines_[line].show(offer_.lines()[line]);
    pole_razem->set_value(offer_.base_total());
}

void SeriesLines::add_line(size_t line, const Actions& actions)
{
    // This reference is good only until the next emplace_back(), which may move the vector's
    // elements. The callbacks therefore keep the line's index and look the fields up again.
    const LineFields& fields = lines_.emplace_back(QString::number(line + 1));
    // The action is copied into the callback because the caller's Actions object may be a
    // temporary that is gone once the constructor ends.
    on_click(fields.bt_co, [line, pick = actions.pick_service] { pick(line); });
    on_edit(fields.pole_co_ile, [this, line, edited = actions.edited] {
        offer_.set_quantity(line, lines_[line].pole_co_ile->int_value());
        edited();
    });
    // The discount is taken on commit, unlike the quantity, because the redraw that follows
    // edited() writes into this field as well.
    on_commit(fields.r, [this, line, edited = actions.edited] {
        offer_.set_discount(line, lines_[line].r->value());
        edited();
    });
}

void SeriesLines::lay_out()
{
    // The first cell spans three columns, and with the six headings makes nine, one for each
    // control of a line below.
    Cells table{{Span{Row{bt_pak, hint_label({}, u"gotowy pakiet albo pojedyncze zabiegi przez „?”"_s)}, 3},
                 number_heading(u"Ilość"_s), number_heading(u"Cena bazowa"_s), number_heading(u"Wartość"_s),
                 number_heading(u"Rabat"_s), number_heading(u"Cena sprz."_s), number_heading(u"Wartość"_s)}};
    for (const LineFields& line : lines_)
        table.add({line.bt_co, line.pole_co, line.pole_co_opis, line.pole_co_ile, line.pole_cen, line.pole_raz, line.r,
                   line.cr, line.pr});
    // The span of five puts the total in the sixth column, under the base values that it sums.
    table.add({Span{Row{stretch, u"Razem w cenach bazowych"_s, Gap{6}}, 5}, pole_razem});
    table.spacing(2).attach_to(this, 0);
}

} // namespace hrb
