// The data folder lets the open windows down: a write refused at each step of a payment, a full disk, a folder made
// read-only, a folder that vanishes, a damaged container; and the shared folder vanishes too. Each time the
// receptionist is told in Polish, nothing is half-written, and what she typed waits on the screen for the next try.

#include "books.h"
#include "cashdocs/vouchers.h"
#include "data/container.h"
#include "data/exclusive_use.h"
#include "orders/closing.h"
#include "orders/order.h"
#include "shell/ui/order_list.h"
#include "shell/ui/program.h"
#include "support/damage.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTest>

#include <unistd.h>

namespace hrb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int client = 7;
const QString client_name = u"Nowak Ewa"_s;
constexpr std::array waiting_prices{80, 90, 100, 110};
constexpr int open_price = 150;
constexpr qint64 voucher_number = 2412'000'001;

/// Ola at the reception, four orders of Ewa Nowak waiting at the cash desk and one still open in the salon. With a
/// shared folder, the clients come from there, and so does Ewa's gift voucher of 500 zł.
void prepare_salon(const QString& folder, const QString& shared_folder = {})
{
    make_data_folder(folder);
    Workstation ws(folder);
    ws.db.open(container_file(folder));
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

/// The files of a folder, its subfolders left empty.
void copy_files(const QString& from, const QString& to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString copy = to + u'/' + entry.fileName();
        ASSERT_TRUE(entry.isDir() ? QDir().mkpath(copy) : QFile::copy(entry.filePath(), copy)) << copy.toStdString();
    }
}

class StorageFaults : public testing::Test {
public:
    StorageFaults() : StorageFaults(false) {}

    ~StorageFaults() override
    {
        program.QUIT_FUN();
        QDir::setCurrent(real_current_folder);
    }

protected:
    explicit StorageFaults(bool with_shared_folder)
    {
        prepare_salon(data_folder, with_shared_folder ? shared_folder : QString());
        StartFolder(home.path()).set_sys_dir(u"dane"_s);
    }

    void SetUp() override
    {
        ASSERT_TRUE(program.start());
        printed = std::make_unique<PrintSpy>(ws());
    }

    Workstation& ws() { return program.ws(); }
    Database& db() { return ws().db; }

    void choose(const QString& prompt)
    {
        for (QAction* action : driver.window("menu_strip").widget()->findChildren<QAction*>())
            if (action->text().remove(u'&') == prompt)
                return action->trigger();
        FAIL() << "no menu item " << prompt.toStdString();
    }

    void sign_in()
    {
        driver.expect_dialog("get_user", [](Window dialog) {
            dialog.fill("pole_ident", "ola");
            dialog.fill("pole_haslo", u"łąka");
            dialog.press(Qt::Key_Return);
        });
    }

    /// "Bieżące płatności" in a freshly opened cash desk.
    Window open_payments()
    {
        sign_in();
        choose(u"2 - START - KASA"_s);
        const Window kasa = driver.window("kasa");
        kasa.select_tab(u"Bieżące płatności");
        Window payments = kasa.part("platnosci");
        payments.fire_timers(1s);
        return payments;
    }

    /// The closing form of the order that is still open, from the salon's order desk.
    void close_the_open_order()
    {
        sign_in();
        choose(u"1 - START - SALON"_s);
        const Window salon = driver.window("salon");
        salon.select_tab(u"Obsługa zleceń");
        salon.fire_timers(1s);
        auto* list = salon.find<OrderList>("Grid1");
        const QList<QTreeWidgetItem*> found = list->findItems(client_name, Qt::MatchStartsWith, 1);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        salon.part("obsluga_zlecen").click("Zamknij");
    }

    /// The first waiting order, 50 zł of it by card and the rest in cash.
    static void type_payment(const Window& payments)
    {
        payments.grid("Grid1").click(0);
        payments.click("opc_karta");
        payments.fill("kwota_karta", "50");
    }

    /// What `type_payment` typed for an order of `wartosc` is still there, even after the next tick of the page's
    /// timer.
    static void expect_typed_payment(const Window& payments, int wartosc = waiting_prices[0])
    {
        payments.fire_timers(1s);
        EXPECT_EQ(payments.grid("Grid1").current_index(), 0);
        EXPECT_TRUE(payments.is_checked("opc_karta"));
        EXPECT_EQ(payments.text("kwota_karta"), u"50,00"_s);
        EXPECT_EQ(payments.text("kwota_gotowka"), amount_text(wartosc - 50));
    }

