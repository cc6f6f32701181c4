/*
 * Runs the library's lookups and row-making functions on the salon's test database. A test adds
 * the few rows that it needs, calls the functions with the workstation's database or clock and
 * compares what comes back, including the answers for rows that do not exist. Locking needs a
 * second workstation on the same data, and one group of colour tests needs no database at all.
 */
#include "library/calendar_rows.h"
#include "library/categories.h"
#include "library/colours.h"
#include "library/deadlines.h"
#include "library/lookups.h"
#include "library/masks.h"
#include "library/table_access.h"
#include "platform/files.h"
#include "support/salon.h"

namespace hrb::library {
namespace {

using LibraryTables = SalonTest;

TEST_F(LibraryTables, AnEmployeesMonthIsCopiedOnceFromTheCompanys)
{
    EXPECT_TRUE(dod_kal_m(ws.db, 2024, 5, u"P"_s, 7));
    // Asking again succeeds without adding a row. The company's month is made along with the
    // employee's, so asking for it afterwards adds nothing either and two rows remain.
    EXPECT_TRUE(dod_kal_m(ws.db, 2024, 5, u"P"_s, 7));
    EXPECT_TRUE(dod_kal_m(ws.db, 2024, 5, u"F"_s, 0));
    EXPECT_FALSE(dod_kal_m(ws.db, 2024, 13, u"F"_s, 0));

    const std::vector<FreeDay> months = ws.db.all<FreeDay>();
    ASSERT_EQ(months.size(), 2U);
    const FreeDay& may = months[1];
    EXPECT_EQ(may.kod, 7);
    // 1 and 3 May are holidays and 5 May is a Sunday, all marked S; the Saturday between them is W
    // and has the shorter hours checked next.
    EXPECT_EQ(may.d_01 + may.d_02 + may.d_03 + may.d_04 + may.d_05 + may.d_31, u"SRSWSR"_s);
    EXPECT_EQ(may.od_04 + may.do_04, u"10:0014:00"_s);

    ws.db.close();
    EXPECT_FALSE(dod_kal_m(ws.db, 2024, 6, u"F"_s, 0));
}

TEST_F(LibraryTables, PurchasePricesAreAveragedOverTheCardsThatHoldStock)
{
    add(Katalog{.indeks = 5, .nazwa = u"Lakier"_s, .cenab = 30});
    add(Magazyn{.magazyn = u"01"_s, .indeks = 5, .stan = 2, .stan_wz = 20});
    add(Magazyn{.magazyn = u"02"_s, .indeks = 5, .stan = 2, .stan_wz = 40});
    // The card with negative stock has to be left out: 2 + 2 - 4 would make the divisor zero. The
    // other two give (20 + 40) / (2 + 2) = 15, and warehouse 2 alone 40 / 2 = 20.
    add(Magazyn{.magazyn = u"03"_s, .indeks = 5, .stan = -4, .stan_wz = -10});
    add(Uslugi{.kod = u"U1"_s, .nazwa = u"Trwała"_s, .stat_acc = stat_acc::archived});

    EXPECT_EQ(std::get<Decimal>(pok_f(ws.db, 5, Fact::purchase_price)), 15);
    EXPECT_EQ(fun_cen(ws.db, 5, 2, PriceKind::purchase), 20);
    // A warehouse without a card has no purchase price, while the retail price comes from the
    // catalogue and needs no card.
    EXPECT_EQ(fun_cen(ws.db, 5, 4, PriceKind::purchase), 0);
    EXPECT_EQ(fun_cen(ws.db, 5, 4, PriceKind::retail), 30);
    EXPECT_EQ(std::get<QString>(pok_u(ws.db, u"U1"_s, Fact::name)), u"?"_s);
}

TEST_F(LibraryTables, EmployeesAndOrdersAreDescribedByTheirNames)
{
    add(Prac{.kod = 1, .imie = u"Ewa"_s, .nazwisko = u"Bąk"_s});
    add(Klienci{.kod = 4, .imie = u"Jan"_s, .nazwisko = u"Łoś"_s, .nazwa_1 = u"Fala"_s});
    add(Zlecenia{.zlecenie = 1, .klient = 4});
    EXPECT_EQ(opis_prac(ws.db, 1), u"Ewa_Bąk"_s);
    EXPECT_EQ(opis_zlec(ws.db, 1), u"Jan Łoś  (Fala)"_s);
    EXPECT_EQ(opis_prac(ws.db, 2) + opis_zlec(ws.db, 2), QString(6, u'?'));
}

TEST_F(LibraryTables, TheStartDayOutlastsMidnight)
{
    const StartDay start(ws.clock);
    // The date is taken when the object is made, so moving the clock on by a day must not change
    // it.
    ws.clock.advance(24 * 3600);
    EXPECT_EQ(start.sdate(), today);
}

TEST_F(LibraryTables, TheMostSpecificAccountPatternWins)
{
    // The first account fits both patterns and the general one was added first, so a search that
    // stopped at the first match would fail here.
    const QString specific = u"123-45"_s + any_account.mid(6);
    add(Kats{.kategoria = u"K1"_s, .konto = any_account});
    add(Kats{.kategoria = u"K1"_s, .konto = specific});

    EXPECT_EQ(get_kat(ws.db, u"K1"_s, u"123-4567-000001"_s), specific);
    EXPECT_EQ(get_kat(ws.db, u"K1"_s, u"999-4567-000001"_s), any_account);
    EXPECT_EQ(get_kat(ws.db, u"K2"_s, u"123-4567-000001"_s), u" "_s);
    EXPECT_EQ(kat_fun(u"07"_s) + kat_fun(u"0x"_s) + kat_fun(u"17"_s), u"Oleje"_s);
}

TEST_F(LibraryTables, ColoursFollowServiceGroupsDeadlinesAndSettings)
{
    EXPECT_EQ(def_coloz(u"FRYZ"_s, ServiceGroups::read(ws.db, 4)), (Rgb{0, 255, 255}));
    for (const QString& mark : {u"KOSM"_s, u"FRYZ1"_s, u"FRYZ2"_s})
        add(Uslugi{.kod = mark, .oznaczenie = mark});
    // The groups are read again because the earlier ones were taken from a table without services.
    EXPECT_EQ(def_coloz(u"FRYZ9"_s, ServiceGroups::read(ws.db, 4)), (Rgb{150, 150, 140}));

    const Moment now = ws.clock.now();
    // Negative hours lie before now. Each pair falls into a different range, from long overdue in
    // red to well ahead in green.
    for (const auto& [hours, colour] :
         {std::pair{-11, Rgb{255, 0, 0}}, {-1, {192, 128, 0}}, {1, {255, 255, 0}}, {15, {0, 255, 0}}})
        EXPECT_EQ(fun_kol_stat(u"NEW"_s, now.plus_seconds(hours * 3600), {}, now), colour) << hours;

    replace_file(ws.path(u"COLORS.MEM"), R"({"kol_1t": 13, "kol_1n": 99})");
    EXPECT_EQ(INIT_KOLOR(ws).col_back, (Rgb{0, 0, 255}));
    EXPECT_EQ(INIT_KOLOR(ws).col_fore, (Rgb{255, 255, 255}));
    // The settings file names no font, so this is the built-in one.
    EXPECT_EQ(INIT_FONT(ws).men_akt_2, uR"("Arial",18)"_s);
}

TEST(LibraryColours, AreNumberedFromOneAndKeptWithinAByte)
{
    // 300 is cut to 255 and -5 raised to 0. The entry at index 0 belongs to month 1, and a number
    // without an entry, such as 13, gives grey.
    const MonthColours months{{{300, -5, 7}}};
    const QDate due(2024, 1, 31);
    EXPECT_EQ(fun_kol_miesR(1, due, due, months), (Rgb{255, 0, 7}));
    // One day past the second date the month's own colour gives way to red.
    EXPECT_EQ(fun_kol_miesR(1, due.addDays(1), due, months), (Rgb{255, 0, 0}));
    EXPECT_EQ(fun_kol_mies(13, months), (Rgb{180, 180, 180}));
    EXPECT_EQ(line_kol(u"2"_s, {{{}, {1, 2, 3}}}), (Rgb{1, 2, 3}));
    EXPECT_EQ(line_kol(u"x"_s, {}), (Rgb{240, 240, 240}));
    EXPECT_EQ(check_kolor(16), u"128,0,128"_s);
}

TEST_F(LibraryTables, ALockIsRefusedWhileAnotherWorkstationHoldsOne)
{
    const Dostawcy supplier = add(Dostawcy{.kod = 3});
    const auto other = other_workstation();
    // Without patience the other workstation gives up at once instead of waiting for the lock.
    other->db.patience = {};
    {
        // The record stays locked as long as this object lives. The block ends before the last
        // check, which shows that the lock was released.
        const auto locked = rec_lock<Dostawcy>(ws.db, supplier.recno);
        ASSERT_TRUE(locked);
        EXPECT_FALSE(file_lock(other->db));
    }
    EXPECT_FALSE(rec_lock<Dostawcy>(ws.db, supplier.recno + 1));
    EXPECT_TRUE(file_lock(other->db));
}

} // namespace

} // namespace hrb::library
