/*
 * Checks how a browse reads rows of a database in a chosen order: walks in both directions,
 * counted positions, prefix seeks and the plans SQLite makes for them. A read hands each row to a
 * visitor with a bookmark, and a later read can start from that bookmark, so the helpers gather
 * record numbers and bookmarks side by side. For the walks, the expected order comes from a
 * separate query sorted by the same tag.
 */
#include "data/browse.h"

#include "support/salon.h"

#include <QRegularExpression>

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BrowseTest : public SalonTest {
protected:
    struct Rows {
        std::vector<Recno> recnos;
        std::vector<Bookmark> places;
    };

    static Rows collect(const std::function<void(const Browse::Visit&)>& read)
    {
        Rows rows;
        read([&](const Record&, Bookmark place) {
            rows.recnos.push_back(place.recno);
            rows.places.push_back(std::move(place));
        });
        return rows;
    }

    /// Every row, read three at a time.
    static Rows walk(const Browse& browse, Direction direction)
    {
        return collect([&](const Browse::Visit& visit) {
            std::optional<Bookmark> last;
            const Browse::Visit remember = [&](const Record& record, const Bookmark& place) {
                visit(record, *(last = place));
            };
            browse.read_end(direction, 3, remember);
            // The bookmark is taken out before the read, so a read that visits no row leaves
            // `last` empty and ends the loop. The read must start beyond the bookmark's own row,
            // or the walk would never end.
            while (last)
                browse.read_from(*std::exchange(last, {}), direction, 3, remember);
        });
    }
};

TEST_F(BrowseTest, WalksAnyOrderBothWaysAndKnowsEachPosition)
{
    // The few distinct values leave many rows with equal keys, whose order must still be the same
    // in each read. The filter on klient 2 leaves 30 of the 40 rows: ten batches of three, then an
    // empty one.
    for (int i = 0; i < 40; ++i)
        add(Zlecenia{.status = i % 5 ? u"N"_s : u"Z"_s, .zlecenie = i % 3, .klient = i % 4});

    Browse browse(ws.db, Zlecenia::table());
    browse.set_filter({"klient <> ?", 2});
    for (const Tag& tag : {tags::zlec3, tags::zlec5, Tag{"", "MAX(klient, 1), UPPER_PL(status)", ""}}) {
        std::vector<Recno> expected;
        for (const Zlecenia& order : ws.db.all<Zlecenia>(by_tag(tag, {"klient <> 2"})))
            expected.push_back(order.recno);

        for (const bool descending : {false, true}) {
            browse.set_order(tag, descending);
            const Rows rows = walk(browse, Direction::forward);
            EXPECT_EQ(rows.recnos, expected) << tag.key;
            EXPECT_EQ(browse.count(), std::ssize(expected));
            EXPECT_EQ(browse.count_before(rows.places.at(7)), 7);
            // Unlike read_from, read_at begins with the bookmark's own row, so two rows from place
            // 7 are 7 and 8.
            EXPECT_THAT(collect([&](auto visit) { browse.read_at(rows.places[7], 2, visit); }).recnos,
                        ElementsAre(expected[7], expected[8]));
            // Turned in place, the list serves the backward walk now and the forward walk of the
            // descending round after it.
            std::ranges::reverse(expected);
            EXPECT_EQ(walk(browse, Direction::backward).recnos, expected) << tag.key;
        }
    }
}

TEST_F(BrowseTest, SeeksByPrefixIgnoringCaseWhereTheOrderDoes)
{
    // Added in this order, the rows get the numbers 1 to 4, while by name they stand 4, 3, 2, 1.
    // The number found thus tells which end of the matching names a seek came from.
    for (const QString& name : {u"Żak"_s, u"nowicka"_s, u"NOWAK"_s, u"Adamska"_s})
        add(Klienci{.nazwa = name});
    Browse browse(ws.db, Klienci::table());
    const auto seek = [&](const QString& key) { return collect([&](auto v) { browse.seek({key}, v); }).recnos; };
    const auto seek_near = [&](const QString& key) {
        return collect([&](auto v) { browse.seek_near({key}, v); }).recnos;
    };

    browse.set_order(tags::klient2);
    EXPECT_THAT(seek(u"now"_s), ElementsAre(3));
    EXPECT_THAT(seek(u"ża"_s), ElementsAre(1));
    EXPECT_THAT(seek(u"B"_s), IsEmpty());
    EXPECT_THAT(seek_near(u"B"_s), ElementsAre(3));

    browse.set_order(tags::klient2, true);
    EXPECT_THAT(seek(u"now"_s), ElementsAre(2));
    EXPECT_THAT(seek_near(u"B"_s), ElementsAre(4));
}

TEST_F(BrowseTest, MovesThroughEveryTagWithoutScanningOrSorting)
{
    for (const Table* table : def_bazy()) {
        for (const Tag& tag : table->tags) {
            Browse browse(ws.db, *table);
            // The bookmark is taken under the tag's bare key and then used under the whole tag,
            // which has the same key.
            browse.set_order({"", tag.key, ""});
            ws.db.execute(Sql{"INSERT INTO"} + Sql::trusted(table->name) + Sql{"DEFAULT VALUES"});
            const Bookmark place = collect([&](auto v) { browse.read_end(Direction::forward, 1, v); }).places.at(0);
            browse.set_order(tag);

            Sql statement;
            ws.db.on_statement = [&](const Sql& sql) { statement = sql; };
            collect([&](auto visit) { browse.read_from(place, Direction::backward, 5, visit); });
            // The hook refers to `statement`, which ends with this turn of the loop, so it must be
            // gone before then.
            ws.db.on_statement = {};
            // GoogleTest's own expressions on Windows know no alternatives.
            static const QRegularExpression scan_or_sort(u"B-TREE|SCAN [A-Z]|PRIMARY KEY"_s);
            ws.db.query(Sql{"EXPLAIN QUERY PLAN"} + statement, [&](const Record& step) {
                EXPECT_FALSE(step.text(3).contains(scan_or_sort)) << tag.name << ": " << step.text(3).toStdString();
            });
        }
    }
}

} // namespace
} // namespace hrb