    /// `then` meets what follows the question whether all is right.
    void pay(const Window& payments, const Driver::Script& then = {})
    {
        driver.answer(Answer::yes);
        if (then)
            driver.expect_dialog(u"a question", then);
        payments.click("bt_zaplata");
    }

    /// The message of the failure, after the question that led to it.
    QString failure_message()
    {
        const QStringList messages = driver.take_messages();
        return messages.size() < 2 ? QString() : messages.last();
    }

    [[nodiscard]] int receipts() { return static_cast<int>(db().count<Faktury>({})); }

    void make_read_only()
    {
        if (geteuid() == 0) {
            // Root writes whatever the file modes say, so SQLite's own switch stands in for them.
            db().execute(Sql::trusted("PRAGMA query_only = 1"));
            return;
        }
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QFile::setPermissions(container_file(data_folder), readable);
        QFile::setPermissions(data_folder, readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }

    void make_writable()
    {
        if (geteuid() == 0) {
            db().execute(Sql::trusted("PRAGMA query_only = 0"));
            return;
        }
        const auto writable = QFile::ReadOwner | QFile::WriteOwner;
        QFile::setPermissions(data_folder, writable | QFile::ExeOwner);
        QFile::setPermissions(container_file(data_folder), writable);
    }

    const QString real_current_folder = QDir::currentPath();
    TemporaryHome home;
    const QString data_folder = home.filePath(u"dane"_s);
    const QString shared_folder = home.filePath(u"wspólne"_s);
    Driver driver;
    bool has_quit = false;
    std::unique_ptr<PrintSpy> printed; // so that the receipts print nowhere
    // As in the program, the end also ends the waits of open dialogs.
    Program program{home.path() + u'/', [this] {
                        has_quit = true;
                        while (QWidget* dialog = QApplication::activeModalWidget())
                            dialog->hide();
                    }};
};

TEST_F(StorageFaults, EachWriteOfAPaymentAtTheCashDeskMayFailAndTheNextTrySucceeds)
{
    const Window payments = open_payments();
    ASSERT_EQ(payments.grid("Grid1").count(), std::ssize(waiting_prices));
    type_payment(payments);

    const QString before = dump_of(db());
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        const FailingWrite disk(db(), failing);
        pay(payments);
        if (disk.was_let_through())
            break;
        const QString message = failure_message();
        EXPECT_THAT(message.toStdString(), HasSubstr("Brak miejsca na dysku."));
        EXPECT_THAT(message.toStdString(), HasSubstr("Niczego nie zapisano."));
        ASSERT_EQ(dump_of(db()), before);
        expect_typed_payment(payments);
    }

    EXPECT_EQ(receipts(), 1);
    EXPECT_EQ(payments.grid("Grid1").count(), std::ssize(waiting_prices) - 1);
    EXPECT_EQ(db().sum(&OperKas::kwota, {"WHERE karta = 'T'"}), 50);
    EXPECT_THAT(check_books(db()), IsEmpty());
}

TEST_F(StorageFaults, EachWriteOfAClosingWithCashMayFailAndTheNextTrySucceeds)
{
    const QString advice = u"Odżywka co tydzień"_s;
    driver.expect_dialog("kon_obsl", [&](Window form) {
        form.fill("pole_rabat", "10");
        form.type("pole_zalecenia", advice);
        const QString before = dump_of(db());
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(failing);
            const FailingWrite disk(db(), failing);
            driver.answer(Answer::yes);
            form.click("bt_gotowka");
            if (disk.was_let_through())
                break;
            EXPECT_THAT(failure_message().toStdString(), HasSubstr("Niczego nie zapisano."));
            ASSERT_EQ(dump_of(db()), before);
            ASSERT_TRUE(form.is_open());
            EXPECT_EQ(form.text("pole_wartosc"), u"135,00"_s);
            EXPECT_EQ(form.text("pole_zalecenia"), advice);
        }
        EXPECT_FALSE(form.is_open());
    });
    close_the_open_order();

    const Zlecenia order = db().find(&Zlecenia::zlecenie, static_cast<int>(waiting_prices.size()) + 1).value();
    EXPECT_EQ(std::tuple(order.status, order.wartosc, order.zalecenia), std::tuple(order_status::paid, 135_d, advice));
    EXPECT_EQ(receipts(), 1);
    EXPECT_THAT(check_books(db()), IsEmpty());
}

