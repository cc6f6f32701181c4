// The data folder lets the open windows down: a write refused at each step of a payment, a full disk, a folder made
// read-only, a folder that vanishes, a damaged container. Each time the receptionist is told in Polish, nothing is
// half-written, and what she typed waits on the screen for the next try.

#include "storage_faults.h"

namespace hrb::faults {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StorageFaults, EachWriteOfAPaymentAtTheCashDeskMayFailAndTheNextTrySucceeds)
{
    const Window payments = open_payments();
    ASSERT_EQ(payments.grid("Grid1").count(), std::ssize(waiting_prices));
    type_payment(payments);

    const QString before = dump_of(db());
    // The loop has no fixed end, since the number of writes is not known here. If a payment made
    // three writes, rounds 1 to 3 would each fail at one of them and round 4 would go through.
    // Nothing is typed again between rounds, so each one pays with what the last failure left on
    // the form.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        const FailingWrite disk(db(), failing);
        pay(payments);
        if (disk.was_let_through())
            break;
        const QString message = failure_message();
        EXPECT_THAT(message.toStdString(), HasSubstr("Brak miejsca na dysku."));
        EXPECT_THAT(message.toStdString(), HasSubstr("Niczego nie zapisano."));
        // A half-written payment would spoil the comparison in later rounds, so the test stops at
        // the first difference.
        ASSERT_EQ(dump_of(db()), before);
        expect_typed_payment(payments);
    }

    EXPECT_EQ(receipts(), 1);
    EXPECT_EQ(payments.grid("Grid1").count(), std::ssize(waiting_prices) - 1);
    // Of the first order's 80 zł, 50 went by card and must be booked once, however many tries
    // failed before.
    EXPECT_EQ(db().sum(&OperKas::kwota, {"WHERE karta = 'T'"}), 50);
    EXPECT_THAT(check_books(db()), IsEmpty());
}

TEST_F(StorageFaults, EachWriteOfAClosingWithCashMayFailAndTheNextTrySucceeds)
{
    const QString advice = u"Odżywka co tydzień"_s;
    // The script is laid before close_the_open_order, whose last click brings up the form. An
    // ASSERT in it leaves only the script; the checks on the order below still run.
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
            // 150 zł less the 10% typed above: the refused closing must not drop the discount or
            // take it twice.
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
    // About 4,500 characters, so that saving them needs more pages than the file has.
    const QString advice = u"Odżywka co tydzień, wcierka po każdym myciu. "_s.repeated(100).trimmed();
    driver.expect_dialog("kon_obsl", [&](Window form) {
        QApplication::clipboard()->setText(advice);
        form.press("pole_zalecenia", Qt::ControlModifier | Qt::Key_V);
        const QString before = dump_of(db());
        const qint64 pages = db().number(Sql::trusted("PRAGMA page_count"));
        // With the limit at the present size, SQLite can't add a page and reports the disk as
        // full. The limit belongs to the connection, so it has to be set on the program's own, and
        // it stays until it is raised below.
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
    // Kept outside the table because one function creates it and another destroys it: the disk
    // stays full for as long as this object lives.
    std::unique_ptr<FailingWrite> full_disk;
    const QString gone = data_folder + u"-gone"_s;
    // The full disk brings no offer to retry, so the test mends it after the message. The other
    // three are mended by the script while the box waits.
    const Fault faults[] = {
        {"full disk", [&] { full_disk = std::make_unique<FailingWrite>(db(), FailingWrite::every); },
         [&] { full_disk.reset(); }, "Brak miejsca na dysku."},
        {"read-only folder", [this] { make_read_only(); }, [this] { make_writable(); }, "tylko do odczytu", true},
        {"vanished folder", [&] { take_away_data_folder(gone); }, [&] { put_back_data_folder(gone); }, "zniknął", true},
        {"folder put back from a copy", [&] { take_away_data_folder(gone); }, [&] { put_back_data_folder(gone, true); },
         "zniknął", true},
    };
    const Window payments = open_payments();
    int paid = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The mending has to come before the click, which makes the program try the folder again.
        // That retry only restores access: the payment itself is not repeated, and the desk has to
        // pay once more below.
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
        // The first message is the question whether all is right, the second names the failure; a
        // retry may add more.
        ASSERT_GE(messages.size(), 2);
        EXPECT_THAT(messages[1].toStdString(), HasSubstr(fault.says));
        EXPECT_THAT(messages[1].toStdString(), HasSubstr("Niczego nie zapisano."));
        if (!fault.asks_to_retry)
            fault.mend();
        EXPECT_EQ(dump_of(db()), before);
        // Each round pays the first waiting order, so the next one moves up: the cash part is 30
        // zł of 80 in the first round and 60 of 110 in the fourth. A fifth fault would need a
        // fifth waiting order.
        expect_typed_payment(payments, waiting_prices.at(paid));

        pay(payments);
        // The question alone: a second message would mean that the mended folder still failed.
        EXPECT_EQ(driver.take_messages().size(), 1);
        EXPECT_EQ(receipts(), ++paid);
        // A second workstation on the same folder must be refused exclusive use. This counts most
        // after the copy, when the files at the path are not those the desk first opened.
        Workstation other(data_folder);
        EXPECT_FALSE(ExclusiveUse(other)) << "the open cash desk no longer keeps others from exclusive use";
    }
    EXPECT_THAT(check_books(db()), IsEmpty());
}

TEST_F(StorageFaults, AVanishedFolderIsNamedWhenTheNextModuleOpens)
{
    open_payments();
    const QString gone = data_folder + u"-gone"_s;
    take_away_data_folder(gone);
    // No sign-in is scripted for this try, as the message about the folder comes in its place.
    choose(u"1 - START - SALON"_s);
    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr("Folder danych jest niedostępny"));
    EXPECT_FALSE(driver.is_open("salon"));

    put_back_data_folder(gone);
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
    // The damage comes after one finished payment, so that the repair has a receipt to keep, and
    // before a second, which runs into it.
    ruin_page(db(), u"faktury1"_s, 0);
    driver.answer(Answer::yes);
    driver.answer(Answer::yes); // to the offer of a repair
    payments.click("bt_zaplata");
    EXPECT_THAT(driver.messages().join(u'\n').toStdString(), HasSubstr("uszkodzenie jednej z tabel"));
    EXPECT_EQ(driver.last_title(), u"Zamykanie po awarii..."_s);
    EXPECT_TRUE(has_quit);
    // The fixture's callback only notes the end and hides dialogs, so the program is ended here
    // before its windows are checked and the container is opened afresh.
    program.QUIT_FUN();
    EXPECT_FALSE(payments.is_open());

    Database reopened;
    reopened.open(container_file(data_folder));
    // The receipt from before the damage is still there, and the interrupted payment added none.
    EXPECT_EQ(reopened.count<Faktury>({}), 1);
    EXPECT_THAT(check_books(reopened), IsEmpty());
    // A sound database gives the single row 'ok', so a row with other text is a fault that the
    // repair left behind.
    EXPECT_EQ(
        reopened.number(Sql::trusted("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")), 0);
}

} // namespace
} // namespace hrb::faults
