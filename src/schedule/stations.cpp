/*
 * Works out which employees get a column on a day's board, and in what order. One query returns
 * them sorted by group; a counter turns that order into group numbers, while the day's shifts and
 * bookings decide who is kept. A user's choice then narrows the finished list.
 */
#include "schedule/stations.h"

#include "data/letters.h"

#include <map>

namespace hrb {

namespace {

/// A shift this short, like a row that only names a room, gives nobody a column.
constexpr int token_shift_minutes = 30;

/// Numbers the groups of employees who come sorted by group. A group begins with its first employee on the board.
class GroupCounter {
public:
    /// 0 for an employee outside any group.
    int number_for(const QString& grupa, bool on_board)
    {
        // Only the first letter of the group counts. For on-board flags no, yes, no in group A and
        // then yes in B, the results are 0, 1, 1, 2. A blank group stays in the open one, or opens
        // X if none is open.
        const QChar letter = is_blank(grupa.left(1)) ? QChar() : grupa.front();
        if (!open_ || (!letter.isNull() && letter != letter_)) {
            open_ = on_board;
            letter_ = letter.isNull() ? u'X' : letter;
            count_ += on_board ? 1 : 0;
        }
        return open_ ? count_ : 0;
    }

private:
    bool open_ = false;
    QChar letter_;
    int count_ = 0;
};

std::map<int, int> shift_minutes_on(Database& db, QDate day)
{
    std::map<int, int> minutes;
    db.query(Sql{"SELECT pracownik, czas FROM GRAFIK"} + by_tag(tags::grafik2, {"data = ?", day}),
             [&](const Record& record) { minutes.emplace(record.integer(0), record.integer(1)); });
    return minutes;
}

std::set<int> employees_booked_on(Database& db, QDate day)
{
    std::set<int> booked;
    db.query({"SELECT DISTINCT pracownik FROM SCHEDUL WHERE data = ?", day},
             [&](const Record& record) { booked.insert(record.integer(0)); });
    return booked;
}

} // namespace

Stations stations_on(Database& db, QDate day)
{
    // Not const, as the lookup below adds 0 minutes for anyone without a shift.
    std::map<int, int> shift_minutes = shift_minutes_on(db, day);
    const std::set<int> booked = employees_booked_on(db, day);

    Stations stations;
    GroupCounter groups;
    db.query({"SELECT kod, nazwa, grupa, plan FROM PRAC ORDER BY grupa, nazwa COLLATE POLISH, recno"},
             [&](const Record& record) {
                 const int kod = record.integer(0);
                 const bool on_board = record.text(3) == flag::yes;
                 // Called for each row, even one that gets no column, as it may open or close a
                 // group.
                 const int group = groups.number_for(record.text(2), on_board);
                 const bool works = on_board && shift_minutes[kod] > token_shift_minutes;
                 if (group != 0 && (works || booked.contains(kod)))
                     stations.push_back({record.text(1).trimmed(), group, kod});
             });
    return stations;
}

unsigned group_rgb(int group)
{
    constexpr std::array<unsigned, 5> by_remainder{0xd8bfd8, 0xffebcd, 0xdcdcdc, 0xf0e68c, 0xffe4e1};
    return by_remainder.at(group % by_remainder.size());
}

bool is_in_group(const QString& list, int pracownik)
{
    // Padding makes 3 look for "0003".
    return list.contains(strzero(pracownik, 4));
}

Stations StationChoice::among(Stations stations) const
{
    std::erase_if(stations, [this](const Station& station) {
        return (!is_blank(group_list) && !is_in_group(group_list, station.pracownik)) ||
               (!employees.empty() && !employees.contains(station.pracownik));
    });
    // Without the minimum, a shorter list would be padded with empty stations.
    stations.resize(std::min(stations.size(), mx_p));
    return stations;
}

} // namespace hrb
