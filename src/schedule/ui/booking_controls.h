#pragma once

// What the dialogs about one booking share.

#include "schedule/booking_changes.h"
#include "widgets/controls.h"

namespace hrb {

/// The letters of `SCHEDUL.znak`.
inline const QString mark_letters = u"ABC"_s;

/// The letter is its hot key.
QPushButton* mark_button(QChar letter);

/// Tells the user why a change was not made.
void warn_of(QWidget* parent, BookingChange refusal);

/// Ticking one box clears the others; all may be clear. `changed` follows each click.
void tick_at_most_one(const QList<QCheckBox*>& boxes, const Action& changed = {});

/// A button in the colour of a status.
QPushButton* status_square(const QString& name, int status);

/// The two boxes that stand for a `vip_mark`.
class VipBoxes {
public:
    explicit VipBoxes(const QString& troublesome_caption);

    [[nodiscard]] int value() const;
    void set_value(int vip) const;

    QCheckBox* const ch_vip;
    QCheckBox* const ch_lewus;
};

} // namespace hrb
