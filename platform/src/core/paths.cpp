#include "platform/paths.h"

#include "framework/text.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>

using namespace zuvo;

namespace
{

constexpr std::wstring_view AddressStarts[] = {L"http://", L"https://", L"ftp://", L"file://", L"mailto:", L"www."};

// What every installation knows, whichever programs it has.
constexpr std::pair<std::wstring_view, std::wstring_view> CommonContentTypes[] = {
    {L"bmp", L"image/bmp"},       {L"csv", L"text/csv"},    {L"gif", L"image/gif"},      {L"htm", L"text/html"},
    {L"html", L"text/html"},      {L"jpeg", L"image/jpeg"}, {L"jpg", L"image/jpeg"},     {L"json", L"application/json"},
    {L"pdf", L"application/pdf"}, {L"png", L"image/png"},   {L"tif", L"image/tiff"},     {L"tiff", L"image/tiff"},
    {L"txt", L"text/plain"},      {L"xml", L"text/xml"},    {L"zip", L"application/zip"}};

// The command that opens an address of that scheme, such as "browser.exe" "%1"; empty when none is registered.
std::wstring HandlerOf(const std::wstring& address)
{
    const std::wstring scheme = address.substr(0, address.find(L':'));
    std::wstring command(2048, L'\0');
    auto length = static_cast<DWORD>(command.size());
    if (FAILED(AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND, scheme.c_str(), L"open", command.data(), &length)))
        return {};
    command.resize(wcslen(command.c_str()));
    return command;
}

// The shell copies its target into buffers of a fixed size. A long path reaches it by its short name. An address
// goes into its handler's command line, which Wine's shell builds in 1,024 characters and overruns, ending the
// process, when the address does not fit there.
std::wstring FitForShell(const std::wstring& target)
{
    constexpr std::size_t LongestPath = 255;
    constexpr std::size_t LongestAddress = 2083;
    constexpr std::size_t CommandLineRoom = 1024 - 8; // with room for quotes and the terminator
    const bool isAddress = target.find(L"://") != target.npos || StartsWithNoCase(target, L"mailto:");
    if (isAddress)
    {
        const std::size_t handler = HandlerOf(target).size();
        ThrowUnless(target.size() <= LongestAddress && (handler == 0 || handler + target.size() <= CommandLineRoom),
                    HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE));
        return target;
    }
    if (target.size() <= LongestPath)
        return target;

    std::wstring shortPath(LongestPath + 1, L'\0');
    const DWORD length = GetShortPathNameW(target.c_str(), shortPath.data(), LongestPath + 1);
    ThrowUnless(length > 0 && length <= LongestPath, HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE));
    shortPath.resize(length);
    return shortPath;
}

} // namespace

bool NqPathIsURL(const wchar_t* path) noexcept
{
    const std::wstring_view text = TextOf(path);
    return std::ranges::any_of(AddressStarts, [&](std::wstring_view start) {
        return text.size() > start.size() && StartsWithNoCase(text, start);
    });
}

bool NqPathFileExists(const wchar_t* path) noexcept
{
    const DWORD attributes = path ? GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

HRESULT NqShellExecute(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                       const wchar_t* directory, int show) noexcept
{
    return Guard([&] {
        // The shell takes an empty path for the current folder.
        ThrowUnless(!Trim(TextOf(file)).empty(), E_INVALIDARG);
        const std::wstring target = FitForShell(file);
        SHELLEXECUTEINFOW request{};
        request.cbSize = sizeof request;
        request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        request.hwnd = owner;
        request.lpVerb = verb;
        request.lpFile = target.c_str();
        request.lpParameters = parameters;
        request.lpDirectory = directory;
        request.nShow = show;
        SetLastError(ERROR_NO_ASSOCIATION); // stands when the shell fails without giving a reason
        if (!ShellExecuteExW(&request))
            ThrowLastError();
    });
}

HRESULT ContentTypeHelper::GetContentTypeFromExtension(const wchar_t* extension, BSTR* type) noexcept
{
    return Answer(type, [&] {
        for (const auto& [known, itsType] : CommonContentTypes)
        {
            if (EqualsNoCase(known, TextOf(extension)))
                return std::wstring(itsType);
        }
        wchar_t registered[MAX_PATH];
        DWORD size = sizeof registered;
        const LSTATUS status = RegGetValueW(HKEY_CLASSES_ROOT, (L'.' + std::wstring(TextOf(extension))).c_str(),
                                            L"Content Type", RRF_RT_REG_SZ, nullptr, registered, &size);
        return std::wstring(status == ERROR_SUCCESS ? registered : L"");
    });
}

LONGLONG FileStat::GetFileSize(const wchar_t* path) noexcept
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!path || !GetFileAttributesExW(path, GetFileExInfoStandard, &file))
        return 0;
    return static_cast<LONGLONG>(file.nFileSizeHigh) << 32 | file.nFileSizeLow;
}
