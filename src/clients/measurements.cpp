/*
 * Reads and writes a client's measurements by day, and the long texts that a row keeps cut into
 * numbered pieces. The card writes through `open_measurement`, which finds or appends the row of a
 * day. The measurements window gives back an entry both as it was opened and as edited, and
 * `save_measurement` carries the difference over to the row as it is stored by then, so that
 * changes made elsewhere in the meantime are kept.
 */
#include "clients/measurements.h"

#include <algorithm>
#include <ranges>

namespace hrb {

namespace {

constexpr int text_pieces = 4;

// A missing date fails the comparison as well, since a null `QDate` is below every valid one. The
// end of `iota` is exclusive, hence the + 1 to reach the fourteenth value.
bool is_measurement(const Pomiary& typed)
{
    const auto is_filled = [&](int number) { return numbered(typed, &Pomiary::pomiar_1, number) != 0; };
    return typed.data > QDate(2000, 1, 1) && std::ranges::any_of(std::views::iota(1, measured_values + 1), is_filled);
}

/// The edited text, behind whatever the closing of an order has put in front of it meanwhile.
QString merged_treatments(const Pomiary& opened, const Pomiary& edited, const Pomiary& stored)
{
    const QString known = long_text(opened, &Pomiary::zab_1);
    QString present = long_text(stored, &Pomiary::zab_1);
    const QString typed = long_text(edited, &Pomiary::zab_1);
    // An untouched text must not undo what was added to the stored one.
    if (typed == known)
        return present;
    // The part in front of the opened text is kept and the typed text follows it. If the text was
    // empty when opened, "masaż" was stored since and "peeling" is typed, both remain, "masaż"
    // first. If the stored text no longer ends in the opened one, the typed text replaces it.
    return present.endsWith(known) ? join_filled({present.chopped(known.size()), typed}, u"\n") : typed;
}

} // namespace

MeasurementSummary measurement_summary(Database& db, int klient)
{
    const std::vector<Pomiary> rows = db.all<Pomiary>(by_tag(tags::pomiary, {"kod = ?", klient}));
    if (rows.empty())
        return {};
    // Relies on the tag giving the rows by date, the oldest first.
    return {static_cast<int>(rows.size()), rows.front().data, rows.back()};
}

Pomiary open_measurement(Workstation& ws, int klient, QDate day)
{
    auto row = ws.db.first<Pomiary>(by_tag(tags::pomiary, {"kod = ? AND data = ?", klient, day}));
    if (!row)
        return ws.db.app_bl(
            Pomiary{.kod = klient, .data = day, .time_rej = ws.clock.now(), .user_rej = ws.user->has_user});
    // These stamps are set only in the returned copy; they reach the table with the caller's
    // update.
    row->time_upd = ws.clock.now();
    row->user_upd = ws.user->has_user;
    return *row;
}

QString long_text(const Pomiary& row, QString Pomiary::*first)
{
    // A piece is stored without the blanks that ended it.
    QString text;
    // Padding puts back the blanks lost at a cut. With a width of 5, "abcd ef" is stored as "abcd"
    // and "ef", and without padding it would be read as "abcdef".
    for (int piece = 1; piece <= text_pieces; ++piece)
        text += padr(numbered(row, first, piece), field_of(first).width);
    return text.trimmed();
}

void set_long_text(Pomiary& row, QString Pomiary::*first, const QString& text)
{
    const int width = field_of(first).width;
    // Past the end of the text `mid` gives an empty string, so a shorter text also clears the
    // pieces left from a longer one.
    for (int piece = 1; piece <= text_pieces; ++piece)
        numbered(row, first, piece) = text.mid((piece - 1) * width, width);
}

void record_card_measurement(Workstation& ws, int klient, const Pomiary& typed)
{
    if (!is_measurement(typed))
        return;

    Transaction transaction(ws.db);
    Pomiary row = open_measurement(ws, klient, typed.data);
    // Zeros are copied too, so a value cleared on the card is cleared in the row.
    for (int number = 1; number <= measured_values; ++number)
        numbered(row, &Pomiary::pomiar_1, number) = numbered(typed, &Pomiary::pomiar_1, number);
    ws.db.update(row);
    transaction.commit();
}

std::vector<Pomiary> measurement_entries(Database& db, int klient)
{
    return db.all<Pomiary>({"WHERE kod = ? ORDER BY data DESC, recno", klient});
}

Pomiary measurement_on(Database& db, int klient, QDate day)
{
    const auto stored = db.first<Pomiary>(by_tag(tags::pomiary, {"kod = ? AND data = ?", klient, day}));
    return stored.value_or(Pomiary{.kod = klient, .data = day});
}

void save_measurement(Workstation& ws, const Pomiary& opened, const Pomiary& edited)
{
    Transaction transaction(ws.db);
    const auto same_row = ws.db.at<Pomiary>(opened.recno);
    // An entry that was blank when opened may have been stored by someone else since; looking by
    // client and day finds that row instead of appending a second one.
    Pomiary row = same_row ? *same_row : measurement_on(ws.db, opened.kod, opened.data);

    // Worked out before `copy_changes`, which may write edited pieces over the stored text that is
    // needed here. The merged text is then set last, over those pieces.
    const QString treatments = merged_treatments(opened, edited, row);
    copy_changes(opened, edited, row);
    set_long_text(row, &Pomiary::zab_1, treatments);
    // A row number of 0 marks the blank entry that `measurement_on` gives when the day has none.
    if (row.recno == 0) {
        row.time_rej = ws.clock.now();
        row.user_rej = ws.user->has_user;
        ws.db.app_bl(row);
    } else {
        row.time_upd = ws.clock.now();
        row.user_upd = ws.user->has_user;
        ws.db.update(row);
    }
    transaction.commit();
}

void set_measurement_photo(Database& db, Recno entry, int slot, const QString& path)
{
    db.modify<Pomiary>(entry, [&](Pomiary& row) { numbered(row, &Pomiary::pic_1, slot) = path; });
}

} // namespace hrb
