// The shared folder, from which the clients and their vouchers come, vanishes while the data folder stays, and both
// vanish at once. A payment by voucher writes to both; each must hold all of it or nothing.

#include "storage_faults.h"

namespace hrb::faults {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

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

// Another program's folder named as the shared one, by mistake or after a copy went wrong: nothing is made, locked or
// written there, by a sign-in, a module or a maintenance option. Moved away as the message says, the files leave a
// folder without a container, which the desk names and waits for.
TEST_F(SharedFolderFaults, AnotherProgramsFolderNamedAsTheSharedOneIsLeftAsItWasAndItsContainerWaitedFor)
{
    const QString other_folder = home.filePath(u"inny program"_s);
    const QString modules[] = {u"1 - START - SALON"_s, u"2 - START - KASA"_s, u"4 - REJESTR OBECNOŚCI"_s};
    const QString options[] = {u"Pliki indeksowe"_s, u"Struktura baz danych"_s, u"Porządkowanie  po awarii"_s};
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        const std::string& what = foreign.what;
        QDir(other_folder).removeRecursively();
        make_folder(other_folder + u"/eksport"_s);
        foreign.lay_in(other_folder);
        replace_file(other_folder + u"/eksport/klienci.csv"_s, "Nowak;Anna;600100200\r\n");
        ws().desk.std_pth_ktr = other_folder;
        const QStringList before = folder_contents(other_folder);

        for (const QString& module : modules) {
            if (module != modules[2])
                sign_in();
            driver.take_messages();
            choose(module);
            const std::string message = driver.last_message().toStdString();
            for (const auto& [name, bytes] : foreign.files)
                EXPECT_THAT(message, HasSubstr(name.toStdString())) << what << ", " << module.toStdString();
            EXPECT_THAT(message, HasSubstr("folder wspólny")) << what << ", " << module.toStdString();
            EXPECT_THAT(message, testing::Not(HasSubstr("utworzy nową"))) << what << ", " << module.toStdString();
            EXPECT_FALSE(driver.is_open("salon") || driver.is_open("kasa") || driver.is_open("rejestr"));
            EXPECT_EQ(folder_contents(other_folder), before) << what << ", " << module.toStdString();
        }
        for (const QString& option : options) {
            driver.take_messages();
            choose(option);
            EXPECT_EQ(driver.last_title(), u"Gotowe..."_s) << what << ", " << option.toStdString();
            EXPECT_EQ(folder_contents(other_folder), before) << what << ", " << option.toStdString();
        }
    }

    for (const QString& name : ForeignFiles::container_names())
        QFile::remove(other_folder + u'/' + name);
    const QStringList without_container = folder_contents(other_folder);
    sign_in();
    driver.expect_dialog(u"a question", [&](const Window& box) {
        box.screenshot("shared folder without its container");
        EXPECT_THAT(driver.last_message().toStdString(),
                    HasSubstr("Nie ma bazy danych folderu wspólnego: " + container_file(other_folder).toStdString()));
        copy_files(shared_folder, other_folder);
        qobject_cast<QMessageBox*>(box.widget())->button(QMessageBox::Retry)->click();
    });
    choose(u"1 - START - SALON"_s);
    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr("Baza danych jest znów dostępna"));
    EXPECT_FALSE(driver.is_open("salon"));
    EXPECT_EQ(folder_contents(other_folder).filter(u"eksport"_s), without_container.filter(u"eksport"_s));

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
    take_away_data_folder(data_gone);
    int boxes = 0;
    driver.otherwise(retry_after([&] {
        if (++boxes == 1)
            put_back_data_folder(data_gone);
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
} // namespace hrb::faults
