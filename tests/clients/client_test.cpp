/*
 * Checks client registration, card saving, search, history, visits, debts and prepayments by
 * calling the functions directly, with no window. A typical test inserts rows with add, calls one
 * function, then compares its result or the rows read back with reread or only. Rows are linked by
 * plain numbers such as kod, klient and zlecenie, so a test repeats the same number in each table
 * it fills. The expected text of a planned visit holds only while the fixture's today is 14 March
 * 2024.
 */
#include "clients/balances.h"
#include "clients/client.h"
#include "clients/history.h"
#include "clients/search.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using Clients = SalonTest;

TEST_F(Clients, ADeletedClientsCodeIsNotGivenAgain)
{
    // Nowak takes code 1 and the blank client code 2. The blank one is removed outright instead of
    // being marked as archived, and the next code is still 3, even from another workstation.
    register_client(ws, {.nazwisko = u"Nowak"_s});
    const Klienci abandoned = register_client(ws, {});
    archive_or_restore(ws, abandoned.recno);

    EXPECT_FALSE(find_client(ws.db, abandoned.kod));
    EXPECT_EQ(register_client(*other_workstation(), {}).kod, 3);
}

TEST_F(Clients, StatusMovesBetweenUndeterminedCurrentAndArchived)
{
    const Klienci client = add(Klienci{.kod = 1, .imie = u"Ewa"_s});
    // Each step starts from the status the previous one left: empty, B, empty, A, A, B.
    // toggle_status leaves an archived client at A, and restoring gives B although the status was
    // empty before archiving.
    const std::pair<void (*)(Workstation&, Recno), QString> steps[] = {
        {toggle_status, u"B"_s}, {toggle_status, {}},          {archive_or_restore, u"A"_s},
        {toggle_status, u"A"_s}, {archive_or_restore, u"B"_s},
    };
    for (const auto& [step, status] : steps) {
        step(ws, client.recno);
        EXPECT_EQ(reread(client).stat_acc, status);
    }
}

TEST_F(Clients, ACardIsSavedWholeAndKeepsWhatAnotherWorkstationWrote)
{
    const Klienci opened = add(Klienci{.kod = 7});
    CardEdit edit{opened, opened, {.data = today, .pomiar_14 = 61.5_d}};
    edit.edited.nazwa = u" brzęczyszczykiewicz"_s;
    edit.edited.komorka = u"+48 601-234-567"_s;
    edit.edited.zrodlo = u"ULOTKA"_s;
    // This is written after opened was read, so both copies in edit hold the old consent. Saving
    // the whole row back would undo it.
    record_consent(*other_workstation(), opened.recno, consent::sms, flag::yes);

    expect_all_or_nothing([&] { EXPECT_TRUE(save_card(ws, edit)); });

    const Klienci saved = reread(opened);
    // The leading space goes, letters become capitals with Ę kept, and the name is cut to 15
    // characters.
    EXPECT_EQ(saved.nazwa, u"BRZĘCZYSZCZYKIE"_s);
    EXPECT_EQ(saved.komorka_0, u"601234567"_s);
    EXPECT_EQ(saved.zgoda_sms, flag::yes);
    EXPECT_EQ(saved.user_upd, u"ANNA"_s);
    EXPECT_EQ(only<Pomiary>().pomiar_14, 61.5_d);
    EXPECT_EQ(only<Zrodla>().zrodlo, u"ULOTKA"_s);
}

TEST_F(Clients, AMeasurementNeedsADateAndAValueAndReplacesItsDays)
{
    const Klienci client = add(Klienci{.kod = 7});
    const Pomiary stored = add(Pomiary{.kod = 7, .data = today, .pomiar_1 = 33, .zab_1 = u"peeling"_s});
    // Neither entry may be stored. The first has no value, and the second is dated 1 January 2000,
    // which counts as no date.
    for (const Pomiary& typed : {Pomiary{.data = today}, {.data = QDate(2000, 1, 1), .pomiar_1 = 1}})
        ASSERT_TRUE(save_card(ws, {client, client, typed}));
    EXPECT_EQ(only<Pomiary>().pomiar_1, 33);

    // A measurement on the same day reuses the stored row. Its readings are replaced as a set, so
    // pomiar_1 falls from 33 to 0, while the text in zab_1 stays.
    ASSERT_TRUE(save_card(ws, {client, client, {.data = today, .pomiar_2 = 90}}));
    EXPECT_EQ(only<Pomiary>().pomiar_1, 0);
    EXPECT_EQ(reread(stored).pomiar_2, 90);
    EXPECT_EQ(reread(stored).zab_1, u"peeling"_s);
}

