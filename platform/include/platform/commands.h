// What a host asks of its commands, tools and menus.
#pragma once

#include "platform/services.h"

using ZUVO_OLE_HANDLE = OLE_HANDLE;

enum MouseButton : long
{
    NoButton = 0,
    LeftButton = 1,
    RightButton = 2,
    MiddleButton = 4,
};

enum ShiftKey : long
{
    NoShiftKey = 0,
    ShiftHeld = 1,
    ControlHeld = 2,
    AltHeld = 4,
};

ZUVO_INTERFACE(ICommand, "8C17EA8E-DC5E-4C12-8399-9B08F0D558E7");
struct ICommand : IUnknown
{
    ZUVO_METHOD get_Enabled(VARIANT_BOOL* enabled) noexcept = 0;
    ZUVO_METHOD get_Checked(VARIANT_BOOL* checked) noexcept = 0;
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Caption(BSTR* caption) noexcept = 0;
    ZUVO_METHOD get_Tooltip(BSTR* tooltip) noexcept = 0;
    ZUVO_METHOD get_Message(BSTR* message) noexcept = 0;
    ZUVO_METHOD get_HelpFile(BSTR* path) noexcept = 0;
    ZUVO_METHOD get_HelpContextID(long* id) noexcept = 0;

    // The command keeps the bitmap.
    ZUVO_METHOD get_Bitmap(ZUVO_OLE_HANDLE* bitmap) noexcept = 0;
    ZUVO_METHOD get_Category(BSTR* category) noexcept = 0;
    ZUVO_METHOD OnCreate(IDispatch* hook) noexcept = 0;
    ZUVO_METHOD OnClick() noexcept = 0;
};

// Positions are client pixels of the view's window. A double click arrives as down, up, `OnDblClick`, up.
ZUVO_INTERFACE(ITool, "C5706F62-A0A0-4148-9933-2A7E8919298E");
struct ITool : IUnknown
{
    ZUVO_METHOD get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept = 0;
    ZUVO_METHOD OnMouseDown(long button, long shift, long x, long y) noexcept = 0;
    ZUVO_METHOD OnMouseMove(long button, long shift, long x, long y) noexcept = 0;
    ZUVO_METHOD OnMouseUp(long button, long shift, long x, long y) noexcept = 0;
    ZUVO_METHOD OnDblClick() noexcept = 0;
    ZUVO_METHOD OnKeyDown(long key, long shift) noexcept = 0;
    ZUVO_METHOD OnKeyUp(long key, long shift) noexcept = 0;
    ZUVO_METHOD OnContextMenu(long x, long y, VARIANT_BOOL* handled) noexcept = 0;

    // The view has been painted; the tool draws its feedback again.
    ZUVO_METHOD Refresh(ZUVO_OLE_HANDLE dc) noexcept = 0;
    ZUVO_METHOD Deactivate(VARIANT_BOOL* mayDeactivate) noexcept = 0;
};

// A command that is a window on the toolbar.
ZUVO_INTERFACE(IToolControl, "ED6549B5-E953-4541-BE93-3172A9A22DAE");
struct IToolControl : IUnknown
{
    ZUVO_METHOD get_hWnd(OLE_HANDLE* window) noexcept = 0;
    ZUVO_METHOD OnFocus(IUnknown* toolbar) noexcept = 0;
    ZUVO_METHOD OnDrop(long barKind, VARIANT_BOOL* accepted) noexcept = 0;
};

// One class that stands for several commands. Subtypes count from 0.
ZUVO_INTERFACE(ICommandSubType, "A4C1A0A4-E785-4CDB-A61B-AFD8F070CD46");
struct ICommandSubType : IUnknown
{
    ZUVO_METHOD SetSubType(long subType) noexcept = 0;
    ZUVO_METHOD GetCount(long* count) noexcept = 0;
};

// The host's record of one menu entry, which the menu fills.
ZUVO_INTERFACE(IItemDef, "771513E2-FC7A-416D-857F-B7847984EFE3");
struct IItemDef : IUnknown
{
    ZUVO_METHOD Describe(REFCLSID command, long subType, VARIANT_BOOL beginsGroup) noexcept = 0;
};

ZUVO_INTERFACE(IMenuDef, "279C3850-61F4-414C-8D9A-25A8A885ECFE");
struct IMenuDef : IUnknown
{
    ZUVO_METHOD get_ItemCount(long* count) noexcept = 0;
    ZUVO_METHOD GetItemInfo(long position, IItemDef* item) noexcept = 0;
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Caption(BSTR* caption) noexcept = 0;
};

// How an object tells its class.
ZUVO_INTERFACE(IClassID, "D9BE2826-8B81-4316-AF66-B27099532DB2");
struct IClassID : IUnknown
{
    ZUVO_METHOD get_CLSID(GUID* clsid) noexcept = 0;
    ZUVO_METHOD get_ProgID(BSTR* progId) noexcept = 0;
};

// A tool that also works in a host's secondary view windows.
ZUVO_INTERFACE(IViewerWindowTool, "B24D4762-7210-4296-8246-7B2062B2D969");
struct IViewerWindowTool : IUnknown
{
    ZUVO_METHOD get_Supported(VARIANT_BOOL* supported) noexcept = 0;
};

enum class SkinColor : long
{
    WindowBackground = 16,
    EditBackground = 18,
};

// The colours that a host wants its commands' windows to have.
ZUVO_INTERFACE(ISkin, "A454E744-A8B7-4528-B04E-37EBD6852A3F");
struct ISkin : IUnknown
{
    ZUVO_METHOD get_Color(SkinColor index, COLORREF* color) noexcept = 0;
};

ZUVO_INTERFACE(IJhSkinAdmin, "12356331-210F-4EF6-9BA0-34321F7B620A");
struct IJhSkinAdmin : IUnknown
{
    ZUVO_METHOD putref_Skin(ISkin* skin) noexcept = 0;
};

namespace zuvo
{

inline ZUVO_OLE_HANDLE ToOleHandle(const void* handle) noexcept
{
    return static_cast<ZUVO_OLE_HANDLE>(reinterpret_cast<UINT_PTR>(handle));
}

template <class Handle> Handle FromOleHandle(ZUVO_OLE_HANDLE handle) noexcept
{
    return reinterpret_cast<Handle>(static_cast<INT_PTR>(static_cast<LONG>(handle)));
}

} // namespace zuvo
