#include "data/database.h"
#include "support/driver.h"
#include "support/print_spy.h"
#include "support/programs.h"
#include "support/salon.h"

#include "widgets/events.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>

namespace hrb {
namespace {

class PrintReport : public SalonTest {
protected:
    // As on a Windows PC, which has the system's PDF printer.
    PrintReport() { raw_printer().installed = {u"Microsoft Print to PDF"_s}; }

    /// The next print dialog is answered with a PDF at `path`, or cancelled when `path` is empty; `then` runs as the
    /// dialog closes.
    void answer_print_dialog(
        const QString& path, const std::function<void()>& then = [] {})
    {
#ifdef Q_OS_WIN
        // Windows' print dialog is the system's own, out of the driver's reach: its stand-in sets up the printer as a
        // user would there.
        ws.print_dialog = [path, then](QPrinter& printer) {
            if (path.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            then();
            return true;
        };
#else
        driver.expect_dialog("QPrintDialog", [path, then](Window dialog) {
            if (!path.isEmpty()) {
                auto* printers = dialog.find<QComboBox>("printers");
                printers->setCurrentIndex(printers->count() - 1);
                dialog.find<QLineEdit>("filename")->setText(path);
                qobject_cast<QDialog*>(dialog.widget())->accept();
            }
            then();
        });
#endif
    }

    Driver driver;
    Report report = Report(u"rap_day"_s, u"Raport dzienny"_s).period({today, today});
};

TEST_F(PrintReport, DialogSavesAPdfUnderTheCompanyLines)
{
    ws.installation.line_adr1 = u"Salon Żaneta"_s;
    ws.installation.line_adr2.clear();
    ws.installation.line_adr3 = u"Łódź"_s;
    const QString path = home.filePath(u"raport.pdf"_s);

    answer_print_dialog({});
    EXPECT_FALSE(print_report(nullptr, ws, report));

    answer_print_dialog(path);
    ASSERT_TRUE(print_report(nullptr, ws, report));
    const QString text = output_of(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).simplified();
    EXPECT_TRUE(text.startsWith(u"Salon Żaneta Łódź Raport dzienny Dzień: 2024.03.14 Wydruk: 2024.03.14 10:00"))
        << text;
    EXPECT_EQ(driver.messages(), QStringList());
}

TEST_F(PrintReport, FailedWriteIsReported)
{
    QTemporaryDir pendrive;
    const QString path = pendrive.filePath(u"raport.pdf"_s);
    answer_print_dialog(path, [&] { pendrive.remove(); });
    EXPECT_FALSE(print_report(nullptr, ws, report));
    EXPECT_TRUE(driver.last_message().contains(QDir::toNativeSeparators(path))) << driver.last_message();
}

TEST_F(PrintReport, SpyStandsInForTheDialog)
{
    PrintSpy spy(ws);
    EXPECT_TRUE(print_report(nullptr, ws, report));
    spy.cancels = true;
    EXPECT_FALSE(print_report(nullptr, ws, report));
    EXPECT_EQ(spy.names(), QStringList{u"rap_day"_s});
}

/// Runs `action` once, as the first page of a print has been painted: the wait notice then shows its progress.
class AfterTheFirstPage : public QObject {
public:
    explicit AfterTheFirstPage(std::function<void()> action) : action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == u"wait_notice" && action_) {
            if (const auto* bar = watched->findChild<QProgressBar*>(); bar && bar->isVisible())
                std::exchange(action_, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

/// Whatever a print waits for, the receptionist at the print dialog or the printer, it waits without the lock that
/// the reads of the click share: another workstation saves meanwhile at once.
class PrintWaits : public PrintReport {
protected:
    /// Another desk's save to each container, which goes through only where no lock of ours stands in its way.
    void others_save()
    {
        others_saved = commits_without_waiting(ws.db.file());
        if (ws.db.has_second())
            others_saved = commits_without_waiting(container_file(ws.desk.std_pth_ktr)) && others_saved;
    }

    /// Clicks a button that reads the tables, as a report reads its rows, and prints `long_report`.
    void click_print()
    {
        on_click(&button, [&] {
            if (ws.db.count<NumDok>() + ws.db.count<Magazyn>() == 0)
                print_report(&form, ws, long_report);
        });
        window.click("Drukuj");
        EXPECT_TRUE(ws.db.is_idle());
    }

    QWidget form;
    QPushButton button{u"Drukuj"_s, &form};
    Window window = driver.show(form);
    Report long_report = [] {
        ReportTable table({ReportColumn::text(u"Klient"_s), ReportColumn::amount(u"Wartość"_s).summed()});
        for (int row = 1; row <= 600; ++row)
            table.row({u"Klientka nr %1"_s.arg(row), row});
        return Report(u"rap_day"_s, u"Raport dzienny"_s).period({today, today}).table(table.sum_all());
    }();
    bool others_saved = false;
};

TEST_F(PrintWaits, OthersSaveWhileThePrintDialogIsOpen)
{
    ws.print_dialog = [this](QPrinter&) {
        others_save();
        return false;
    };
    click_print();
    EXPECT_TRUE(others_saved);
}

TEST_F(PrintWaits, OthersSaveToBothFoldersWhileThePrintDialogIsOpen)
{
    share_a_second_folder();
    ws.print_dialog = [this](QPrinter&) {
        others_save();
        return false;
    };
    click_print();
    EXPECT_TRUE(others_saved);
}

TEST_F(PrintWaits, OthersSaveWhileALongReportIsPrinted)
{
    const QString path = home.filePath(u"raport.pdf"_s);
    std::optional<AfterTheFirstPage> painting;
    ws.print_dialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        painting.emplace([this] { others_save(); });
        return true;
    };
    click_print();
    EXPECT_TRUE(others_saved);
    const QString text = output_of(u"pdftotext"_s, {path, u"-"_s});
    EXPECT_TRUE(text.contains(u"Klientka nr 600")) << text.right(200);
    EXPECT_GT(text.count(u'\f'), 10) << "pages";
}

} // namespace
} // namespace hrb