TEST_F(Clients, TheFiveKeysAreTriedInTurn)
{
    add(Klienci{.kod = 12, .nazwa = u"LACKA"_s, .nazwisko = u"Łącka"_s, .komorka_0 = u"601234567"_s});
    add(Klienci{.kod = 13, .nazwa = u"12 KRZESEL"_s, .kod_old = u"k-77"_s, .komorka_0 = u"500100200"_s});

    // "12" is one client's code and the start of the other's nazwa, and the code wins. "5001" is
    // nobody's code, so it falls through to the phone 500100200. For "xyz" nothing is found, and
    // the blank Klienci has kod 0.
    const std::pair<QString, int> cases[] = {
        {u"12"_s, 12},   {u"12 k"_s, 13}, {u" lac"_s, 12}, {u"łą"_s, 12}, {u"K-7"_s, 13}, {u"+48 601 234 567"_s, 12},
        {u"5001"_s, 13}, {u"xyz"_s, 0},
    };
    for (const auto& [typed, kod] : cases)
        EXPECT_EQ(ws.db.at<Klienci>(search_client(ws.db, typed).client).value_or(Klienci{}).kod, kod) << typed;
}

TEST_F(Clients, HistoryListsAnOrdersServicesBeforeItsItems)
{
    const Moment first(today.addDays(-30)), second(today);
    add(Zlecenia{.time_rej = second, .zlecenie = 9, .klient = 7});
    add(Zlecenia{.time_rej = first, .zlecenie = 5, .klient = 7});
    add(Zlecenia{.time_rej = first, .zlecenie = 6, .klient = 8});
    add(ZlcOper{.time_rej = second, .zlecenie = 9, .cenab = 50, .rabat = 10});
    add(ZlcPart{.time_rej = first, .zlecenie = 5, .cenab = 20, .ilosc1 = 0.5_d});
    add(ZlcOper{.time_rej = first, .zlecenie = 5, .ilosc = 2, .cenab = 30});
    add(ZlcOper{.time_rej = first, .zlecenie = 6, .cenab = 999});

    std::vector<Decimal> values;
    std::ranges::transform(client_history(ws.db, 7), std::back_inserter(values), &HistoryLine::wartosc);
    // The values are 2 × 30 = 60, 20 × 0.5 = 10 and 50, with the discount of 10 not taken off. The
    // 999 belongs to client 8.
    EXPECT_THAT(values, ElementsAre(60, 10, 50));
    const HistorySummary summary = history_summary(ws.db, 7);
    EXPECT_EQ(summary.numbers.size(), 2U);
    EXPECT_EQ(summary.first_order, first.date());
    EXPECT_EQ(summary.latest_order, today);
}

TEST_F(Clients, TheHistoryReadANumberAtATimeIsTheWholeInPieces)
{
    // Two orders share number 5; the highest number is not the latest visit; number 8 has no lines.
    const Moment early(today.addDays(-90)), late(today.addDays(-2)), between(today.addDays(-20));
    add(Zlecenia{.time_rej = early, .zlecenie = 3, .klient = 7});
    add(Zlecenia{.time_rej = early, .zlecenie = 5, .klient = 7});
    add(Zlecenia{.time_rej = late, .zlecenie = 5, .klient = 7});
    add(Zlecenia{.time_rej = between, .zlecenie = 8, .klient = 7});
    add(Zlecenia{.time_rej = between, .zlecenie = 9, .klient = 7});
    // Another client's order has number 5 too, so matching lines by number alone would bring in
    // its line; time_rej tells the orders apart.
    add(Zlecenia{.time_rej = between, .zlecenie = 5, .klient = 8});
    add(ZlcOper{.time_rej = late, .zlecenie = 5, .nazwa = u"b2"_s, .pozycja = 2});
    add(ZlcOper{.time_rej = late, .zlecenie = 5, .nazwa = u"b1"_s, .pozycja = 1});
    add(ZlcOper{.time_rej = early, .zlecenie = 5, .nazwa = u"a1"_s, .pozycja = 1});
    add(ZlcPart{.time_rej = early, .zlecenie = 5, .nazwa = u"a-item"_s});
    add(ZlcOper{.time_rej = early, .zlecenie = 3, .nazwa = u"first"_s});
    add(ZlcOper{.time_rej = between, .zlecenie = 9, .nazwa = u"last"_s});
    add(ZlcOper{.time_rej = between, .zlecenie = 5, .nazwa = u"somebody else's"_s});

    const auto names = [](const std::vector<HistoryLine>& lines) {
        QStringList names;
        for (const HistoryLine& line : lines)
            names << line.nazwa;
        return names;
    };
    const std::vector<HistoryLine> whole = client_history(ws.db, 7);
    // Lines go by order number, then services before items, and only then by moment. So b1 and b2
    // of the later order 5 come before a-item of the earlier one.
    EXPECT_EQ(names(whole), (QStringList{u"first"_s, u"a1"_s, u"b1"_s, u"b2"_s, u"a-item"_s, u"last"_s}));

    const HistorySummary summary = history_summary(ws.db, 7);
    EXPECT_THAT(summary.numbers, ElementsAre(3, 5, 5, 8, 9));
    EXPECT_EQ(std::pair(summary.first_order, summary.latest_order), std::pair(early.date(), late.date()));
    QStringList pieces;
    // 5 is asked for once, though summary.numbers holds it twice, because one call returns the
    // lines of both orders with that number.
    for (const int zlecenie : {3, 5, 8, 9})
        pieces << names(history_lines(ws.db, 7, zlecenie));
    EXPECT_EQ(pieces, names(whole));
    EXPECT_TRUE(history_summary(ws.db, 0).numbers.empty()) << "orders without a client are nobody's";
}

