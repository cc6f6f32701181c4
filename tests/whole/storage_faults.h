#pragma once

// The salon that the storage faults let down: Ola at the reception of the data folder "dane", four of Ewa Nowak's
// orders waiting at the cash desk and one still open in the salon, the real program started on it.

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

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace hrb::faults {

constexpr int client = 7;
inline const QString client_name = u"Nowak Ewa"_s;
constexpr std::array waiting_prices{80, 90, 100, 110};
constexpr int open_price = 150;
constexpr qint64 voucher_number = 2412'000'001;

/// Ola at the reception, four orders of Ewa Nowak waiting at the cash desk and one still open in the salon. With a
/// shared folder, the clients come from there, and so does Ewa's gift voucher of 500 zł.
void prepare_salon(const QString& folder, const QString& shared_folder = {});

/// The files of a folder, its subfolders left empty.
void copy_files(const QString& from, const QString& to);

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
        payments.fire_timers(std::chrono::seconds(1));
        return payments;
    }

    /// The closing form of the order that is still open, from the salon's order desk.
    void close_the_open_order()
    {
        sign_in();
        choose(u"1 - START - SALON"_s);
        const Window salon = driver.window("salon");
        salon.select_tab(u"Obsługa zleceń");
        salon.fire_timers(std::chrono::seconds(1));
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
        payments.fire_timers(std::chrono::seconds(1));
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

    /// The data folder goes from its path to `gone`, as when its share drops, while the program holds its files open.
    void take_away_data_folder(const QString& gone)
    {
#ifdef Q_OS_WIN
        // Windows renames no folder that is a program's current one, and the data folder is the program's. A share
        // that drops takes that along; here the program steps out of it meanwhile.
        QDir::setCurrent(home.path());
#endif
        ASSERT_TRUE(QDir().rename(data_folder, gone));
    }

    /// Undoes `take_away_data_folder`; `from_a_copy`: as when a share comes back under another mount, the files at
    /// the path are not the ones that were opened.
    void put_back_data_folder(const QString& gone, bool from_a_copy = false)
    {
        if (from_a_copy)
            copy_files(gone, data_folder);
        else
            ASSERT_TRUE(QDir().rename(gone, data_folder));
#ifdef Q_OS_WIN
        QDir::setCurrent(data_folder);
#endif
    }

#ifdef Q_OS_WIN
    // Windows marks a file read-only for everyone, administrators too; a folder's mark means nothing there. The mark
    // counts only when the file is opened, and the open container goes on writing, so SQLite's own switch stands in
    // for it there.
    void make_read_only()
    {
        QFile::setPermissions(container_file(data_folder), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        db().execute(Sql::trusted("PRAGMA query_only = 1"));
    }

    void make_writable()
    {
        QFile::setPermissions(container_file(data_folder), QFile::ReadOwner | QFile::WriteOwner);
        db().execute(Sql::trusted("PRAGMA query_only = 0"));
    }
#else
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
#endif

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

} // namespace hrb::faults
