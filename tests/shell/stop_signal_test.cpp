/*
 * Checks how the minutes in STOP.HRB become a verdict and how copies of the program pass the
 * countdown on through that file. A StopSignal remembers its countdown between polls, so tests
 * advance the clock and poll the same object, and make a new one to stand for another copy.
 */
#include "shell/stop_signal.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Verdict = StopSignal::Verdict;

class StopSignalTest : public SalonTest {
protected:
    const QString file = ws.path(u"STOP.HRB");
    StopSignal signal{ws};
};

TEST_F(StopSignalTest, OnlyTheFirstTwoCharactersCount)
{
    // The first two characters are the minutes: "100" counts as 10. If they give no usable number,
    // 20 overwrites just those two, so "serwis" becomes "20rwis". A -1 stops the program when it
    // stands alone, but is replaced when 125 dots follow it.
    const struct {
        QByteArray content;
        bool forbids_start;
        Verdict verdict;
        QByteArray afterwards;
    } cases[] = {
        {"", false, Verdict::carry_on, "20"},
        {"serwis", false, Verdict::carry_on, "20rwis"},
        {"-1" + QByteArray(125, '.'), false, Verdict::carry_on, "20" + QByteArray(125, '.')},
        {"99", false, Verdict::carry_on, "99"},
        {"5\r\n", false, Verdict::count_down, "5\r\n"},
        {"100", false, Verdict::count_down, "100"},
        {" 1", true, Verdict::count_down, " 1"},
        {"-1", true, Verdict::stop_now, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.constData());
        replace_file(file, c.content);
        StopSignal fresh(ws);
        EXPECT_EQ(fresh.forbids_start(), c.forbids_start);
        EXPECT_EQ(fresh.poll(), c.verdict);
        EXPECT_EQ(read_file(file), c.afterwards);
    }
}

TEST_F(StopSignalTest, TheFirstCopyToRunOutOfTimeStopsTheOthers)
{
    replace_file(file, "05 serwis");
    ASSERT_EQ(signal.poll(), Verdict::count_down);

    // Of 300 seconds 200 are left, which is 3.33 minutes: the notice and the file say 3, padded to
    // two characters.
    ws.clock.advance(100);
    EXPECT_EQ(signal.poll(), Verdict::count_down);
    EXPECT_EQ(signal.notice(), u"Krótka przerwa techniczna, wyjdź z programu...  (pozostało minut: 3)        200"_s);
    EXPECT_EQ(read_file(file), " 3 serwis");

    // Writing the rounded 0 would start the twenty minutes anew.
    ws.clock.advance(190);
    EXPECT_EQ(signal.poll(), Verdict::count_down);
    EXPECT_EQ(read_file(file), " 3 serwis");

    ws.clock.advance(10);
    EXPECT_EQ(signal.poll(), Verdict::time_is_up);
    EXPECT_EQ(StopSignal(ws).poll(), Verdict::stop_now);
}

TEST_F(StopSignalTest, DeletingTheFileInTheRootCallsTheCountdownOff)
{
    make_folder(native_path(u"c:\\"_s));
    const QString in_root = native_path(u"c:\\stop.hrb"_s);
    replace_file(in_root, "2");
    ASSERT_EQ(signal.poll(), Verdict::count_down);

    QFile::remove(in_root);
    EXPECT_EQ(signal.poll(), Verdict::carry_on);

    // Longer than the old two minutes, so a countdown that had merely been paused would now be
    // over.
    ws.clock.advance(600);
    replace_file(in_root, "2");
    EXPECT_EQ(signal.poll(), Verdict::count_down);
}

} // namespace
} // namespace hrb
