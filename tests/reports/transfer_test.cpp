#include "reports/transfer_fixture.h"

#include "data/exclusive_use.h"
#include "data/secrets.h"
#include "reports/head_office_import.h"
#include "reports/turnover_analysis.h"

namespace hrb {
namespace {

const QString everything = u"SCHOBROPK"_s;

TEST_F(TransferTest, HandsOverTenSeparateArguments)
{
    install_noting_program();
    // The space, the semicolon, the dollar sign and the quotes would be split or expanded by a
    // shell. They have to arrive as they are, apart from the trimmed leading space.
    ws.transfer.trans_serwer = u" serwer; rm x"_s;
    ws.transfer.trans_user = u"$USER"_s;
    ws.transfer.trans_haslo = protect(u"moje \"hasło\""_s, ws.sys_dir);
    ws.transfer.trans_nr = 3;

    EXPECT_EQ(trans_obr(ws, u"KTR"_s).text(), QString());

    // The empty second argument must keep its place, or the later ones would move up. The sixth is
    // the folder of the container and the ninth the stamp, which confirm_all relies on as $9.
    EXPECT_EQ(QString::fromUtf8(read_file(ws.path(u"arguments"))),
              u"serwer; rm x||$USER|moje \"hasło\"|3|%1|E|KTR|20240314100000|12|"_s.arg(ws.sys_dir));
    // Nothing confirmed the row, so it keeps the status ER it was logged with, and the text
    // returned above is empty.
    const Transfer logged = only<Transfer>();
    EXPECT_EQ(logged.typ_trn + logged.stat_trn + logged.stamp_rej, u"KTRER20240314100000"_s);
}

TEST_F(TransferTest, CountsOnlyWhatThisRunConfirmed)
{
    install_program(confirm_all);
    // The kinds come back in a fixed order, whatever the order they were asked for in.
    EXPECT_EQ(trans_obr(ws, u"OPKOBRSCH"_s).text(), everything);

    // The clock stands still, so these runs fall in the second of the first.
    install_program(confirm_all + u" AND typ_trn <> 'OBR'"_s, u"1"_s);
    // OBR was confirmed under the same stamp by the first run and must not be counted again. The
    // exit code 1 does not take away what this run did confirm.
    EXPECT_EQ(trans_obr(ws, everything).text(), u"SCHOPK"_s);
    spoil_program();
    EXPECT_EQ(trans_obr(ws, everything).text(), QString());
}

TEST_F(TransferTest, StartsNothingWhenSomethingIsInTheWay)
{
    // Each call meets the obstacles that the lines before it have left, so the order of the steps
    // matters.
    const auto obstacle = [&] { return trans_obr(ws, everything).obstacle; };
    EXPECT_EQ(obstacle(), TransferObstacle::no_program);
    install_program(confirm_all);
    {
        const auto other = other_workstation();
        // Another workstation at work prevents the analysis. The presence ends with the block, so
        // the next check gets past this point.
        const Presence at_work(*other);
        EXPECT_EQ(obstacle(), TransferObstacle::no_analysis);
    }
    const QTemporaryDir other_folder;
    // A password protected for another folder cannot be read back with this one.
    ws.transfer.trans_haslo = protect(u"tajne"_s, other_folder.path());
    EXPECT_EQ(obstacle(), TransferObstacle::password_lost);

    // A copy of the program lies in the salon's own folder, yet with no path set it must not be
    // picked up. The unreadable password is still there too, so the program is looked for before
    // the password.
    ASSERT_TRUE(QFile::copy(transfer_program(ws), ws.path(u"hrb_transfer")));
    ws.transfer.trans_pth.clear();
    EXPECT_EQ(obstacle(), TransferObstacle::no_program);

    ws.transfer.trans_typ = transfer_mode::head_office;
    // The program is still missing here, which shows that the mode is checked first.
    EXPECT_EQ(obstacle(), TransferObstacle::switched_off);
    // A run that was stopped beforehand leaves no trace in the log.
    EXPECT_FALSE(ws.db.exists<Transfer>());
}

TEST_F(TransferTest, AnalysisReplacesTheTurnoverWithRecentPaidOrders)
{
    // A row left by an earlier analysis, which must not survive the new one.
    add(AnalObr{.nazwa = u"z poprzedniej analizy"_s});
    add(Prac{.kod = 1, .pr_u2 = 12.5_d, .pr_t1 = 10});
    add(Uslugi{.kod = u"S"_s, .vat = 8, .gr_prow = 2});
    const auto sell = [&](int number, int days_ago, const QString& status) {
        const QDate day = today.addDays(-days_ago);
        const Moment opened(day);
        add(Zlecenia{.time_rej = opened, .status = status, .zlecenie = number, .klient = 9, .data = day});
        add(ZlcOper{.time_rej = opened, .zlecenie = number, .pracownik = 1, .kod = u"S"_s, .cenab = 108, .vat = 23});
        add(ZlcPart{.time_rej = opened,
                    .zlecenie = number,
                    .pracownik = 1,
                    .indeks = 5,
                    .cenab = 123,
                    .ilosc1 = 2,
                    .stat_tm = item_kind::goods});
    };
    // The paid order of 31 days ago is the only one to be counted: 32 days is too old, and today's
    // order is still open.
    sell(1, 32, order_status::paid);
    sell(2, 31, order_status::paid);
    sell(3, 0, order_status::open);

    expect_all_or_nothing([&] { ASSERT_TRUE(anal_obr(ws, 1)); });

    QStringList rows;
    for (const AnalObr& row : ws.db.all<AnalObr>())
        rows << join_filled({row.typ_rek, str(row.zlecenie, 1), row.kli_opis, row.uslugi.to_string(),
                             row.towary.to_string(), str(row.pr_prow, 1), row.prowizja.to_string()});
    // The service is 108 / 1.08 = 100, by the 8% of the register and not the 23% of the line, and
    // the goods are 2 x 123 / 1.23 = 200. The rate of 12.5 is stored as 13, but the commission is
    // counted from 12.5. The Z row sums up the order: 12.5 + 20 = 32.5.
    EXPECT_EQ(rows.join(u", "), u"2 klient 100 0 13 12.5, 2 klient 0 200 10 20, Z 2 klient 100 200 0 32.5"_s);
}

class ImportTest : public TransferTest {
protected:
    // The base constructor has already set the branch mode, so this assignment replaces it.
    ImportTest() { ws.transfer.trans_typ = transfer_mode::head_office; }

