#include "identify/attachments/attachments_strip.h"

#include "common/helpers.h"
#include "framework/text.h"
#include "identify/attachments/file_images.h"
#include "identify/identify_helpers.h"
#include "platform/commands.h"
#include "resources/attachments_ids.h"
#include "resources/picture_ids.h"
#include "zuvoControls/attachments.h"

#include <shellapi.h>

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr SIZE ToolbarSize{40, 20};
constexpr int ImageSize = 16;
constexpr std::size_t MostMenuEntries = 19;
constexpr UINT FirstEntryCommand = 1;

struct AttachmentEntry
{
    std::wstring name;
    ComPtr<IAttachment> attachment;
    UniqueBitmap image;
};

// By name; none when they are too many for a menu.
std::vector<AttachmentEntry> MenuEntriesOf(const RowAttachments& attachments)
{
    const auto all = attachments.All(Fetch::InfoOnly);
    if (all.size() > MostMenuEntries)
        return {};
    HIMAGELIST images = GetSystemImageList(SHGFI_SMALLICON);
    std::vector<AttachmentEntry> entries;
    for (const auto& attachment : all)
    {
        const std::wstring name = Get(attachment, &IAttachment::get_Name);
        entries.push_back({name, attachment, GetFileTypeBitmap(name, images)});
    }
    std::ranges::sort(entries,
                      [](const auto& a, const auto& b) { return _wcsicmp(a.name.c_str(), b.name.c_str()) < 0; });
    return entries;
}

// A single ampersand would vanish from the name and underline the next letter.
std::wstring MenuLabel(const AttachmentEntry& entry)
{
    std::wstring name;
    for (const wchar_t c : entry.name)
        name.append(c == L'&' ? 2 : 1, c);
    return Format(L"%s (%s)", name, FormatSize(Get(entry.attachment, &IAttachment::get_Size)));
}

