#pragma once

#include "base/dates.h"

namespace hrb {

/// The only source of "now". It follows the computer's clock until a test or the sample generator sets it.
class Clock {
public:
    [[nodiscard]] Moment now() const;
    [[nodiscard]] QDate today() const { return now().date(); }

    /// Stops the clock at `moment`.
    void set(Moment moment) { stopped_at_ = moment; }
    void advance(qint64 seconds) { set(now().plus_seconds(seconds)); }

private:
    Moment stopped_at_;
};

} // namespace hrb