// Here SQLite itself finds the disk full, in the middle of the transaction.
TEST_F(StorageFaults, AClosingThatFillsTheDiskWritesNothingAndKeepsTheLongAdvice)
{
    const QString advice = u"Odżywka co tydzień, wcierka po każdym myciu. "_s.repeated(100).trimmed();
    driver.expect_dialog("kon_obsl", [&](Window form) {
        QApplication::clipboard()->setText(advice);
        form.press("pole_zalecenia", Qt::ControlModifier | Qt::Key_V);
        const QString before = dump_of(db());
        const qint64 pages = db().number(Sql::trusted("PRAGMA page_count"));
        db().execute(Sql::trusted("PRAGMA max_page_count = " + std::to_string(pages)));
        driver.answer(Answer::yes);
        form.click("bt_gotowka");
        EXPECT_THAT(failure_message().toStdString(), HasSubstr("Brak miejsca na dysku z bazą danych"));
        EXPECT_EQ(dump_of(db()), before);
        ASSERT_TRUE(form.is_open());
        EXPECT_EQ(form.text("pole_zalecenia"), advice);

        db().execute(Sql::trusted("PRAGMA max_page_count = 1000000"));
        driver.answer(Answer::yes);
        form.click("bt_gotowka");
        EXPECT_FALSE(form.is_open());
    });
    close_the_open_order();
    EXPECT_EQ(db().find(&Zlecenia::zlecenie, static_cast<int>(waiting_prices.size()) + 1).value().zalecenia, advice);
    EXPECT_THAT(check_books(db()), IsEmpty());
}

TEST_F(StorageFaults, ADiskThatFailsOrAFolderOutOfReachLosesNothingAndTheDeskWorksOnOnceMended)
{
    struct Fault {
        const char* name;
        std::function<void()> spoil, mend;
        const char* says;
        bool asks_to_retry = false; ///< the folder is mended while the question waits
    };
    std::unique_ptr<FailingWrite> full_disk;
    const QString gone = data_folder + u"-gone"_s;
    const Fault faults[] = {
        {"full disk", [&] { full_disk = std::make_unique<FailingWrite>(db(), FailingWrite::every); },
         [&] { full_disk.reset(); }, "Brak miejsca na dysku."},
        {"read-only folder", [this] { make_read_only(); }, [this] { make_writable(); }, "tylko do odczytu", true},
        {"vanished folder", [&] { ASSERT_TRUE(QDir().rename(data_folder, gone)); },
         [&] { ASSERT_TRUE(QDir().rename(gone, data_folder)); }, "zniknął", true},
        // As when a share comes back under another mount: the file at the path is not the one that was opened.
        {"folder put back from a copy", [&] { ASSERT_TRUE(QDir().rename(data_folder, gone)); },
         [&] { copy_files(gone, data_folder); }, "zniknął", true},
    };
    const Window payments = open_payments();
    int paid = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const Driver::Script mend_while_asked = [&](Window box) {
            QAbstractButton* retry = static_cast<QMessageBox*>(box.widget())->button(QMessageBox::Retry);
            ASSERT_TRUE(retry) << "no retry in: " << driver.last_message().toStdString();
            box.screenshot(QString::fromUtf8(fault.name));
            fault.mend();
            retry->click();
        };
        type_payment(payments);
        const QString before = dump_of(db());
        fault.spoil();
        pay(payments, fault.asks_to_retry ? mend_while_asked : Driver::Script());
        const QStringList messages = driver.take_messages();
        ASSERT_GE(messages.size(), 2);
        EXPECT_THAT(messages[1].toStdString(), HasSubstr(fault.says));
        EXPECT_THAT(messages[1].toStdString(), HasSubstr("Niczego nie zapisano."));
        if (!fault.asks_to_retry)
            fault.mend();
        EXPECT_EQ(dump_of(db()), before);
        expect_typed_payment(payments, waiting_prices.at(paid));

        pay(payments);
        EXPECT_EQ(driver.take_messages().size(), 1);
        EXPECT_EQ(receipts(), ++paid);
        Workstation other(data_folder);
        EXPECT_FALSE(ExclusiveUse(other)) << "the open cash desk no longer keeps others from exclusive use";
    }
    EXPECT_THAT(check_books(db()), IsEmpty());
}

TEST_F(StorageFaults, AVanishedFolderIsNamedWhenTheNextModuleOpens)
{
    open_payments();
    const QString gone = data_folder + u"-gone"_s;
    ASSERT_TRUE(QDir().rename(data_folder, gone));
    choose(u"1 - START - SALON"_s);
    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr("Folder danych jest niedostępny"));
    EXPECT_FALSE(driver.is_open("salon"));

    ASSERT_TRUE(QDir().rename(gone, data_folder));
    sign_in();
    choose(u"1 - START - SALON"_s);
    EXPECT_TRUE(driver.is_open("salon"));
}

