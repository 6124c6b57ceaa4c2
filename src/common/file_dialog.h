// The system's dialogs for choosing files. None of them changes the current folder, which is the host's.
#pragma once

#include "framework/compiler.h"

#include <commdlg.h>

#include <string>
#include <vector>

namespace zuvo
{

struct FileRequest
{
    HWND owner;
    UINT filterId;    // a text with "|" after each part
    UINT titleId = 0; // 0 for the system's own title
    DWORD flags = 0;
    std::wstring fileName = {};
    std::wstring defaultExtension = {};
    DWORD bufferLength = 32'768;
    LPOFNHOOKPROC hook = nullptr;
};

// Full paths, in the dialog's order; none when it is cancelled.
std::vector<std::wstring> AskForFilesToOpen(const FileRequest& request);

// Asks before it answers a file that exists. Empty when it is cancelled.
std::wstring AskForFileToSave(const FileRequest& request);

// Empty when it is cancelled.
std::wstring AskForFolder(HWND owner, UINT titleId);

} // namespace zuvo
