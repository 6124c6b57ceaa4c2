#include "identify/attachments/row_attachments.h"

#include "framework/text.h"
#include "platform/paths.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr wchar_t NamelessFile[] = L"attachment";
constexpr std::wstring_view ForbiddenCharacters = L"<>\"|?*";
constexpr std::wstring_view Devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
constexpr std::wstring_view PortNumbers = L"0123456789\u00B9\u00B2\u00B3";

// Windows takes these names for devices in every folder and with any extension.
bool NamesDevice(std::wstring_view fileName)
{
    const std::wstring_view stem = TrimEnd(fileName.substr(0, fileName.find(L'.')));
    if (stem.size() == 4 && PortNumbers.find(stem.back()) != stem.npos)
        return StartsWithNoCase(stem, L"COM") || StartsWithNoCase(stem, L"LPT");
    return std::ranges::any_of(Devices, [&](std::wstring_view device) { return EqualsNoCase(stem, device); });
}

// "plan.pdf", or else "plan (2).pdf" and so on.
std::wstring FreePath(const std::wstring& folder, const std::wstring& fileName)
{
    const std::size_t point = std::min(fileName.rfind(L'.'), fileName.size());
    std::wstring path = folder + fileName;
    for (int number = 2; GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; ++number)
        path = Format(L"%s%s (%d)%s", folder, fileName.substr(0, point), number, fileName.substr(point));
    return path;
}

std::wstring FileNameOf(IAttachment* attachment)
{
    return FileNameOfAttachment(Require(attachment, &IAttachment::get_Name));
}

void Write(IAttachment* attachment, const std::wstring& path)
{
    const auto data = Get(attachment, &IAttachment::get_Data);
    ThrowUnless(data, HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
    Check(data->SaveToFile(path.c_str()));
}

ComPtr<IIntegerList> ListOf(long value)
{
    auto list = Create<IIntegerList>(CLSID_IntegerList);
    Check(list->Add(value));
    return list;
}

std::vector<ComPtr<IAttachment>> AttachmentsIn(IEnumAttachment* found)
{
    std::vector<ComPtr<IAttachment>> attachments;
    for (ComPtr<IAttachment> next; found && found->Next(next.Put()) == S_OK;)
        attachments.push_back(next);
    return attachments;
}

} // namespace

RowAttachments::RowAttachments(IRow* row) : m_row(row)
{
    const auto support = As<IAttachmentSupport>(Get(row, &IRow::get_Table));
    if (Get(support, &IAttachmentSupport::get_HasAttachments))
        m_manager = Get(support, &IAttachmentSupport::get_Manager);
}

bool RowAttachments::IsBeingEdited() const
{
    return m_manager && Get(EditStateOf(Get(m_row, &IRow::get_Table)), &IEditState::get_IsBeingEdited);
}

std::vector<ComPtr<IAttachment>> RowAttachments::All(Fetch fetch) const
{
    if (!m_manager)
        return {};
    return AttachmentsIn(Get(m_manager, &IAttachmentManager::FindByParents, ListOf(Get(m_row, &IRow::get_ObjectId)),
                             ToVariantBool(fetch == Fetch::InfoOnly)));
}

ComPtr<IAttachment> RowAttachments::Find(long id) const
{
    for (const auto& attachment :
         AttachmentsIn(Get(m_manager, &IAttachmentManager::FindByIds, ListOf(id), VARIANT_FALSE)))
    {
        if (Get(attachment, &IAttachment::get_Id) == id)
            return attachment;
    }
    return nullptr;
}

// When the copy cannot be written, an older file of its name must not open in its place.
void RowAttachments::Open(long id, HWND owner, const wchar_t* verb) const noexcept
{
    Guard([&] {
        const auto attachment = Find(id);
        const std::wstring path = ZuvoOSDir::GetTempPathW() + FileNameOf(attachment);
        Write(attachment, path);
        return NqShellExecute(owner, verb, path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    });
}

void RowAttachments::Save(long id, const std::wstring& path) const
{
    Write(Find(id), path);
}

void RowAttachments::SaveAll(const std::wstring& folder) const
{
    const std::wstring start = folder.ends_with(L'\\') ? folder : folder + L'\\';
    const auto found =
        Require(m_manager, &IAttachmentManager::FindByParents, ListOf(Get(m_row, &IRow::get_ObjectId)), VARIANT_FALSE);
    for (const auto& attachment : AttachmentsIn(found))
        Write(attachment, FreePath(start, FileNameOf(attachment)));
}

std::wstring FileNameOfAttachment(std::wstring_view name)
{
    std::wstring fileName = FileSystemPath(name).fileName;
    std::ranges::replace_if(
        fileName, [](wchar_t c) { return c < L' ' || ForbiddenCharacters.find(c) != ForbiddenCharacters.npos; }, L'_');

    // Windows drops closing points and blanks, so ".." and ". " would mean folders.
    fileName.resize(fileName.find_last_not_of(L". ") + 1);
    return fileName.empty() ? NamelessFile : NamesDevice(fileName) ? L'_' + fileName : fileName;
}

std::wstring FormatSize(LONGLONG bytes)
{
    constexpr LONGLONG Kilobyte = 1024;
    const LONGLONG whole = bytes / Kilobyte;
    return Format(L"%d KB", static_cast<int>(whole == 0 || bytes % Kilobyte >= Kilobyte / 2 ? whole + 1 : whole));
}

} // namespace zuvo
