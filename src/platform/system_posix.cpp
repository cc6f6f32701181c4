#include "platform/system.h"

#include "base/text.h"

#include <QProcess>

#include <cups/cups.h>

namespace hrb::os {

std::vector<std::string> printer_names()
{
    cups_dest_t* printers = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &printers);
    std::vector<std::string> names;
    for (int n = 0; n < count; ++n) {
        if (!printers[n].instance) // an instance is only a set of options for a printer already listed
            names.emplace_back(printers[n].name);
    }
    cupsFreeDests(count, printers);
    return names;
}

Error print_raw(const std::string& printer, const std::string& job_title, std::string_view bytes)
{
    const char* name = printer.c_str();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name, job_title.c_str(), 0, nullptr);
    if (job == 0)
        return cupsLastErrorString();

    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name, job, job_title.c_str(), CUPS_FORMAT_RAW, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE &&
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name) < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return std::nullopt;

    // Left in the queue, the job might print after the user was told that it had failed.
    const std::string reason = cupsLastErrorString();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name, job, 0);
    return reason;
}

Error open_document(const std::string& path)
{
    if (QProcess::startDetached(u"xdg-open"_s, {QString::fromStdString(path)}))
        return std::nullopt;
    return "Brak programu xdg-open.";
}

} // namespace hrb::os
