#pragma once

#include "widgets/navigator.h"

#include <optional>
#include <vector>

namespace hrb {

/// Opens nothing, and remembers what it was asked for: `navigator().last<go::OrderOnDesk>().value().zlecenie`.
class RecordingNavigator : public Navigator {
public:
    void open(QWidget*, const Destination& destination) override { opened.push_back(destination); }

    /// The latest request, if it was of that kind.
    template <class Request>
    [[nodiscard]] std::optional<Request> last() const
    {
        const Request* request = opened.empty() ? nullptr : std::get_if<Request>(&opened.back());
        return request ? std::optional(*request) : std::nullopt;
    }

    std::vector<Destination> opened;
};

} // namespace hrb
