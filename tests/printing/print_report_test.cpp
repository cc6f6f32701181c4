#include "support/print_spy.h"
#include "support/programs.h"
#include "support/salon.h"

#include <QtWidgets>

namespace hrb {
namespace {

class PrintReport : public SalonTest {
protected:
    /// Prints through the real dialog, choosing a PDF at `path`, or cancelling when there is none.
    bool print_to(
        const QString& path, const std::function<void()>& after_dialog = [] {})
    {
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                told = box->text();
                box->accept();
            } else if (auto* printers = dialog ? dialog->findChild<QComboBox*>(u"printers"_s) : nullptr) {
                printers->setCurrentIndex(printers->count() - 1);
                dialog->findChild<QLineEdit*>(u"filename"_s)->setText(path);
                path.isEmpty() ? dialog->reject() : dialog->accept();
                after_dialog();
            }
        });
        user.start();
        return print_report(nullptr, ws, report);
    }

    Report report = Report(u"rap_day"_s, u"Raport dzienny"_s).period({today, today});
    QString told;
};

TEST_F(PrintReport, DialogSavesAPdfUnderTheCompanyLines)
{
    ws.installation.line_adr1 = u"Salon Żaneta"_s;
    ws.installation.line_adr2.clear();
    ws.installation.line_adr3 = u"Łódź"_s;
    const QString path = home.filePath(u"raport.pdf"_s);

    EXPECT_FALSE(print_to({}));
    ASSERT_TRUE(print_to(path));
    const QString text = output_of(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).simplified();
    EXPECT_TRUE(text.startsWith(u"Salon Żaneta Łódź Raport dzienny Dzień: 2024.03.14 Wydruk: 2024.03.14 10:00"))
        << text;
    EXPECT_EQ(told, QString());
}

TEST_F(PrintReport, FailedWriteIsReported)
{
    QTemporaryDir pendrive;
    const QString path = pendrive.filePath(u"raport.pdf"_s);
    EXPECT_FALSE(print_to(path, [&] { pendrive.remove(); }));
    EXPECT_TRUE(told.contains(path)) << told;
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
