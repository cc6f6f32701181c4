#pragma once

#include <QByteArray>
#include <QStringView>

namespace hrb {

/// An OLE2 compound file that holds one stream. A short stream is padded with zeros.
QByteArray compound_file(QStringView stream_name, const QByteArray& stream);

} // namespace hrb