TEST_F(StorageFaults, ADamagedContainerIsRepairedAndThenTheProgramEndsWithNothingLost)
{
    const Window payments = open_payments();
    type_payment(payments);
    pay(payments);
    ASSERT_EQ(receipts(), 1);

    type_payment(payments);
    ruin_page(db(), u"faktury1"_s, 0);
    driver.answer(Answer::yes);
    driver.answer(Answer::yes); // to the offer of a repair
    payments.click("bt_zaplata");
    EXPECT_THAT(driver.messages().join(u'\n').toStdString(), HasSubstr("uszkodzenie jednej z tabel"));
    EXPECT_EQ(driver.last_title(), u"Zamykanie po awarii..."_s);
    EXPECT_TRUE(has_quit);
    program.QUIT_FUN();
    EXPECT_FALSE(payments.is_open());

    Database reopened;
    reopened.open(container_file(data_folder));
    EXPECT_EQ(reopened.count<Faktury>({}), 1);
    EXPECT_THAT(check_books(reopened), IsEmpty());
    EXPECT_EQ(
        reopened.number(Sql::trusted("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")), 0);
}

/// The shared folder, from which the clients and their vouchers come, lets the cash desk down while the data folder
/// stays. A payment by voucher writes to both.
class SharedFolderFaults : public StorageFaults {
public:
    SharedFolderFaults() : StorageFaults(true) {}

protected:
    /// 50 zł of the first waiting order from Ewa's voucher, and the rest in cash.
    static void type_voucher_payment(const Window& payments)
    {
        payments.grid("Grid1").click(0);
        payments.click("opc_bon");
        payments.fill("pole_bon", QString::number(voucher_number));
        payments.fill("kwota_bon", "50");
    }

    /// What `type_voucher_payment` typed for an order of `wartosc` is still there after the page's next tick.
    static void expect_typed_voucher_payment(const Window& payments, int wartosc)
    {
        payments.fire_timers(1s);
        EXPECT_EQ(payments.grid("Grid1").current_index(), 0);
        EXPECT_TRUE(payments.is_checked("opc_bon"));
        EXPECT_EQ(payments.text("pole_bon"), QString::number(voucher_number));
        EXPECT_EQ(payments.text("kwota_bon"), u"50,00"_s);
        EXPECT_EQ(payments.text("kwota_gotowka"), amount_text(wartosc - 50));
    }

    /// For the box that offers "Ponów": `mend` puts the folder back while it waits, and then it is retried.
    Driver::Script retry_after(std::function<void()> mend)
    {
        return [this, mend = std::move(mend)](const Window& box) {
            auto* message_box = qobject_cast<QMessageBox*>(box.widget());
            QAbstractButton* retry = message_box ? message_box->button(QMessageBox::Retry) : nullptr;
            ASSERT_TRUE(retry) << "no retry in: " << driver.last_message().toStdString();
            box.screenshot("shared folder gone");
            mend();
            retry->click();
        };
    }

    void put_back() { ASSERT_TRUE(QDir().rename(gone, shared_folder)); }

    const QString gone = shared_folder + u"-gone"_s;
};

TEST_F(SharedFolderFaults, AVanishedSharedFolderLosesNothingAndTheDeskPaysOnOnceItIsBack)
{
    struct Return {
        const char* name;
        std::function<void()> put_back;
    };
    const Return returns[] = {
        {"renamed back", [this] { put_back(); }},
        // As when the share is mounted anew: the file at the path is not the one that was opened.
        {"put back from a copy", [&] { copy_files(gone, shared_folder); }},
    };
    const Window payments = open_payments();
    int paid = 0;
    for (const Return& way : returns) {
        SCOPED_TRACE(way.name);
        type_voucher_payment(payments);
        const QString before = dump_of(db());
        ASSERT_TRUE(QDir().rename(shared_folder, gone));
        pay(payments, retry_after(way.put_back));
        const QStringList messages = driver.take_messages();
        ASSERT_GE(messages.size(), 2);
        EXPECT_THAT(messages[1].toStdString(), HasSubstr(container_file(shared_folder).toStdString()));
        EXPECT_THAT(messages[1].toStdString(), HasSubstr("Niczego nie zapisano."));
        EXPECT_EQ(dump_of(db()), before);
        expect_typed_voucher_payment(payments, waiting_prices.at(paid));

        pay(payments);
        EXPECT_EQ(driver.take_messages().size(), 1);
        EXPECT_EQ(receipts(), ++paid);
        Workstation keeper(shared_folder);
        EXPECT_FALSE(ExclusiveUse(keeper)) << "the open cash desk no longer keeps others out of the shared folder";
    }
    EXPECT_EQ(db().sum(&ZalTran::kwota, {"WHERE kwota < 0"}), -50 * paid);
    EXPECT_THAT(check_books(db()), IsEmpty());
}

