/*
 * Covers the client analyses: ranking, visit structure, turnover by receptionist, mailing
 * campaigns and the phone export. The fixture registers two employees, two services and three
 * clients, and order() adds paid orders in March 2024 from which the analyses compute. Most tests
 * call a computation directly and check its figures; the window tests drive the dialogs by script
 * and check what they print, copy and write to file. Client codes 1 to 3 and the order numbers
 * follow from the sequence of the calls, so expected values depend on it.
 */
#include "clients/campaigns.h"
#include "clients/client.h"
#include "clients/ranking.h"
#include "clients/ui/analysis_window.h"
#include "clients/ui/campaign_windows.h"
#include "clients/visit_analyses.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/programs.h"
#include "support/salon.h"

#include <QApplication>
#include <QClipboard>

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Analyses : public SalonTest {
protected:
    Analyses()
    {
        add(Prac{.kod = 1, .nazwa = u"OLA"_s, .imie = u"Aleksandra"_s, .nazwisko = u"Sęk"_s});
        add(Prac{.kod = 2, .nazwa = u"MAGDA"_s, .imie = u"Magdalena"_s, .nazwisko = u"Żuk"_s});
        add(Uslugi{.kod = haircut, .nazwa = u"Strzyżenie"_s, .oznaczenie = u"FRYZ"_s});
        add(Uslugi{.kod = henna, .nazwa = u"Henna"_s, .oznaczenie = u"KOSM"_s});
        // The first two clients share one number, written with and without the country prefix, and
        // the third has only eight digits. The campaign test relies on both.
        for (const auto& [name, phone] :
             {std::pair{u"Łącka"_s, u"+48 601 234 567"_s}, {u"Kot"_s, u"601234567"_s}, {u"Bąk"_s, u"12345678"_s}})
            register_client(ws, {.imie = u"Ewa"_s, .nazwisko = name, .komorka = phone});
    }

    Zlecenia order(int klient, int day, std::vector<ZlcOper> lines, const QString& status = order_status::paid)
    {
        // The order is stamped in the last second of its day, so one from the 29th checks that the
        // period includes its whole final day.
        Zlecenia head = add(Zlecenia{.time_rej = Moment({2024, 3, day}, {23, 59, 59}),
                                     .status = status,
                                     .zlecenie = ++orders,
                                     .klient = klient,
                                     .wartosc = 1});
        // Each line has its place in the order, as the order desk numbers them.
        for (int pozycja = 0; ZlcOper & line : lines) {
            line.time_rej = head.time_rej;
            line.zlecenie = head.zlecenie;
            line.pozycja = ++pozycja;
            add(line);
        }
        return head;
    }

    // The default price of 122 is 100 net at 22 percent, which keeps the expected sums easy to
    // follow.
    static ZlcOper service(const QString& kod, int pracownik, Decimal price = 122)
    {
        return {.pracownik = pracownik, .kod = kod, .cenab = price};
    }

    const QString haircut = u"S1"_s;
    const QString henna = u"H1"_s;
    const Period march{{2024, 3, 1}, {2024, 3, 29}};
    int orders = 0;
    Driver driver;
};

TEST_F(Analyses, TheRankingCountsPaidAndDeletedOrdersWithItsOwnRounding)
{
    const Zlecenia first = order(1, 29, {service(haircut, 1, 33.33_d), service(henna, 1)});
    add(ZlcPart{.time_rej = first.time_rej,
                .zlecenie = 1,
                .pracownik = 2,
                .cenab = 61,
                .cenaz = 30,
                .ilosc1 = 2,
                .stat_tm = item_kind::goods});
    add(ZlcPart{.time_rej = first.time_rej,
                .zlecenie = 1,
                .pracownik = 1,
                .cenaz = 40,
                .ilosc1 = 0.25_d,
                .stat_tm = item_kind::other});
    order(1, 2, {service(henna, 1)}, order_status::deleted);
    order(2, 3, {service(haircut, 2)});
    // This order lies a day past the period and the next is still at the cash desk, so neither
    // counts.
    order(2, 30, {service(haircut, 2)});
    order(3, 4, {service(haircut, 2)}, order_status::at_cash_desk);

    const Ranking ranking = rank_kli2(ws.db, {.period = march});
    const std::vector<RobRank> totals = client_totals(ranking);
    ASSERT_EQ(totals.size(), 2U);
    // The ranking first rounds 33.33 to 33.30, which is 27.30 net. The two henna lines and the
    // goods, 2 * 61 gross, add 100 each; the part of kind other adds nothing to turnover.
    EXPECT_EQ(totals[0].obrot, 327.30_d); // 33.30 / 1.22 and three times 100
    // The other ranked client has 100, so the share is 327.30 / 427.30.
    EXPECT_EQ(totals[0].udzial, 76.59724_d);
    // The deleted order counts as a visit and is also counted on its own in wizyty_s.
    EXPECT_EQ(std::pair(totals[0].wizyty, totals[0].wizyty_s), std::pair(2, 1));
    // Goods of 100 net less the purchase cost 2 * 30.
    EXPECT_EQ(NetAmounts(totals[0]).goods_margin, 40);
    EXPECT_EQ(best_clients(ranking, 1).size(), 1U);

    const Breakdown breakdown = breakdown_of(ranking, 1);
    EXPECT_THAT(breakdown.employees, ElementsAre(u"OLA"_s, u"MAGDA"_s));
    ASSERT_EQ(breakdown.lines.size(), 4U);
    EXPECT_EQ(breakdown.lines[1].cells[0].visits, 1) << "the first order's visit stands on its first line only";
    // The part of kind other is shown at cost, 0.25 * 40 = 10.
    EXPECT_EQ(breakdown.lines[2].cells[0].net, 10);
    EXPECT_EQ(breakdown.lines[3].cells[1].gross, 122);

    const std::vector<RobRank> of_ola = client_totals(rank_kli2(ws.db, {.period = march, .pracownik = 1}));
    // Limited to one employee, the goods entered under the other drop out: 327.30 - 100. The
    // second client stays in the list with no visits.
    EXPECT_EQ(of_ola.at(0).obrot, 227.30_d);
    EXPECT_EQ(of_ola.at(1).wizyty, 0);
}

