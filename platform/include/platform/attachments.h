// Files that are kept with the rows of a table.
#pragma once

#include "platform/data.h"

inline constexpr CLSID CLSID_IntegerList = zuvo::ParseGuid("32A4D7B2-5690-40D6-B336-E16EB74DCD78");
inline constexpr CLSID CLSID_MemoryStream = zuvo::ParseGuid("275379CF-A81E-40A7-B7FE-D6FBA3252A3F");
inline constexpr CLSID CLSID_Attachment = zuvo::ParseGuid("FE8F93E0-1ABA-41F8-AE31-6D98C2D8E23A");

ZUVO_INTERFACE(IIntegerList, "5F5B9BA1-F75C-418E-8958-D4DF93B4D1FC");
struct IIntegerList : IUnknown
{
    ZUVO_METHOD Add(long value) noexcept = 0;
    ZUVO_METHOD Contains(long value, VARIANT_BOOL* contains) noexcept = 0;
};

ZUVO_INTERFACE(IMemoryStream, "32278ECE-2B79-484F-A356-97C5447EDD66");
struct IMemoryStream : IUnknown
{
    ZUVO_METHOD LoadFromFile(const wchar_t* path) noexcept = 0;

    // Replaces a file of that name.
    ZUVO_METHOD SaveToFile(const wchar_t* path) noexcept = 0;
    ZUVO_METHOD get_Size(long* bytes) noexcept = 0;
};

ZUVO_INTERFACE(IAttachment, "396914BE-400C-4D37-A51B-3E9CB118C784");
struct IAttachment : IUnknown
{
    // `NoObjectId` unless it came from a manager.
    ZUVO_METHOD get_Id(long* id) noexcept = 0;

    // Whatever its author chose: never use it as a path as it stands.
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD put_Name(const wchar_t* name) noexcept = 0;
    ZUVO_METHOD get_ContentType(BSTR* type) noexcept = 0;
    ZUVO_METHOD put_ContentType(const wchar_t* type) noexcept = 0;
    ZUVO_METHOD get_Size(long* bytes) noexcept = 0;

    // Null for an attachment that was asked for with `infoOnly`.
    ZUVO_METHOD get_Data(IMemoryStream** data) noexcept = 0;
    ZUVO_METHOD putref_Data(IMemoryStream* data) noexcept = 0;
};

ZUVO_INTERFACE(IEnumAttachment, "DD1D0D3E-B703-42B7-8132-FAB8A8DCAD63");
struct IEnumAttachment : IUnknown
{
    // In the order of adding. S_FALSE and null at the end.
    ZUVO_METHOD Next(IAttachment** attachment) noexcept = 0;
};

// A parent is the object identifier of a row.
ZUVO_INTERFACE(IAttachmentManager, "750601EA-EEBB-40BD-9450-F4F87EB1FFBD");
struct IAttachmentManager : IUnknown
{
    ZUVO_METHOD FindByParents(IIntegerList* parents, VARIANT_BOOL infoOnly, IEnumAttachment** found) noexcept = 0;
    ZUVO_METHOD FindByIds(IIntegerList* ids, VARIANT_BOOL infoOnly, IEnumAttachment** found) noexcept = 0;

    // Both take effect at once, and give E_ACCESSDENIED unless the table's data source is being edited.
    ZUVO_METHOD Add(long parent, IAttachment* attachment, long* id) noexcept = 0;
    ZUVO_METHOD Delete(long id) noexcept = 0;
};

// Answered by a table.
ZUVO_INTERFACE(IAttachmentSupport, "D5C16AFD-4C81-4ACF-B875-A2C7A76D27A2");
struct IAttachmentSupport : IUnknown
{
    // Whether the table keeps attachments at all; it does from `EnableAttachments` on, and has no manager before.
    ZUVO_METHOD get_HasAttachments(VARIANT_BOOL* has) noexcept = 0;
    ZUVO_METHOD get_Manager(IAttachmentManager** manager) noexcept = 0;
    ZUVO_METHOD EnableAttachments() noexcept = 0;
};

// Answered by a data source that can be edited.
ZUVO_INTERFACE(IEditState, "2FC2C301-7629-4C72-B8EF-6300BE25CD1C");
struct IEditState : IUnknown
{
    ZUVO_METHOD get_IsBeingEdited(VARIANT_BOOL* edited) noexcept = 0;
    ZUVO_METHOD put_IsBeingEdited(VARIANT_BOOL edited) noexcept = 0;
};

// Answered by a table.
ZUVO_INTERFACE(IStoredDataset, "B071A51F-CE80-4180-9E9D-EFBD53321EBD");
struct IStoredDataset : IUnknown
{
    ZUVO_METHOD get_DataSource(IUnknown** source) noexcept = 0;
};

namespace zuvo
{

// Of the data source that holds a table; null when there is none.
inline ComPtr<IEditState> EditStateOf(IUnknown* table)
{
    return As<IEditState>(Get(As<IStoredDataset>(table), &IStoredDataset::get_DataSource));
}

inline ComPtr<IAttachment> MakeAttachment(const std::wstring& name, const std::wstring& contentType,
                                          IMemoryStream* data)
{
    auto attachment = Create<IAttachment>(CLSID_Attachment);
    Check(attachment->put_Name(name.c_str()));
    Check(attachment->put_ContentType(contentType.c_str()));
    Check(attachment->putref_Data(data));
    return attachment;
}

} // namespace zuvo
