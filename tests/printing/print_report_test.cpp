#include "support/driver.h"
#include "support/print_spy.h"
#include "support/programs.h"
#include "support/salon.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>

namespace hrb {
namespace {

class PrintReport : public SalonTest {
protected:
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

} // namespace
} // namespace hrb
