/*
 * Carries print jobs and printer names between Qt code and the operating system layer, converting
 * QString to UTF-8 and back, and turns an error text from that layer into a Failure.
 */
#include "platform/raw_printer.h"

#include "base/failure.h"
#include "base/identity.h"
#include "platform/system.h"

namespace hrb {

void RawPrinter::send(const QString& printer_name, const QByteArray& bytes)
{
    const QString name = printer_name.trimmed();
    if (name.isEmpty())
        throw Failure(Failure::Kind::missing, name, u"Nie wybrano drukarki."_s);
    // An Error holds a value only on failure, so this branch runs when there is a reason to pass
    // on.
    if (const os::Error error = os::print_raw(name.toStdString(), ap_name.toStdString(), bytes.toStdString()))
        throw Failure(Failure::Kind::other, name,
                      u"Drukarka %1 nie przyjęła wydruku. %2"_s.arg(name, QString::fromStdString(*error)));
}

QStringList RawPrinter::printer_names() const
{
    QStringList names;
    for (const std::string& name : os::printer_names())
        names += QString::fromStdString(name);
    return names;
}

} // namespace hrb
