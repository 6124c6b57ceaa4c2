// Entries for `ComObject` that answer a command's descriptive properties from resources. An id of 0 gives an empty
// text, or no image.
//
//     class CMyTool final : public ComObject<BaseTool, IMyTool>
//     CMyTool::CMyTool() : ComObject(ResourceInstance(), cursorId, bitmapId, ...) {}
#pragma once

#include "framework/com_object.h"
#include "framework/handles.h"
#include "platform/commands.h"

struct CommandSubType
{
    unsigned bitmapId;
    unsigned tooltipId;
    unsigned captionId;
    unsigned messageId;
    unsigned categoryId;
    const wchar_t* name;
};

struct MenuItem
{
    const CLSID* itemClass;
    VARIANT_BOOL beginsGroup;
    short reserved = 0;
};

class BaseCommand : public ICommand
{
public:
    using Interfaces = zuvo::InterfaceList<ICommand>;

    STDMETHODIMP get_Checked(VARIANT_BOOL* checked) noexcept override;
    STDMETHODIMP get_Name(BSTR* name) noexcept override;
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override;
    STDMETHODIMP get_Tooltip(BSTR* tooltip) noexcept override;
    STDMETHODIMP get_Message(BSTR* message) noexcept override;
    STDMETHODIMP get_HelpFile(BSTR* path) noexcept override;
    STDMETHODIMP get_HelpContextID(long* id) noexcept override;
    STDMETHODIMP get_Bitmap(ZUVO_OLE_HANDLE* bitmap) noexcept override;
    STDMETHODIMP get_Category(BSTR* category) noexcept override;

protected:
    BaseCommand(HINSTANCE resources, unsigned bitmapId, unsigned tooltipId, unsigned captionId, unsigned messageId,
                unsigned categoryId, const wchar_t* name) noexcept;
    ~BaseCommand() = default;

    void Describe(const CommandSubType& description) noexcept;

private:
    HRESULT AnswerText(BSTR* text, unsigned id) const noexcept;

    HINSTANCE m_resources;
    CommandSubType m_description;
    zuvo::UniqueBitmap m_bitmap;
};

// A cursor id of 0 is for a tool that answers `get_Cursor` itself.
class BaseTool : public BaseCommand, public ITool
{
public:
    using Interfaces = zuvo::InterfaceList<ICommand, ITool>;

    STDMETHODIMP OnClick() noexcept override { return S_OK; }

    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override;
    STDMETHODIMP OnMouseMove(long, long, long, long) noexcept override { return S_OK; }
    STDMETHODIMP OnMouseUp(long, long, long, long) noexcept override { return S_OK; }
    STDMETHODIMP OnDblClick() noexcept override { return S_OK; }
    STDMETHODIMP OnKeyDown(long, long) noexcept override { return S_OK; }
    STDMETHODIMP OnKeyUp(long, long) noexcept override { return S_OK; }
    STDMETHODIMP OnContextMenu(long x, long y, VARIANT_BOOL* handled) noexcept override;
    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE) noexcept override { return S_OK; }
    STDMETHODIMP Deactivate(VARIANT_BOOL* mayDeactivate) noexcept override;

protected:
    BaseTool(HINSTANCE resources, unsigned cursorId, WORD bitmapId, unsigned tooltipId, unsigned captionId,
             unsigned messageId, unsigned categoryId, const wchar_t* name) noexcept;
    ~BaseTool() = default;

private:
    HCURSOR m_cursor;
};

// The items end with an all-zero record and outlive the menu. Entry i shows subtype i of its class.
class BaseMenu : public IMenuDef
{
public:
    using Interfaces = zuvo::InterfaceList<IMenuDef>;

    STDMETHODIMP get_ItemCount(long* count) noexcept override;
    STDMETHODIMP GetItemInfo(long position, IItemDef* item) noexcept override;
    STDMETHODIMP get_Name(BSTR* name) noexcept override;
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override;

protected:
    // The last argument is how far the subtype advances from one entry to the next.
    BaseMenu(HINSTANCE resources, const wchar_t* name, unsigned captionId, const MenuItem* items,
             int subTypeStep) noexcept;
    ~BaseMenu() = default;

private:
    HINSTANCE m_resources;
    const wchar_t* m_name;
    unsigned m_captionId;
    std::span<const MenuItem> m_items;
    int m_subTypeStep;
};

// The table ends with `s_EmptyCommandSubItem` and outlives the command.
class BaseCommandSubType : public BaseCommand, public ICommandSubType
{
public:
    using Interfaces = zuvo::InterfaceList<ICommand, ICommandSubType>;

    static constexpr CommandSubType s_EmptyCommandSubItem{};

    // Any subtype is kept; one outside the table answers the failure of `CheckSubType`.
    STDMETHODIMP SetSubType(long subType) noexcept override;
    STDMETHODIMP GetCount(long* count) noexcept override;

protected:
    BaseCommandSubType(HINSTANCE resources, const CommandSubType* table) noexcept;
    ~BaseCommandSubType() = default;

    long GetSubType() const noexcept { return m_subType; }
    HRESULT CheckSubType(long index) const noexcept;

private:
    std::span<const CommandSubType> m_table;
    long m_subType = 0;
};