    static Schedul booking(int second, int pracownik, const QString& opis, const QString& user)
    {
        return {.opis = opis, .pracownik = pracownik, .time_rej = Moment(today, {9, 0, second}), .user_rej = user};
    }
};

TEST_F(ImportTest, MatchesBookingsByMomentAndEmployee)
{
    // The first pair is spelled out because the type of a braced list cannot be deduced from
    // nested braces alone.
    for (const auto& [second, pracownik] : {std::pair{1, 1}, {1, 2}, {1, 2}, {2, 1}, {3, 1}})
        add(booking(second, pracownik, u"stara"_s, u"TU"_s));
    std::vector<SchRead> received;
    for (const auto& [second, pracownik] : {std::pair{1, 3}, {1, 1}, {2, 2}, {2, 1}, {4, 1}})
        received.push_back({booking(second, pracownik, u"nowa"_s, u"TAM"_s)});

    expect_all_or_nothing([&] { merge_bookings(ws.db, received); });
    // Merging the same bookings once more must neither add nor change anything.
    merge_bookings(ws.db, received);

    QStringList book;
    for (const Schedul& row : ws.db.all<Schedul>())
        book << u"%1/%2 %3 %4"_s.arg(row.time_rej.time().second()).arg(row.pracownik).arg(row.opis, row.user_rej);
    // Second 1 held three rows and received two bookings: 1/1 is updated, 1/3 takes over a row of
    // employee 2, and the row left over is dropped. Second 3 was not received at all, so its
    // booking stays. Updated rows keep their user TU; the new ones, 2/2 and 4/1, bring TAM.
    EXPECT_EQ(book.join(u", "), u"1/1 nowa TU, 1/3 nowa TU, 2/1 nowa TU, 3/1 stara TU, 2/2 nowa TAM, 4/1 nowa TAM"_s);
}

TEST_F(ImportTest, MergesEachKindOfContractorIntoItsRegister)
{
    add(Klienci{.kod = 7, .nazwisko = u"Stara"_s, .rabat = 5});
    add(Prac{.kod = 7, .stat_acc = stat_acc::archived});
    // Four records that differ in their kind alone share the code 7, so a record put in the wrong
    // register would show up there.
    for (const QString& kind : {u"O"_s, u"D"_s, u"P"_s, u"?"_s})
        add(KtrRead{.kod = 7,
                    .kod_cent = 70,
                    .typ_ktr = kind,
                    .imie = u"Anna Maria Katarzyna"_s,
                    .nazwisko = u"Żak"_s,
                    .nip = u"12-34"_s,
                    .vip = 1,
                    .time_rej = ws.clock.now(),
                    .komorka = u"+48 601-234-567"_s});

    expect_all_or_nothing([&] { merge_contractors(ws.db, ws.db.all<KtrRead>()); });

    const Klienci client = only<Klienci>();
    // The tax number is reduced to its digits and the phone loses its country prefix. The discount
    // of 5 is the salon's own and outlasts the merge.
    EXPECT_EQ(std::tie(client.nazwisko, client.nip_0, client.komorka_0, client.vip, client.rabat),
              std::tuple(u"Żak"_s, u"1234"_s, u"601234567"_s, 1, Decimal(5)));
    const Dostawcy supplier = only<Dostawcy>();
    EXPECT_EQ(std::tie(supplier.kod, supplier.nazwa_2, supplier.kart_cent, supplier.data_rej),
              std::tuple(7, u"Żak"_s, 70, today));
    const Prac employee = only<Prac>();
    // The first name is cut to 15 characters, and an archived employee stays archived.
    EXPECT_EQ(std::tie(employee.imie, employee.grupa, employee.plan, employee.stat_acc),
              std::tuple(u"Anna Maria Kata"_s, u"12"_s, flag::yes, stat_acc::archived));
}

TEST_F(ImportTest, MergesNothingAfterAFailedRun)
{
    // Bookings left waiting by an earlier import must not be merged when the program fails,
    // whether by exit code, by being killed or by not starting.
    add(SchRead{booking(1, 1, u"z poprzedniego importu"_s, {})});
    for (const QString& ending : {u"1"_s, u"killed"_s}) {
        install_program({}, ending);
        EXPECT_EQ(import_branch_data(ws), ImportResult::no_bookings);
    }
    spoil_program();
    EXPECT_EQ(import_branch_data(ws), ImportResult::no_bookings);
    EXPECT_FALSE(ws.db.exists<Schedul>());

    // This time the program ends with 0, so the waiting booking is merged. Only the contractors
    // fail for want of their table, and the bookings already merged are kept.
    install_program(u"DROP TABLE KTR_READ"_s);
    EXPECT_EQ(import_branch_data(ws), ImportResult::no_contractors);
    EXPECT_TRUE(ws.db.exists<Schedul>());
}

} // namespace
} // namespace hrb
