#pragma once

#include "schedule/booking_texts.h"

#include <QFontMetricsF>

namespace hrb {

/// A word that is a little too long for its row is written this much narrower, so that it need not be cut.
inline constexpr qreal squeezed_width = 0.84;

/// One row of writing on a bar.
struct CaptionRow {
    QString bold;
    QString plain; ///< follows the bold text
    bool squeezed = false;
};

/// Breaks a caption into the rows that a bar has room for. Rows end at whole words; a single word that is too long
/// even when squeezed ends with an ellipsis.
class CaptionFitter {
public:
    CaptionFitter(const QFont& plain, const QFont& bold) : plain_(plain), bold_(bold) {}

    /// The marks are not among the rows.
    [[nodiscard]] std::vector<CaptionRow> fit(const BarCaption& caption, int width, size_t most_rows) const;

private:
    [[nodiscard]] CaptionRow opening_row(const QString& lead, const QString& rest, int width) const;
    void wrap(QString text, int width, size_t most_rows, std::vector<CaptionRow>& rows) const;

    QFontMetricsF plain_;
    QFontMetricsF bold_;
};

} // namespace hrb
