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
    ThrowUnless(size.QuadPart < MAXLONG, HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE));

    std::string content(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file, content.data(), size.LowPart, &read, nullptr))
        ThrowLastError();
    content.resize(read);
    return content;
}

} // namespace zuvo::platform