TEST_F(Clients, PlannedVisitsReachThreeDaysBackButKeepEveryCancellation)
{
    add(Prac{.kod = 3, .nazwa = u"OLA"_s});
    // The limit is inclusive: three days back, 11 March, is listed and 10 March is not.
    for (const int days_ago : {4, 3})
        add(Schedul{
            .data = today.addDays(-days_ago), .godzina = u"09:00"_s, .klient = 7, .opis = u"henna"_s, .pracownik = 3});
    add(Schedul{.data = {2023, 1, 5},
                .godzina = u"12:00"_s,
                .klient = 7,
                .pracownik = 3,
                .time_sks = Moment({2023, 1, 5}, {13, 0}),
                .user_sks = u"EWA"_s,
                .typ_sks = cancellation::no_show});

    EXPECT_EQ(planned_visits(ws, 7, Canceller::named),
              u"SKASOWANO - EWA dnia:2023.01.05 13:00:00 - nie przyszedł - 2023.01.05 12:00 (3 OLA )  \n"
              "2024.03.11 09:00 (3 OLA )  henna"_s);
}

TEST_F(Clients, AGiftIsListedButNotOwed)
{
    // This invoice is settled by 60 paid plus 40 in doplata, so it is not listed. The next has 300
    // - 100 - 200 = 0 left but is listed for its gratis amount. Only the third is owed: 80 - 30 =
    // 50.
    add(Faktury{.nabywca = 7, .wartosc = 100, .zaplacono = 60, .doplata = 40});
    add(Faktury{.data = {2013, 1, 2}, .nabywca = 7, .wartosc = 300, .gratis = 100, .zaplacono = 200, .zlecenie = -1});
    add(Faktury{.faktura = 12,
                .rok = 13,
                .opis = u"HRB"_s,
                .rodzaj = u"FV"_s,
                .data = {2013, 5, 6},
                .nabywca = 7,
                .wartosc = 80,
                .zaplacono = 30,
                .zlecenie = 77});

    const Debt debt = client_debt(ws.db, 7);
    EXPECT_EQ(debt.total, 50);
    EXPECT_THAT(
        debt.dlg,
        ElementsAre(
            testing::Field(&DebtLine::podstawa,
                           u"zakup serii - 2013.01.02 - na kwotę: 300,00zł, wpłacono: 200,00zł, gratis: 100,00zł"_s),
            testing::Field(&DebtLine::podstawa, u"F-ra VAT: 12/13/HRB z dnia: 2013.05.06, zlec.nr: 77"_s)));
}

TEST_F(Clients, OnlyAnAdministratorSeesPrepaymentsFromBeforeLastYear)
{
    const Moment last_new_year(QDate(2023, 1, 1));
    add(Zaliczki{.time_rej = last_new_year, .klient = 7, .kod = voucher_code, .kwota = 100, .kwota_roz = 30});
    // One second before the limit, so its 50 counts for an administrator only: 70 + 50 = 120
    // against 70.
    add(Zaliczki{.time_rej = last_new_year.plus_seconds(-1), .klient = 7, .kod = voucher_code, .kwota = 50});
    add(Zaliczki{.time_rej = last_new_year, .klient = 7, .kod = u"MAS"_s, .ilosc = 5, .kwota = 250, .rozliczono = 2});

    EXPECT_EQ(pok_zal(ws, 7).glob_bony, 120);
    set_letters(u"D"_s);
    EXPECT_EQ(pok_zal(ws, 7).glob_bony, 70);
    // Five were bought for 250 and two are used, which leaves 3 × 50 = 150.
    EXPECT_EQ(pok_zal(ws, 7).glob_serie, 150);
}

} // namespace
} // namespace hrb
