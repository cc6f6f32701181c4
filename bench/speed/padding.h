#pragma once

#include <QString>

namespace hrb::speed {

/// Fills a sample's catalogue up to `items` with variants of its goods, each with an empty stock card.
void pad_catalogue(const QString& data_folder, int items);

} // namespace hrb::speed