void InsertEntries(HMENU menu, const std::vector<AttachmentEntry>& entries)
{
    UINT position = 0;
    for (const AttachmentEntry& entry : entries)
    {
        InsertMenuW(menu, position, MF_BYPOSITION | MF_STRING, FirstEntryCommand + position, MenuLabel(entry).c_str());
        if (entry.image)
            SetMenuItemBitmaps(menu, position, MF_BYPOSITION, entry.image, nullptr);
        ++position;
    }
    if (position > 0)
        InsertMenuW(menu, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

} // namespace

CIdentifyAttachments::CIdentifyAttachments() : CBaseDlg(IDD_ATTACHMENTS_STRIP) {}

bool CIdentifyAttachments::SetRow(IUnknown* object)
{
    const auto row = As<IRow>(object);
    m_attachments = RowAttachments(row || !Is<IIdentifyTarget>(object) ? row : RowOfResult(object));
    return UpdateCaption();
}

bool CIdentifyAttachments::UpdateCaption()
{
    const auto count = static_cast<int>(m_attachments.All(Fetch::InfoOnly).size());
    m_hasAttachments = count > 0;
    if (m_hasAttachments)
        SetWindowTextW(Item(IDC_STRIP_LABEL), Format(L"%s (%d)", ResourceText(IDS_ATTACHMENTS), count).c_str());
    return m_hasAttachments;
}

bool CIdentifyAttachments::OnInitDialog(LPARAM)
{
    CreateToolbar();
    SetDialogFont(Handle());
    return false;
}

Reply CIdentifyAttachments::OnCommand(int id, UINT code)
{
    if (id != ID_STRIP_BUTTON || code != BN_CLICKED)
        return Unhandled;
    OpenAttachmentManager(Item(IDC_STRIP_TOOLBAR));
    return 0;
}

Reply CIdentifyAttachments::OnNotify(NMHDR& notification)
{
    if (notification.idFrom != IDC_STRIP_TOOLBAR || notification.code != static_cast<UINT>(TBN_DROPDOWN))
        return Unhandled;
    OnAttachmentsButton();
    return TBDDRET_DEFAULT;
}

void CIdentifyAttachments::CreateToolbar()
{
    constexpr DWORD Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_TRANSPARENT |
                            TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS | CCS_VERT | CCS_NODIVIDER |
                            CCS_NOPARENTALIGN | CCS_NORESIZE;
    HWND toolbar = CreateWindowW(TOOLBARCLASSNAMEW, nullptr, Style, 0, 0, ToolbarSize.cx, ToolbarSize.cy, Handle(),
                                 reinterpret_cast<HMENU>(IDC_STRIP_TOOLBAR), ModuleInstance(), nullptr);
    if (!toolbar)
        return;
    Send(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    Send(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);

    m_images.Reset(ImageList_Create(ImageSize, ImageSize, ILC_COLOR32 | ILC_MASK, 1, 0));
    const UniqueBitmap image(LoadImageResource(ResourceInstance(), MAKEINTRESOURCEW(IDP_ATTACHMENT), nullptr));
    ImageList_AddMasked(m_images, image, GetSysColor(COLOR_WINDOW));
    Send(toolbar, TB_SETIMAGELIST, 0, m_images.Get());

    TBBUTTON button{};
    button.idCommand = ID_STRIP_BUTTON;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_DROPDOWN;
    button.iString = -1;
    Send(toolbar, TB_ADDBUTTONSW, 1, &button);

    // The toolbar destroys the tooltip that it was given.
    HWND tooltip =
        CreateWindowW(TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 0, 0, Handle(), nullptr, ModuleInstance(), nullptr);
    Send(toolbar, TB_SETTOOLTIPS, tooltip);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = toolbar;
    tool.uId = ID_STRIP_BUTTON;
    tool.hinst = ResourceInstance();
    tool.lpszText = MAKEINTRESOURCEW(IDS_OPEN_ATTACHMENT_MANAGER);
    Send(toolbar, TB_GETITEMRECT, 0, &tool.rect);
    Send(tooltip, TTM_ADDTOOLW, 0, &tool);
}

void CIdentifyAttachments::OnAttachmentsButton() const
{
    // The host's messages are delivered while the menu is open, and may bring another row or release the tool.
    const RowAttachments attachments = m_attachments;
    const Lifetime::Watch alive(ObjectLifetime());
    if (!attachments.Manager())
        return;

    RECT button{};
    Send(Item(IDC_STRIP_TOOLBAR), TB_GETITEMRECT, 0, &button);
    POINT at{button.left, button.bottom};
    ClientToScreen(Handle(), &at);

    const std::vector<AttachmentEntry> entries = MenuEntriesOf(attachments);
    const UniqueMenu menu(LoadMenuW(ResourceInstance(), MAKEINTRESOURCEW(IDR_ATTACHMENTS)));
    HMENU popup = GetSubMenu(menu, 0);
    InsertEntries(popup, entries);

    const UINT command = [&] {
        const ToolbarTipsHeld tips(Item(IDC_STRIP_TOOLBAR)); // one that is due would come up over the menu
        return TrackPopupMenu(popup, TPM_RETURNCMD, ClampToMonitorWorkArea(at.x, at.y), at.y, 0, Handle(), nullptr);
    }();
    if (!alive || !command)
        return;
    if (command == ID_ATTACHMENT_MANAGER)
        OpenAttachmentManager(Handle());
    else
        attachments.Open(Get(entries.at(command - FirstEntryCommand).attachment, &IAttachment::get_Id), Handle(),
                         L"open");
}

void CIdentifyAttachments::OpenAttachmentManager(HWND parent) const
{
    if (const ComPtr<IRow> row = m_attachments.Row())
        Get(TryCreate<IAttachmentsDlg>(CLSID_AttachmentsDlg), &IAttachmentsDlg::EditAttachments, row, VARIANT_FALSE,
            ToOleHandle(parent));
}

} // namespace zuvo
