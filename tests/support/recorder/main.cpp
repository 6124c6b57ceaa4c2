// Stands in for the program of a document or an address: "zuvoRecorder LOG TARGET" adds the target to the log.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    if (__argc != 3)
        return EXIT_FAILURE;
    const std::wstring line = std::wstring(__wargv[2]) + L'\n';
    const HANDLE log = CreateFileW(__wargv[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    return WriteFile(log, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written, nullptr)
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
