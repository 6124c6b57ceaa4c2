/*
 * Reads or writes a file in a single call, as plain bytes without any text conversion.
 */
#include "data/files.h"

#include "framework/error.h"
#include "framework/handles.h"

namespace zuvo::platform
{

std::string ReadWholeFile(const wchar_t* path)
{
    const UniqueFile file = OwnFile(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file, &size))
        ThrowLastError();
    // Below this limit the high half of the size is zero, so LowPart is the whole size and fits
    // the DWORD that ReadFile takes.
    ThrowUnless(size.QuadPart < MAXLONG, HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE));

    std::string content(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file, content.data(), size.LowPart, &read, nullptr))
        ThrowLastError();
    // ReadFile may deliver less than was asked for.
    content.resize(read);
    return content;
}

void WriteWholeFile(const wchar_t* path, const std::string& content)
{
    const UniqueFile file =
        OwnFile(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr))
        ThrowLastError();
    // A write can succeed and still be short, which is reported as a full disk.
    ThrowUnless(written == content.size(), HRESULT_FROM_WIN32(ERROR_DISK_FULL));
}

} // namespace zuvo::platform
