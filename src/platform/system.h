#pragma once

// The calls that system_posix.cpp and system_windows.cpp each make in their own way. Texts are UTF-8, and no Qt type
// appears, so the Windows side can be compiled wherever a cross-compiler is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hrb::os {

/// The system's reason when a call failed; nothing when it succeeded.
using Error = std::optional<std::string>;

std::vector<std::string> printer_names();
Error print_raw(const std::string& printer, const std::string& job_title, std::string_view bytes);

/// `path` is absolute.
Error open_document(const std::string& path);

/// The path of the device behind a port such as "COM1" or "LPT1"; any other name stays as it is.
std::string port_device(const std::string& port);
/// Opens a device for reading and closes it again. 0 when that worked, else the system's number for the reason.
int probe_device(const std::string& path);
/// Empty when the system has no text for the number.
std::string error_text(int number);

/// The name under which the file system keeps the file or folder at `path`, whose last part may differ from it in
/// case where case does not count; nothing when there is none.
std::optional<std::string> stored_name(const std::string& path);

} // namespace hrb::os
