/*
 * Turns a reading into a JSON object and back, so that it can pass between processes; the keys on
 * both sides must match, because a missing one reads back as empty text or 0.
 */
#include "speed/reading.h"

namespace hrb::speed {

QJsonObject Reading::to_json() const
{
    return {{u"name"_s, target.name},
            {u"limit"_s, target.limit},
            {u"growth"_s, target.growth},
            {u"unit"_s, target.unit},
            {u"value"_s, value},
            {u"statements"_s, statements},
            {u"round_trips"_s, round_trips},
            {u"second_trips"_s, second_trips}};
}

Reading Reading::from_json(const QJsonObject& json)
{
    // The growth travels as its enum number, steady as 0 and grows as 1.
    return {.target = {.name = json[u"name"].toString(),
                       .limit = json[u"limit"].toDouble(),
                       .growth = static_cast<Target::Growth>(json[u"growth"].toInt()),
                       .unit = json[u"unit"].toString()},
            .value = json[u"value"].toDouble(),
            .statements = json[u"statements"].toInt(),
            .round_trips = json[u"round_trips"].toInt(),
            .second_trips = json[u"second_trips"].toInt()};
}

} // namespace hrb::speed
