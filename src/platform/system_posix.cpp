/*
 * Prints through CUPS, opens documents with xdg-open and reaches devices and files by plain POSIX
 * calls. The functions keep no state between calls, and report failure by a text, an errno number
 * or an empty optional.
 */
#include "platform/system.h"

#include "base/text.h"

#include <QProcess>

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

    // The steps depend on each other in this order, and && stops at the first that fails, so the
    // error text read below belongs to it. IPP codes below the redirection range all mean success,
    // some with a remark.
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

std::string port_device(const std::string& port)
{
    // "com3:" becomes "COM3", whose number 3 gives /dev/ttyS2, because Linux counts from 0. Text
    // that is no number gives 0 and falls through to the unchanged name.
    const QString name = QString::fromStdString(port).toUpper().remove(u':');
    const int number = name.mid(3).toInt();
    if (number > 0 && name.startsWith(u"COM"))
        return "/dev/ttyS" + std::to_string(number - 1);
    if (number > 0 && name.startsWith(u"LPT"))
        return "/dev/lp" + std::to_string(number - 1);
    return port;
}

int probe_device(const std::string& path)
{
    // Without O_NONBLOCK, opening a serial line may wait for a carrier; O_NOCTTY keeps the device
    // from becoming the controlling terminal.
    const int device = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (device < 0)
        return errno;
    close(device);
    return 0;
}

std::string error_text(int number)
{
    // strerror makes up a text even for an unknown number, so the null from strerrordesc_np
    // decides whether there is one.
    return strerrordesc_np(number) ? std::strerror(number) : "";
}

std::optional<std::string> stored_name(const std::string& path)
{
    if (struct stat status{}; stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return path.substr(path.rfind('/') + 1);
}

} // namespace hrb::os