TEST_F(Analyses, ClientsFallIntoClassesByTheirMeanInterval)
{
    for (const int day : {1, 15, 29})
        order(1, day, {service(haircut, 1), service(henna, 1)});
    order(2, 5, {service(haircut, 1), service(henna, 2)});
    order(2, 6, {service(haircut, 1)}, order_status::deleted);

    const StruKl2 ola = stru_kli(ws.db, march, {14, 30, 60, 120}).at(0);
    EXPECT_EQ(ola.opis, u"Aleksandra Sęk"_s);
    // Three visits 14 days apart fall in the first class, whose limit is 14. The other client has
    // one visit, hence no interval, and lands in the fifth; the deleted order does not make a
    // second.
    EXPECT_EQ(std::pair(ola.okres_1, ola.okres_5), std::pair(3, 1));
    // Two employees served that single visit, so each gets half of it, and the total is 3 + 0.5.
    EXPECT_EQ(ola.okresr_5, 0.5_d);
    EXPECT_EQ(ola.wizyty, 3.5_d);
    EXPECT_EQ(over_all_classes(ola, &StruKl2::okres_1), 4);
    EXPECT_EQ(over_all_classes(ola, &StruKl2::kli_1), 2);
}

TEST_F(Analyses, TurnoverGoesToWhoeverMadeTheOrdersFirstBooking)
{
    // Order 5 was booked first by employee 2, so the later booking by employee 1 earns nothing.
    // The booking with order 0 must not be matched to the invoice with order 0.
    for (const auto& [zlecenie, receptionist] : {std::pair{0, 1}, {5, 2}, {5, 1}, {6, 2}})
        add(Schedul{.zlecenie = zlecenie, .prac_rej = receptionist});
    for (const int zlecenie : {5, 6, 7, 0, -2})
        add(Faktury{.time_rej = ws.clock.now(), .nabywca = 1, .netto_usl = 100, .netto_tow = 10, .zlecenie = zlecenie});

    const auto lines = turnover_by_receptionist(ws.db, march);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].prac_nazwa, u"MAGDA"_s);
    // Only the invoices of orders 5 and 6 count, 110 each. They belong to two orders but one
    // buyer, hence 110 per order and 220 per client.
    EXPECT_EQ(std::pair(lines[0].per_order(), lines[0].per_client()), std::pair(110_d, 220_d));
}