// Before the payment's first write to the shared folder, SQLite finds its file gone and nothing is written. After
// that write, the payment commits to the file that it holds open, which comes back with the folder.
TEST_F(SharedFolderFaults, TheSharedFolderMayVanishAtEachStepOfAPaymentByVoucherAndEachFolderHoldsAllOrNothing)
{
    const Window payments = open_payments();
    type_voucher_payment(payments);
    const QString before = dump_of(db());
    driver.otherwise(retry_after([this] { put_back(); }));
    int refused = 0;
    for (int step = 1; receipts() == 0; ++step) {
        SCOPED_TRACE(step);
        const FailingWrite vanishing(db(), step, [&] { ASSERT_TRUE(QDir().rename(shared_folder, gone)); });
        pay(payments);
        ASSERT_FALSE(vanishing.was_let_through()) << "the payment never needed the shared folder";
        if (QFileInfo::exists(gone)) {
            // It went after the payment's first write there.
            put_back();
            continue;
        }
        ++refused;
        const QStringList messages = driver.take_messages();
        ASSERT_EQ(messages.size(), 3);
        EXPECT_THAT(messages[1].toStdString(), HasSubstr("zniknął: " + container_file(shared_folder).toStdString()));
        EXPECT_THAT(messages[1].toStdString(), HasSubstr("Niczego nie zapisano."));
        ASSERT_EQ(dump_of(db()), before);
        expect_typed_voucher_payment(payments, waiting_prices[0]);
    }
    EXPECT_GT(refused, 0);
    EXPECT_THAT(check_books(db()), IsEmpty());

    // Another workstation finds the whole payment in the shared folder too.
    Database shared;
    shared.open(container_file(shared_folder));
    EXPECT_EQ(shared.sum(&ZalTran::kwota, {"WHERE kwota < 0"}), -50);
    EXPECT_EQ(shared.number(Sql::trusted("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")),
              0);
}

TEST_F(SharedFolderFaults, AModuleOpenedWhileTheSharedFolderIsAwayWaitsForItAndOpensOnceItIsBack)
{
    open_payments();
    ASSERT_TRUE(QDir().rename(shared_folder, gone));
    sign_in();
    driver.expect_dialog(u"a question", retry_after([this] { put_back(); }));
    choose(u"1 - START - SALON"_s);
    EXPECT_THAT(driver.messages().value(0).toStdString(), HasSubstr(container_file(shared_folder).toStdString()));
    EXPECT_FALSE(driver.is_open("salon"));

    sign_in();
    choose(u"1 - START - SALON"_s);
    EXPECT_TRUE(driver.is_open("salon"));
}

// Both folders on one share that drops: the data folder comes back first, and the desk goes on waiting for the
// shared one instead of opening the data folder alone and losing its connection.
TEST_F(SharedFolderFaults, WhenBothFoldersGoTheDeskWaitsForEachBeforeItOpensThemAgain)
{
    const Window payments = open_payments();
    type_voucher_payment(payments);
    const QString before = dump_of(db());
    const QString data_gone = data_folder + u"-gone"_s;
    ASSERT_TRUE(QDir().rename(shared_folder, gone));
    ASSERT_TRUE(QDir().rename(data_folder, data_gone));
    int boxes = 0;
    driver.otherwise(retry_after([&] {
        if (++boxes == 1)
            ASSERT_TRUE(QDir().rename(data_gone, data_folder));
        else
            put_back();
    }));
    pay(payments);
    EXPECT_EQ(boxes, 2);
    const QString messages = driver.take_messages().join(u'\n');
    EXPECT_THAT(messages.toStdString(), HasSubstr(container_file(data_folder).toStdString()));
    EXPECT_THAT(messages.toStdString(),
                HasSubstr("Nie ma pliku bazy danych: " + container_file(shared_folder).toStdString()));
    EXPECT_THAT(messages.toStdString(), HasSubstr("Baza danych jest znów dostępna"));
    EXPECT_EQ(dump_of(db()), before);
    expect_typed_voucher_payment(payments, waiting_prices[0]);

    pay(payments);
    EXPECT_EQ(receipts(), 1);
    EXPECT_THAT(check_books(db()), IsEmpty());
}

} // namespace
} // namespace hrb
