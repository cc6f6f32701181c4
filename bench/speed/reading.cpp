#include "speed/reading.h"

namespace hrb::speed {

QJsonObject Reading::to_json() const
{
    return {{u"name"_s, target.name}, {u"limit"_s, target.limit}, {u"growth"_s, target.growth},
            {u"unit"_s, target.unit}, {u"value"_s, value},        {u"statements"_s, statements}};
}

Reading Reading::from_json(const QJsonObject& json)
{
    return {.target = {.name = json[u"name"].toString(),
                       .limit = json[u"limit"].toDouble(),
                       .growth = static_cast<Target::Growth>(json[u"growth"].toInt()),
                       .unit = json[u"unit"].toString()},
            .value = json[u"value"].toDouble(),
            .statements = json[u"statements"].toInt()};
}

} // namespace hrb::speed
