#pragma once

// The history notes that corrections add to a booking's remarks, which hold no more than their field's width.

#include "base/text.h"

namespace hrb {

/// Each note begins with this line, so that the notes can be told apart. What stands before the first note was
/// written into the remarks by someone.
inline const QString note_rule = u'\r' + QString(29, u'-');

/// `remarks` with `notes` behind them, in `width` characters. When they do not fit, the oldest notes give way, whole,
/// and none is left out between two that stay; should the newest note still not fit beside what was written before
/// the first note, that is shortened. The newest note is always whole unless it alone is wider than `width`.
QString with_notes(const QString& remarks, const QString& notes, qsizetype width);

/// `text` when it fits in `width` characters; else its words that fit with "..." behind them, or nothing when not even
/// the first does.
QString shortened(const QString& text, qsizetype width);

} // namespace hrb
