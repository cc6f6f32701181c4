#pragma once

// The history notes that corrections add to a booking's remarks, which hold no more than their field's width.

#include "base/dates.h"
#include "base/text.h"

namespace hrb {

/// Each note begins with this line and the line of its date and user, by which the notes are told apart from what
/// someone wrote, which may hold a line of dashes of its own. What stands before the first note was written.
inline const QString note_rule = u'\r' + QString(29, u'-');
/// The rule and the date-and-user line of a note written at `moment` by `user`.
QString note_heading(Moment moment, const QString& user);
/// The line of a note that holds the booking's earlier text, its "zakres". The note's other lines are fixed.
inline const QString note_zakres = u"zakres: "_s;

/// `remarks` with `notes` behind them, in `width` characters. What was written before the first note may hold an
/// allergy, so when they do not fit, the oldest notes give way first, whole, and none is left out between two that
/// stay; next the newest note's "zakres" text is shortened, down to its dots; what was written is shortened last, and
/// only as far as the newest note's fixed lines need. The newest note always keeps its fixed lines.
QString with_notes(const QString& remarks, const QString& notes, qsizetype width);

/// `text` when it fits in `width` characters; else its words that fit with "..." behind them, or nothing when not even
/// the first does.
QString shortened(const QString& text, qsizetype width);

} // namespace hrb
