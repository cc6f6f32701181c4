/*
 * Builds the small widgets that booking dialogs share and words the reasons for refused changes;
 * VipBoxes maps two boxes to one number and relies on tick_at_most_one() to keep them exclusive.
 */
#include "schedule/ui/booking_controls.h"

#include "clients/client.h"
#include "schedule/bookings.h"
#include "widgets/boxes.h"

namespace hrb {

QPushButton* mark_button(QChar letter)
{
    QPushButton* mark = button(u"bt_"_s + letter.toLower(), u"&"_s + letter);
    mark->setFixedWidth(30);
    return mark;
}

void warn_of(QWidget* parent, BookingChange refusal)
{
    // Outcomes not named here fall through to the last text, as BookingChange::gone does.
    const QString text = refusal == BookingChange::cancelled   ? u"Ten zapis został już usunięty z grafiku."_s
                         : refusal == BookingChange::has_order ? u"Do tego zapisu otwarto już zlecenie."_s
                                                               : u"Tego zapisu nie ma już w grafiku."_s;
    warn(parent, text, u"Nic z tego..."_s);
}

void tick_at_most_one(const QList<QCheckBox*>& boxes, const Action& changed)
{
    for (QCheckBox* clicked : boxes)
        on_click(clicked, [=] {
            // The clicked box keeps its new state and the others are cleared: with VIP ticked, a
            // click on the other box leaves just that one, and a second click on it leaves none.
            for (QCheckBox* box : boxes)
                box->setChecked(box == clicked && box->isChecked());
            if (changed)
                changed();
        });
}

QPushButton* status_square(const QString& name, int status)
{
    QPushButton* square = button(name, {});
    square->setFixedWidth(30);
    set_colour(square, QColor(status_rgb(status)));
    return square;
}

VipBoxes::VipBoxes(const QString& troublesome_caption)
    : ch_vip(check_box("ch_vip", u"VIP"_s)), ch_lewus(check_box("ch_lewus", troublesome_caption))
{
    tick_at_most_one({ch_vip, ch_lewus});
}

int VipBoxes::value() const
{
    return ch_vip->isChecked() ? vip_mark::vip : ch_lewus->isChecked() ? vip_mark::troublesome : vip_mark::standard;
}

void VipBoxes::set_value(int vip) const
{
    ch_vip->setChecked(vip == vip_mark::vip);
    ch_lewus->setChecked(vip == vip_mark::troublesome);
}

} // namespace hrb
