#pragma once

#include "base/dates.h"

#include <functional>
#include <map>

namespace hrb::sample {

/// What is going to happen, in order of time. No two events share a second, because moments are keys of documents.
class Agenda {
public:
    [[nodiscard]] Moment now() const { return now_; }
    [[nodiscard]] QDate today() const { return now_.date(); }

    void at(Moment moment, std::function<void()> event) { events_.emplace(moment, std::move(event)); }
    void in_minutes(int minutes, std::function<void()> event) { at(now_.plus_seconds(minutes * 60), std::move(event)); }
    void in_days(int days, std::function<void()> event) { in_minutes(days * 24 * 60, std::move(event)); }

    /// Runs the events up to `end`, those that they add included.
    void run_until(Moment end)
    {
        while (!events_.empty() && events_.begin()->first <= end) {
            const auto next = events_.extract(events_.begin());
            now_ = std::max(next.key(), now_.plus_seconds(1));
            next.mapped()();
        }
    }

    void start_at(Moment moment) { now_ = moment; }

private:
    Moment now_;
    std::multimap<Moment, std::function<void()>> events_;
};

} // namespace hrb::sample
