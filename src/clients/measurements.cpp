#include "clients/measurements.h"

namespace hrb {

namespace {

constexpr int text_pieces = 4;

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

Pomiary open_measurement(Workstation& ws, int klient, QDate day)
{
    auto row = ws.db.first<Pomiary>(by_tag(tags::pomiary, {"kod = ? AND data = ?", klient, day}));
    if (!row)
        return ws.db.app_bl(
            Pomiary{.kod = klient, .data = day, .time_rej = ws.clock.now(), .user_rej = ws.user->has_user});
    row->time_upd = ws.clock.now();
    row->user_upd = ws.user->has_user;
    return *row;
}

QString long_text(const Pomiary& row, QString Pomiary::*first)
{
    // A piece is stored without the blanks that ended it.
    QString text;
    for (int piece = 1; piece <= text_pieces; ++piece)
        text += padr(numbered(row, first, piece), field_of(first).width);
    return rtrim(text);
}

void set_long_text(Pomiary& row, QString Pomiary::*first, const QString& text)
{
    const int width = field_of(first).width;
    for (int piece = 1; piece <= text_pieces; ++piece)
        numbered(row, first, piece) = text.mid((piece - 1) * width, width);
}

void record_card_measurement(Workstation& ws, int klient, const Pomiary& typed)
{
    if (!is_measurement(typed))
        return;

    Transaction transaction(ws.db);
    Pomiary row = open_measurement(ws, klient, typed.data);
    for (int number = 1; number <= measured_values; ++number)
        numbered(row, &Pomiary::pomiar_1, number) = numbered(typed, &Pomiary::pomiar_1, number);
    ws.db.update(row);
    transaction.commit();
}

} // namespace hrb
