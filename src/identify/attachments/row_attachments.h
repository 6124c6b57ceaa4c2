// A row's attachments, and how they become files.
#pragma once

#include "platform/attachments.h"

namespace zuvo
{

enum class Fetch
{
    InfoOnly,
    WithData,
};

// For a null row, or one whose table keeps no attachments, there is no manager and nothing is found.
class RowAttachments
{
public:
    explicit RowAttachments(IRow* row = nullptr);

    IRow* Row() const noexcept { return m_row; }
    IAttachmentManager* Manager() const noexcept { return m_manager; }
    bool IsBeingEdited() const;

    std::vector<ComPtr<IAttachment>> All(Fetch fetch) const;

    // With its data; null when it is gone.
    ComPtr<IAttachment> Find(long id) const;

    // Writes a copy into the temporary folder, where it stays, and opens that. Fails silently. The verb may be null.
    void Open(long id, HWND owner, const wchar_t* verb) const noexcept;

    // Both throw. `SaveAll` replaces no file, and stops at the first failure.
    void Save(long id, const std::wstring& path) const;
    void SaveAll(const std::wstring& folder) const;

private:
    ComPtr<IRow> m_row;
    ComPtr<IAttachmentManager> m_manager;
};

// The last component of the name, made into one that can only mean a plain file inside a folder.
std::wstring FileNameOfAttachment(std::wstring_view name);

// In kilobytes, rounded, and never 0.
std::wstring FormatSize(LONGLONG bytes);

} // namespace zuvo