TEST_F(Analyses, TheWindowPrintsShowsAndExportsWhatItComputed)
{
    for (const int klient : {1, 2, 3})
        order(klient, 1, {service(haircut, 1, 100 * klient)});
    add(Schedul{.zlecenie = 3, .prac_rej = 2});
    add(Faktury{.time_rej = ws.clock.now(), .nabywca = 3, .netto_usl = 300, .zlecenie = 3});
    const PrintSpy printed(ws);
    // A plain file now stands where the second export wants a folder, which makes that export
    // fail.
    replace_file(home.filePath(u"plik"_s), "");

    driver.expect_dialog("rank_kli", [&](Window window) {
        window.fill("pole_ile", "2");
        window.click("Przelicz");
        window.click("Wydrukuj");
        EXPECT_THAT(printed.text().toStdString(),
                    testing::AllOf(HasSubstr("1 | 3 | Ewa Bąk"), Not(HasSubstr("Łącka"))));

        // The script for the inner dialog has to be in place before the click that opens it.
        driver.expect_dialog("rank_kli_sum", [](Window breakdown) {
            for (int step = 0; step < 3; ++step)
                breakdown.click(">");
            EXPECT_EQ(breakdown.grid("grid").cell("FRYZ", "OLA-Obr.brt."), u"300,00"_s);
        });
        window.click("Pokaż zestawienie");
        window.choose("opt_format", "DBF");
        window.click("Wyślij do pliku");
        window.fill("pole_folder", home.filePath(u"plik/raporty"_s));
        window.click("Wyślij do pliku");
        EXPECT_EQ(driver.last_title(), u"Nie udało się!"_s);

        // Changing the employee makes the computed ranking outdated, so it can no longer be
        // printed.
        window.fill("pole_prac", "1");
        EXPECT_FALSE(window.is_enabled("Wydrukuj"));

        window.click("bt_struktura");
        // Each of the three clients came once, so all fall in the last class.
        EXPECT_THAT(printed.text().toStdString(), HasSubstr("1 Aleksandra Sęk | 0 | 0 | 0 | 0 | 3 | 3"));
        EXPECT_FALSE(window.is_enabled("bt_obrot_drukuj"));
        window.click("Pokaż");
        // Printing the turnover is possible only after it has been shown.
        window.click("bt_obrot_drukuj");
        EXPECT_THAT(printed.text().toStdString(), HasSubstr("2 | MAGDA | 300,00"));
    });
    rank_kli(nullptr, ws, all_clients);
    EXPECT_THAT(printed.names(), ElementsAre(u"rank_kli"_s, u"kli_stru"_s, u"obr_dor"_s));
    // The file starts with the client whom the printed top two leaves out.
    EXPECT_EQ(python(u"import dbfread; print([r['KLI_OPS'] + r['TYP_REK'] for r in dbfread.DBF(sys.argv[1])][:2])"_s,
                     {home.on_drive_c(u"raporty/A_999999.dbf"_s)}),
              u"['Ewa ŁąckaK', 'Ewa ŁąckaU']"_s);
}

TEST_F(Analyses, ACampaignListsEachClientAndEachCompleteNumberOnce)
{
    order(1, 2, {service(haircut, 1), service(henna, 1)});
    order(1, 9, {service(henna, 1)});
    order(2, 3, {service(henna, 1)});
    CampaignRequest request{
        .period = march, .registered_since = today, .recent_since = today, .services = all_services(ws.db)};

    const Campaign campaign = build_campaign(ws.db, request);
    ASSERT_EQ(campaign.clients.size(), 3U);
    // Two orders of one client become one entry that lists both dates.
    EXPECT_EQ(campaign.clients[0].uwagi, u"2024.03.02 2024.03.09"_s);
    // The third client has no order and is listed only for having registered recently.
    EXPECT_EQ(campaign.clients[2].uwagi, u"Klient zarejestrowany po dniu: 2024.03.14"_s);
    EXPECT_EQ(campaign.services[1].ilosc, 1);
    // Clients 1 and 2 share this number once the prefix is stripped, and the eight-digit one is
    // left out as incomplete.
    EXPECT_THAT(campaign.phones, ElementsAre(u"601234567"_s));

    // Everyone registered today, so a limit of tomorrow excludes even clients with orders, and
    // without recent_since nobody is added for registration alone.
    request.registered_since = today.addDays(1);
    request.recent_since.reset();
    EXPECT_TRUE(build_campaign(ws.db, request).clients.empty());
}

TEST_F(Analyses, AnUntickedBoxDropsClientsFromTheListTheClipboardAndTheFile)
{
    const Klienci agreed =
        register_client(ws, {.nazwisko = u"Żak"_s, .komorka = u"500 100 200"_s, .zgoda_2 = flag::yes});
    order(1, 2, {service(haircut, 1)});
    order(agreed.kod, 2, {service(haircut, 1)});

    driver.expect_dialog("kli_grup", [](Window window) {
        // The first client gave no answer about marketing, so this box decides whether she is
        // included.
        window.check("marketing/nie wiem", false);
        window.click("zapisz");
        window.check("marketing/nie wiem");
        window.click("odśwież listę");
        EXPECT_EQ(window.text("lab_stat"), u"Klientów: 2, Telefonów: 2"_s);
        // No refresh follows, so the copy has to go by the box as it stands now. The file was
        // written while the box was clear, hence its single name.
        window.check("marketing/nie wiem", false);
        window.click("Zapisz do schowka");
    });
    kli_grup(nullptr, ws);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"500100200\r\n"_s);
    EXPECT_EQ(python(u"import xlrd; print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).col_values(3))"_s,
                     {home.on_drive_c(u"raporty/lista_klientow.xls"_s)}),
              u"['nazwisko', 'Żak']"_s);
}

TEST_F(Analyses, ThePhoneExportRenewsStaleSearchKeysFirst)
{
    // The stored keys disagree with the visible numbers: the telephone has none, and the mobile
    // key belongs to no number.
    const Klienci stale = add(Klienci{.kod = 9, .telefon = u"(58) 620-11-22"_s, .komorka_0 = u"1"_s});
    export_client_phones(nullptr, ws);
    EXPECT_EQ(std::pair(reread(stale).telefon_0, reread(stale).komorka_0), std::pair(u"586201122"_s, QString()));
    EXPECT_TRUE(QFileInfo::exists(home.on_drive_c(u"temp_zq/klienci.xls"_s)));
}

} // namespace
} // namespace hrb
