#pragma once

// A settings file is a JSON object of variable name to value. A settings group is a struct that names its `file`
// and lists its members in `variables()`; the groups are in settings.h.

#include "base/dates.h"
#include "base/text.h"

#include <span>
#include <variant>
#include <vector>

namespace hrb {

struct Variable {
    QString name;
    std::variant<QString*, int*, Decimal*, QDate*> value;
};

using Variables = std::vector<Variable>;

/// A member under its own name.
#define HRB_VARIABLE(member) (::hrb::Variable{QStringLiteral(#member), &(member)})

/// Adds `grf_l1`, `grf_l2`, ... for the elements of an array.
template <class Array>
void add_numbered(Variables& variables, const QString& stem, Array& values, int first_number = 1)
{
    for (auto& value : values)
        variables.push_back({stem + QString::number(first_number++), &value});
}

/// Sets the variables that the file names; false when there is no file. An unreadable file throws and sets none.
bool read_settings(const QString& path, const Variables& variables);

/// Replaces the file in one step, keeping the names in it that are not among `variables`.
/// An unreadable file throws and is left as it is.
void write_settings(const QString& path, const Variables& variables);

/// As `write_settings`, but a variable that is the same in `before` keeps the value that the file holds now:
/// another workstation may have changed it, or a user's own file may have overridden ours.
void write_changed_settings(const QString& path, const Variables& before, const Variables& after);

} // namespace hrb
