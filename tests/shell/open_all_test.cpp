/*
 * Runs open_all over a container of old rows and checks what it corrects, that a repeat run gets
 * by while another workstation holds a transaction, and in which folder it looks for a table. The
 * repeat run relies on the corrections of the first, and its statements are the ones whose query
 * plans are examined.
 */
#include "shell/open_all.h"
#include "support/salon.h"

#include <QDir>

namespace hrb {
namespace {

using OpenAll = SalonTest;

TEST_F(OpenAll, PutsOldDataRightOnceAndThenWritesNothing)
{
    // The expected keys are the date and time run together, then a letter for the first flag set
    // in the order karta, bon, kredyt, gratis: karta with bon gives K, bon with kredyt gives B.
    // With no flag it is G, and with no time fourteen spaces stand in front.
    const Moment paid(today, QTime(9, 5, 7));
    const QString yes = u"T"_s;
    const std::pair<OperKas, QString> payments[] = {
        {add(OperKas{.time_rej = paid, .karta = yes, .bon = yes}), u"20240314090507K"_s},
        {add(OperKas{.time_rej = paid, .bon = yes, .kredyt = yes}), u"20240314090507B"_s},
        {add(OperKas{.time_rej = paid, .kredyt = yes, .gratis = yes}), u"20240314090507P"_s},
        {add(OperKas{.time_rej = paid, .gratis = yes}), u"20240314090507R"_s},
        {add(OperKas{}), u"              G"_s},
    };
    add(Dostawcy{.kod = 4});
    add(Dostawcy{});
    add(Klienci{.kod = 1, .telefon = u"brak"_s});
    add(Klienci{});
    const Klienci client = add(Klienci{.kod = 2, .telefon = u"58 620-11-22"_s, .komorka = u"+48 601 234 567"_s});

    open_all(ws);
    for (const auto& [payment, key] : payments)
        EXPECT_EQ(reread(payment).transakcja, key);
    EXPECT_EQ(only<Dostawcy>().kod, 4);
    EXPECT_EQ(only<Zrodla>().zrodlo, u"REKLAMA W PRASIE"_s);
    EXPECT_EQ(ws.db.count<Klienci>(), 2);
    EXPECT_EQ(reread(client).komorka_0, u"601234567"_s);
    EXPECT_EQ(reread(client).telefon_0, u"586201122"_s);

    // Only the first row decides; and another workstation's transaction does not hold us up.
    add(OperKas{.kasa = 1});
    const auto other = other_workstation();
    const Transaction theirs(other->db);
    // Without patience a write would fail at once against the other transaction instead of waiting
    // for it.
    ws.db.patience = {};
    std::vector<Sql> statements;
    ws.db.on_statement = [&](const Sql& sql) { statements.push_back(sql); };
    open_all(ws);

    QString plans;
    // The plans are asked for over the other connection, since on ws the questions would land in
    // the vector being walked.
    for (const Sql& statement : statements)
        other->db.query(Sql{"EXPLAIN QUERY PLAN"} + statement, [&](const Record& step) { plans += step.text(3); });
    EXPECT_TRUE(plans.contains(u"klienci_bez_0") && !plans.contains(u"TEMP B-TREE")) << plans;
    ws.db.on_statement = nullptr;
}

TEST_F(OpenAll, LooksForEachTableInItsOwnFolder)
{
    Workstation shared(home.filePath(u"wspólne"_s));
    make_data_folder(shared.sys_dir);
    shared.db.open(container_file(shared.sys_dir));
    // Once the setting points to the shared folder, KATS and STREFY are found there, while
    // SCHEDUL, dropped there, comes from the salon's own.
    ws.db.execute({"DROP TABLE KATS"});
    ws.db.execute({"DROP TABLE STREFY"});
    shared.db.execute({"DROP TABLE SCHEDUL"});
    EXPECT_THROW(open_all(ws), Failure);

    ws.desk.std_pth_ktr = shared.sys_dir;
    open_all(ws);
    EXPECT_EQ(shared.db.count<Zrodla>(), 1);

    shared.db.execute({"DROP TABLE GRAFIK"});
    const QString missing = QDir::toNativeSeparators(u"wspólne/HRB.sqlite"_s) + u" nie ma tabeli GRAFIK"_s;
    EXPECT_THAT([&] { open_all(ws); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(missing.toStdString())));
}

} // namespace
} // namespace hrb
