#pragma once

#include <QString>

namespace hrb::library {

/// "Ok" when a port such as "COM1" can be opened; otherwise "Error ", the system's number for the reason and its text.
QString TestPort(const QString& port);

/// The system's text for one of its error numbers, on one line; "[]" when it has none.
QString GetErrorMessage(int number);

} // namespace hrb::library
