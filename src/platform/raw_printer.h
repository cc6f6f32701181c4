#pragma once

#include <QByteArray>
#include <QStringList>

namespace hrb {

/// The way to printers that speak a protocol of their own, such as the fiscal one. Tests put another in its place.
class RawPrinter {
public:
    virtual ~RawPrinter() = default;

    /// Queues `bytes`, unchanged, as one job. Throws a Failure when the system does not take it; whether the device
    /// then prints it cannot be known.
    virtual void send(const QString& printer_name, const QByteArray& bytes);

    /// The printers installed on this workstation.
    [[nodiscard]] virtual QStringList printer_names() const;
};

} // namespace hrb
