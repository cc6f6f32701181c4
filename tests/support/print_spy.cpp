/*
 * Puts itself in a workstation's `divert_reports`, so that each printed report lands in a list
 * that `names` and `text` read. The hook holds `this` and the destructor clears it through `ws_`,
 * so the workstation must outlive the spy.
 */
#include "support/print_spy.h"

#include "data/workstation.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "printing/pages.h"
#include "support/printers.h"

namespace hrb {

PrintSpy::PrintSpy(Workstation& ws) : ws_(ws)
{
    ws_.divert_reports = [this](const Report& report) { return take(report); };
}

PrintSpy::~PrintSpy()
{
    ws_.divert_reports = nullptr;
}

QStringList PrintSpy::names() const
{
    QStringList names;
    for (const Report& report : reports)
        names += report.name;
    return names;
}

QString PrintSpy::text() const
{
    return reports.empty() ? QString() : reports.back().plain_text();
}

bool PrintSpy::take(const Report& report)
{
    if (cancels)
        return false;
    reports.push_back(report);

    if (const QString folder = qEnvironmentVariable("HRB_SHOTS"); !folder.isEmpty()) {
        const auto test = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        // The report is already in the list, so its number counts from 1 and two prints of one
        // template get separate files.
        const QString file = u"%1-%2-%3.pdf"_s.arg(report.name, test).arg(reports.size()).replace(u'/', u'_');
        make_folder(folder);
        save_pdf(path_in(folder, file), report, imprint_of(ws_));
    }
    return true;
}

} // namespace hrb
