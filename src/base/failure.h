#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

namespace hrb {

/// Something the program could not do: a table, a file or a device let it down.
///
/// A rule that merely refuses says so by its result. A Failure is thrown, unwinds the open transaction and is shown
/// by the error handler.
class Failure : public std::runtime_error {
public:
    enum class Kind {
        busy,      ///< another workstation holds it
        missing,   ///< no such file, folder or table
        denied,    ///< no access
        read_only, ///< can be read but not written
        disk_full,
        damaged,   ///< unreadable content
        foreign,   ///< not the file that belongs there, such as a text in the container's place
        too_large, ///< a number does not fit its field
        other,
    };

    /// `subject` is the file, table or field concerned; `detail` is a sentence for the user.
    Failure(Kind kind, QString subject, const QString& detail,
            std::source_location where = std::source_location::current())
        : std::runtime_error(detail.toStdString()), kind(kind), subject(std::move(subject)), where(where)
    {
    }

    [[nodiscard]] QString detail() const { return QString::fromUtf8(what()); }

    Kind kind;
    QString subject;
    std::source_location where;
};

} // namespace hrb
