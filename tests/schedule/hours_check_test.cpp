/*
 * Checks that mend_hours rewrites the start hours and lengths of bookings and shifts, and the
 * opening hours of a month, into the form HH:MM within set limits. Both tables get the same inputs
 * and must come out alike.
 */
#include "schedule/hours_check.h"

#include "support/salon.h"

namespace hrb {
namespace {

using HoursCheckTest = SalonTest;

TEST_F(HoursCheckTest, HoursAreForcedIntoTheWorkingDay)
{
    // Missing colons and zeros are filled in, and an empty hour becomes 06:00. 22:00 is still
    // accepted, but 23:15 turns into 21:50 with 5 minutes. A length of -1 becomes 5, while 0
    // stays.
    const struct {
        const char* stored;
        int czas;
        const char* mended;
    } cases[] = {
        {" 9:30", 30, "09:30 30"}, {"9:30", 30, "09:30 30"}, {"0930", 30, "09:30 30"},  {"09.30", -1, "09:30 5"},
        {"", 30, "06:00 30"},      {"23:15", 30, "21:50 5"}, {"22:00", 30, "22:00 30"}, {"10:", 0, "10:00 0"},
    };
    for (const auto& start : cases) {
        add(Schedul{.godzina = QString::fromLatin1(start.stored), .czas = start.czas});
        add(Grafik{.godzina = QString::fromLatin1(start.stored), .czas = start.czas});
    }
    // An opening at 05:30 becomes 07:00 and a closing at 22:30 becomes 21:00, as does the
    // incomplete "16:0". Day 02 is left empty and must stay so.
    add(FreeDay{.od_01 = u"05:30"_s,
                .do_01 = u"22:30"_s,
                .od_03 = u"9:30"_s,
                .do_03 = u"1730"_s,
                .od_31 = u"08:00"_s,
                .do_31 = u"16:0"_s});

    expect_all_or_nothing([&] { mend_hours(ws.db); });

    const auto text = [](const auto& row) { return row->godzina.toStdString() + ' ' + std::to_string(row->czas); };
    // Rows are numbered from 1 in the order they were added. The first check advances the number
    // and the second reuses it, so their order matters.
    for (Recno recno = 0; const auto& start : cases) {
        EXPECT_EQ(text(ws.db.at<Schedul>(++recno)), start.mended) << start.stored;
        EXPECT_EQ(text(ws.db.at<Grafik>(recno)), start.mended) << start.stored;
    }
    const FreeDay month = only<FreeDay>();
    EXPECT_EQ(QStringList({month.od_01, month.do_01, month.od_02, month.od_03, month.do_03, month.od_31, month.do_31})
                  .join(u'|'),
              u"07:00|21:00||09:30|17:30|08:00|21:00"_s);
}

} // namespace
} // namespace hrb
