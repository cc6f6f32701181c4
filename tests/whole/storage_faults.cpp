/*
 * Builds on disk the salon that the fault tests start from, and copies a folder for tests whose
 * files come back as different ones. Orders, closings and the voucher go through the program's own
 * functions, so the books are consistent before a fault strikes. The workstation used here is gone
 * before the program under test starts.
 */
#include "storage_faults.h"

#include "cashdocs/vouchers.h"
#include "orders/closing.h"
#include "orders/order.h"

namespace hrb::faults {

void prepare_salon(const QString& folder, const QString& shared_folder)
{
    make_data_folder(folder);
    Workstation ws(folder);
    ws.db.open(container_file(folder));
    // The shared folder is attached before the client is written, so that her card lands there and
    // not in the data folder.
    if (!shared_folder.isEmpty()) {
        make_data_folder(shared_folder);
        DeskSettings desk;
        desk.std_pth_ktr = shared_folder;
        ws.save(ws.desk, desk);
        ws.attach_second_folder();
    }
    ws.user.set({.has_user = u"OLA"_s, .has_status = u"A"_s});
    ws.db.app_bl(Kody{.kod = u"OLA"_s,
                      .imie = u"Aleksandra"_s,
                      .nazwisko = u"Wiśniewska"_s,
                      .pasword = u"łąka"_s,
                      .acc_mod = u"A,D,K,S"_s,
                      .kasa = 1});
    Klienci card{.kod = client, .imie = u"Ewa"_s, .nazwisko = u"Nowak"_s};
    card.rabat = 10;
    ws.db.app_bl(card);

    std::vector<int> prices(waiting_prices.begin(), waiting_prices.end());
    // Created last, the open order gets number 5, which the tests look up as waiting_prices.size()
    // + 1.
    prices.push_back(open_price);
    for (const int price : prices) {
        const Zlecenia order = create_order(ws, {.pracownik = 2, .klient = client, .kln_opis = client_name});
        ZlcOper line{.pracownik = 2, .nazwa = u"Strzyżenie damskie"_s, .ilosc = 1, .cenab = price};
        line.time_rej = order.time_rej;
        line.zlecenie = order.zlecenie;
        line.pozycja = 1;
        ws.db.app_bl(line);
        revalue_order(ws, order.zlecenie);
        if (price != open_price)
            EXPECT_EQ(close_order(ws, {ws.db.at<Zlecenia>(order.recno).value(), Ending::hand_over, 0, price}).outcome,
                      CloseResult::Outcome::closed);
    }
    if (!shared_folder.isEmpty())
        issue_voucher(ws, {.klient = client, .kwota = 500, .numer_bonu = voucher_number, .kwota_nom = 500});
}

void copy_files(const QString& from, const QString& to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString copy = to + u'/' + entry.fileName();
        // QFile::copy does not overwrite: a file of the same name in `to` fails the assertion,
        // which ends only this function, not the calling test.
        ASSERT_TRUE(entry.isDir() ? QDir().mkpath(copy) : QFile::copy(entry.filePath(), copy)) << copy.toStdString();
    }
}

} // namespace hrb::faults
