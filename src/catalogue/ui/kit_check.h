#pragma once

#include "catalogue/kits.h"

#include <map>

class QWidget;

namespace hrb {

/// Tests the kit of service `kdu`, for `il` treatments, against the available stock of warehouse `mgt`, and lets the
/// user tick its optional materials. It writes nothing and waits for the user, so call it before the transaction.
/// `promised` is what the same transaction will take first, by item, in the operational unit.
///
/// The result is what to put on the order: the fixed components, then the ticked ones, each with a conversion factor.
/// Nothing when the service is refused, which the user has then been told.
std::optional<std::vector<KitComponent>> check_st_mag(QWidget* parent, Workstation& ws, const QString& kdu,
                                                      const QString& mgt, int il,
                                                      const std::map<int, Decimal>& promised = {});

} // namespace hrb
