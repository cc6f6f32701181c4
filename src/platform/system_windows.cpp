/*
 * Does the same work through the Win32 API, whose wide calls need UTF-16: texts are widened on the
 * way in and narrowed on the way out. Failures are read from GetLastError and become texts or
 * numbers. Printing runs through the spooler, from opening the printer to ending or aborting the
 * document.
 */
#include "platform/system.h"

#include <windows.h>

#include <shellapi.h>
#include <winspool.h>

#include <memory>

namespace hrb::os {
namespace {

std::wstring wide(const std::string& text)
{
    // UTF-16 never needs more units than UTF-8 has bytes, so the first size is enough and the
    // resize cuts off the rest: the two bytes of "ą" become one unit.
    const int size = static_cast<int>(text.size());
    std::wstring result(text.size(), L'\0');
    result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), size));
    return result;
}

std::string narrow(std::wstring_view text)
{
    // One unit gives at most three bytes; a surrogate pair gives four for its two units.
    constexpr int most_bytes_per_unit = 3;
    const int size = static_cast<int>(text.size());
    std::string result(text.size() * most_bytes_per_unit, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), size * most_bytes_per_unit, nullptr,
                                      nullptr));
    return result;
}

// Call it straight after the failed call, since a later one may replace the number.
std::string last_error()
{
    return error_text(static_cast<int>(GetLastError()));
}

bool write_all(HANDLE printer, std::string_view bytes)
{
    // The spooler may take fewer bytes than offered, so the part taken is cut from the front and
    // the rest offered again. Taking none counts as failure, or the loop would never end.
    for (DWORD written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
        if (!WritePrinter(printer, const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()), &written) ||
            written == 0)
            return false;
    }
    return true;
}

} // namespace

std::vector<std::string> printer_names()
{
    constexpr DWORD kinds = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    constexpr DWORD level = 4; // names only, without asking the printers
    DWORD size = 0;
    DWORD count = 0;
    // This call has no buffer and only learns the size in bytes; the second one fills the list.
    EnumPrintersW(kinds, nullptr, level, nullptr, 0, &size, &count);
    std::vector<BYTE> buffer(size);
    if (!EnumPrintersW(kinds, nullptr, level, buffer.data(), size, &size, &count))
        return {};

    // The names lie in the same buffer as the structures, so they are copied out while it still
    // exists.
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    std::vector<std::string> names;
    for (DWORD n = 0; n < count; ++n)
        names.push_back(narrow(printers[n].pPrinterName));
    return names;
}

Error print_raw(const std::string& printer, const std::string& job_title, std::string_view bytes)
{
    HANDLE handle = nullptr;
    if (!OpenPrinterW(wide(printer).data(), &handle, nullptr))
        return last_error();
    const std::unique_ptr<void, decltype(&ClosePrinter)> closer(handle, ClosePrinter);

    // DOC_INFO_1W wants pointers to writable text, so both strings are named variables that
    // outlive the call.
    std::wstring title = wide(job_title);
    std::wstring data_type = L"RAW";
    DOC_INFO_1W document{title.data(), nullptr, data_type.data()};
    if (!StartDocPrinterW(handle, 1, reinterpret_cast<BYTE*>(&document)))
        return last_error();
    if (StartPagePrinter(handle) && write_all(handle, bytes) && EndPagePrinter(handle) && EndDocPrinter(handle))
        return std::nullopt;

    // Left in the queue, the job might print after the user was told that it had failed.
    const std::string reason = last_error();
    // The reason is read before this call, which may set an error number of its own.
    AbortPrinter(handle);
    return reason;
}

Error open_document(const std::string& path)
{
    const std::wstring file = wide(path);
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    // Keeps Windows from showing its own error box, so that the reason goes to the caller instead.
    request.fMask = SEE_MASK_FLAG_NO_UI;
    request.lpVerb = L"open";
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&request))
        return std::nullopt;
    return last_error();
}

std::string port_device(const std::string& port)
{
    // Without the prefix only the first nine ports can be named.
    const bool is_port = _strnicmp(port.c_str(), "COM", 3) == 0 || _strnicmp(port.c_str(), "LPT", 3) == 0;
    // "COM12:" becomes "\\.\COM12". Without a colon, find gives npos and substr takes the whole
    // name.
    return is_port ? R"(\\.\)" + port.substr(0, port.find(':')) : port;
}

int probe_device(const std::string& path)
{
    // The share mode 0 asks for sole use, so the probe also fails while another program has the
    // device open.
    const HANDLE device =
        CreateFileW(wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (device == INVALID_HANDLE_VALUE)
        return static_cast<int>(GetLastError());
    CloseHandle(device);
    return 0;
}

std::string error_text(int number)
{
    constexpr DWORD capacity = 512;
    wchar_t text[capacity];
    // Some system messages hold placeholders such as %1, and without the ignore flag they would
    // need arguments. An unknown number gives size 0 and so an empty text.
    const DWORD size = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(number), 0, text, capacity, nullptr);
    return narrow({text, size});
}

std::optional<std::string> stored_name(const std::string& path)
{
    // Such names are patterns to the search, and no file has one.
    if (path.find_first_of("*?") != std::string::npos)
        return std::nullopt;
    WIN32_FIND_DATAW found;
    // The search ignores case but returns the spelling in the directory: a path ending in
    // "RAPORTY" can give "raporty". Only the last part is returned.
    const HANDLE search = FindFirstFileW(wide(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    return narrow(found.cFileName);
}

} // namespace hrb::os
