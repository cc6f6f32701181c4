#pragma once

#include "base/text.h"

#include <QJsonObject>

#include <vector>

namespace hrb::speed {

struct Target {
    /// What is steady may take only half as long again on ten years as on one, and no more statements.
    enum Growth { steady, grows };

    QString name;
    double limit = 0;
    Growth growth = steady;
    QString unit = u"ms"_s;
};

/// One measurement, on its way from the process that took it to the one that makes the table.
struct Reading {
    Target target;
    double value = 0;
    int statements = -1;  ///< -1 where they are not counted
    int round_trips = -1; ///< to both containers, as `statements`
    int second_trips = 0; ///< of them, to the second folder's

    [[nodiscard]] QJsonObject to_json() const;
    static Reading from_json(const QJsonObject& json);
};

using Readings = std::vector<Reading>;

} // namespace hrb::speed
