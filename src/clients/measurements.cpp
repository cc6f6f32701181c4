#include "clients/measurements.h"

namespace hrb {

namespace {

bool is_measurement(const Pomiary& typed)
{
    const auto is_filled = [&](int number) { return numbered(typed, &Pomiary::pomiar_1, number) != 0; };
    return typed.data > QDate(2000, 1, 1) && std::ranges::any_of(std::views::iota(1, measured_values + 1), is_filled);
}

} // namespace

MeasurementSummary measurement_summary(Database& db, int klient)
{
    const std::vector<Pomiary> rows = db.all<Pomiary>(by_tag(tags::pomiary, {"kod = ?", klient}));
    if (rows.empty())
        return {};
    return {static_cast<int>(rows.size()), rows.front().data, rows.back()};
}

void record_card_measurement(Workstation& ws, int klient, const Pomiary& typed)
{
    if (!is_measurement(typed))
        return;

    Transaction transaction(ws.db);
    auto row = ws.db.first<Pomiary>(by_tag(tags::pomiary, {"kod = ? AND data = ?", klient, typed.data}));
    if (row) {
        row->time_upd = ws.clock.now();
        row->user_upd = ws.user->has_user;
    } else {
        row = ws.db.app_bl(
            Pomiary{.kod = klient, .data = typed.data, .time_rej = ws.clock.now(), .user_rej = ws.user->has_user});
    }
    for (int number = 1; number <= measured_values; ++number)
        numbered(*row, &Pomiary::pomiar_1, number) = numbered(typed, &Pomiary::pomiar_1, number);
    ws.db.update(*row);
    transaction.commit();
}

} // namespace hrb
