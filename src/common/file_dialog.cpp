/*
 * Wraps the system's file and folder dialogs in blocking calls that return strings. Opening and
 * saving share one routine, which fills the structure, shows the dialog through the function it is
 * given and splits the answer into full paths. Cancelling and failing look the same to the caller:
 * an empty result.
 */
#include "common/file_dialog.h"

#include "framework/handles.h"
#include "module/module.h"

#include <shlobj.h>

#include <algorithm>

namespace zuvo
{
namespace
{

std::vector<std::wstring> Ask(decltype(&GetOpenFileNameW) show, const FileRequest& request, DWORD flags)
{
    std::wstring filter = ResourceText(request.filterId);
    // With a bar after each part, "Text|*.txt|" gets a null after both, and the string's own
    // terminator adds the second null that ends the list.
    std::ranges::replace(filter, L'|', L'\0');
    const std::wstring title = request.titleId ? ResourceText(request.titleId) : L"";
    std::wstring buffer = request.fileName.substr(0, MAX_PATH - 1);
    buffer.resize(request.bufferLength);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = request.bufferLength;
    dialog.lpfnHook = request.hook;
    dialog.Flags = request.flags | flags | OFN_NOCHANGEDIR | (request.hook ? OFN_ENABLEHOOK | OFN_ENABLESIZING : 0);
    if (!show(&dialog))
        return {};

    const std::wstring first = buffer.substr(0, buffer.find(L'\0'));
    // For one file the name's offset lies inside the path: 8 of 13 characters in C:\data\a.txt.
    // For several, a null follows the folder: C:\data has 7 characters, and the names start at 8.
    if (!(dialog.Flags & OFN_ALLOWMULTISELECT) || dialog.nFileOffset < first.size())
        return {first};

    // Several files come as their folder and then their names.
    std::vector<std::wstring> paths;
    for (const wchar_t* name = &buffer[first.size() + 1]; *name; name += wcslen(name) + 1)
        paths.push_back(first + (first.ends_with(L'\\') ? L"" : L"\\") + name);
    return paths;
}

} // namespace

std::vector<std::wstring> AskForFilesToOpen(const FileRequest& request)
{
    return Ask(GetOpenFileNameW, request, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
}

std::wstring AskForFileToSave(const FileRequest& request)
{
    const auto paths = Ask(GetSaveFileNameW, request, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    return paths.empty() ? L"" : paths.front();
}

std::wstring AskForFolder(HWND owner, UINT titleId)
{
    const std::wstring title = ResourceText(titleId);
    BROWSEINFOW dialog{};
    dialog.hwndOwner = owner;
    dialog.lpszTitle = title.c_str();
    dialog.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_EDITBOX | BIF_VALIDATE | BIF_NEWDIALOGSTYLE;
    // The shell allocates the item list and leaves freeing it to the caller, hence the owning
    // wrapper.
    const UniqueTaskMemory<PIDLIST_ABSOLUTE> chosen(SHBrowseForFolderW(&dialog));
    wchar_t path[MAX_PATH];
    return chosen && SHGetPathFromIDListW(chosen, path) ? path : L"";
}

} // namespace zuvo
