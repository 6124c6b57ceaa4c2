// Paths, files and the shell.
#pragma once

#include "platform/export.h"

// An address on the web, of a mailbox or of a file.
ZUVO_PLATFORM_API bool NqPathIsURL(const wchar_t* path) noexcept;

// False for a folder.
ZUVO_PLATFORM_API bool NqPathFileExists(const wchar_t* path) noexcept;

// Like ShellExecuteW, but safe for a target of any length. It shows no message of its own.
ZUVO_PLATFORM_API HRESULT NqShellExecute(HWND owner, const wchar_t* verb, const wchar_t* file,
                                         const wchar_t* parameters, const wchar_t* directory, int show) noexcept;

namespace ContentTypeHelper
{

// The extension comes without its point. An unknown one gives an empty text. The caller frees the text.
ZUVO_PLATFORM_API HRESULT GetContentTypeFromExtension(const wchar_t* extension, BSTR* type) noexcept;

} // namespace ContentTypeHelper

namespace FileStat
{

// 0 for a file that cannot be found.
ZUVO_PLATFORM_API LONGLONG GetFileSize(const wchar_t* path) noexcept;

} // namespace FileStat

// The user's folder for temporary files, with its closing backslash.
ZUVO_PLATFORM_API HRESULT GetTemporaryDirectory(BSTR* folder) noexcept;

namespace ZuvoOSDir
{

// With its closing backslash. Throws on failure.
inline std::wstring GetTempPathW()
{
    zuvo::Bstr folder;
    zuvo::Check(GetTemporaryDirectory(folder.Put()));
    return folder.Text();
}

} // namespace ZuvoOSDir

// A path taken apart.
struct FileSystemPath
{
    explicit FileSystemPath(std::wstring_view path)
        : folder(path.substr(0, path.find_last_of(L"\\/:") + 1)), fileName(path.substr(folder.size()))
    {
        if (const std::size_t point = fileName.rfind(L'.'); point != fileName.npos)
            extension = fileName.substr(point + 1);
    }

    // Without the extension.
    std::wstring GetBaseName() const { return fileName.substr(0, fileName.rfind(L'.')); }

    std::wstring folder;    // with its drive and its closing separator
    std::wstring fileName;  // with its extension
    std::wstring extension; // without the point
};
