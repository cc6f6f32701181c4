#pragma once

#include <QByteArray>
#include <QtEndian>

namespace hrb {

/// Lays out a binary record field by field, least significant byte first.
class Bytes {
public:
    Bytes& u8(qint64 value) { return add(static_cast<quint8>(value)); }
    Bytes& u16(qint64 value) { return add(static_cast<quint16>(value)); }
    Bytes& u32(qint64 value) { return add(static_cast<quint32>(value)); }
    Bytes& f64(double value) { return add(value); }
    Bytes& raw(QByteArrayView bytes)
    {
        data_.append(bytes);
        return *this;
    }
    /// Fills the record up to `size` bytes.
    Bytes& pad_to(qsizetype size, char filler = '\0')
    {
        data_.append(size - data_.size(), filler);
        return *this;
    }

    [[nodiscard]] qsizetype size() const { return data_.size(); }
    [[nodiscard]] const QByteArray& data() const { return data_; }

private:
    Bytes& add(auto value)
    {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        return raw({bytes, sizeof value});
    }

    QByteArray data_;
};

} // namespace hrb
