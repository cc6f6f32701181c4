/*
 * Probes a port's device and puts the outcome into words; the system's error number 0 means
 * success.
 */
#include "library/ports.h"

#include "base/text.h"
#include "platform/system.h"

namespace hrb::library {

QString TestPort(const QString& port)
{
    const int error = os::probe_device(os::port_device(port.trimmed().toStdString()));
    return error == 0 ? u"Ok"_s : u"Error %1. "_s.arg(error) + GetErrorMessage(error);
}

QString GetErrorMessage(int number)
{
    // The cut to 500 characters comes before the line breaks go.
    const QString text = QString::fromStdString(os::error_text(number)).left(500).remove(u"\r\n"_s);
    return text.isEmpty() ? u"[]"_s : text;
}

} // namespace hrb::library
