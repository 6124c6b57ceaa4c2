/*
 * Shows credits in a rich edit control, with layer names in bold, links that open on a click and a
 * way to copy text. OnInitDialog readies the control, FillCredits writes the list through
 * AppendText, and only then are notifications switched on; OnNotify passes them to the handlers
 * for links, size and keys. The control's selection serves as working state: appending, reading a
 * link and copying everything all move it.
 */
#include "display_tools/credits_dialog.h"

#include "common/base_dlg.h"
#include "resources/display_tools_ids.h"

#include <shellapi.h>

namespace zuvo
{
namespace
{

constexpr long FocusHolderSize = 10;
constexpr CHARRANGE Everything{0, -1};
constexpr CHARRANGE Nothing{-1, 0};

} // namespace

// The library is loaded before DoModal creates the controls, since a dialog can't be created while
// a window class in its template is unregistered.
CServiceLayerCreditsDialog::CServiceLayerCreditsDialog(std::vector<Credit> credits) noexcept
    : Dialog(ResourceInstance(), IDD_CREDITS), m_credits(std::move(credits)),
      m_richEditLibrary(LoadLibraryW(L"RICHED20.DLL"))
{
}

Reply CServiceLayerCreditsDialog::ProcessWindowMessage(const Message& message)
{
    if (message.id != WM_CONTEXTMENU)
        return Dialog::ProcessWindowMessage(message);
    OnCreditsContextMenu(message.Point());
    return 0;
}

bool CServiceLayerCreditsDialog::OnInitDialog(LPARAM)
{
    m_text = Item(IDC_CREDITS_TEXT);
    // Detection is on before the text arrives, so links are marked as it is inserted.
    Send(m_text, EM_AUTOURLDETECT, TRUE);
    Send(m_text, EM_SETWORDWRAPMODE, WBF_OVERFLOW);

    // The button keeps the focus from just outside the window, so that the text shows no caret.
    const RECT client = ClientRect(Handle());
    PlaceWindow(m_text, client);
    PlaceWindow(Item(IDC_CREDITS_FOCUS_HOLDER),
                {client.left, client.bottom, client.left + FocusHolderSize, client.bottom + FocusHolderSize});

    FillCredits();
    // The mask is set after filling, so that inserting text raises none of these notifications;
    // the request below then asks for the needed size once.
    Send(m_text, EM_SETEVENTMASK, 0, Send(m_text, EM_GETEVENTMASK) | ENM_REQUESTRESIZE | ENM_LINK | ENM_KEYEVENTS);
    Send(m_text, EM_REQUESTRESIZE);
    CenterWindow(Handle());
    return true;
}

Reply CServiceLayerCreditsDialog::OnCommand(int id, UINT code)
{
    return id == IDCANCEL && code == BN_CLICKED ? OnCloseCmd(*this) : Unhandled;
}

Reply CServiceLayerCreditsDialog::OnNotify(NMHDR& notification)
{
    // Each code comes with its own structure, which begins with NMHDR, so a cast is valid only
    // once the code has matched.
    if (notification.idFrom == IDC_CREDITS_TEXT && notification.code == EN_LINK)
        return OnLinkClick(reinterpret_cast<const ENLINK&>(notification));
    if (notification.idFrom == IDC_CREDITS_TEXT && notification.code == EN_REQUESTRESIZE)
        return OnRequestResize(reinterpret_cast<const REQRESIZE&>(notification));
    if (notification.idFrom == IDC_CREDITS_TEXT && notification.code == EN_MSGFILTER)
        return OnKey(reinterpret_cast<const MSGFILTER&>(notification));
    return Unhandled;
}

Reply CServiceLayerCreditsDialog::OnLinkClick(const ENLINK& link)
{
    // Mouse moves over a link arrive here too; 0 leaves them to the control.
    if (link.msg != WM_LBUTTONDOWN)
        return 0;
    Select(link.chrg);
    if (const auto address = AddressToOpen(GetSelectedText()))
        ShellExecuteW(Handle(), L"open", address->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return 1;
}

Reply CServiceLayerCreditsDialog::OnRequestResize(const REQRESIZE& request) noexcept
{
    // The request tells how tall the whole text is: 420 in a control 300 high brings the scroll
    // bar.
    if (Height(ScreenRect(m_text)) < Height(request.rc))
        Send(m_text, EM_SHOWSCROLLBAR, SB_VERT, TRUE);
    return 1;
}

// The control would copy the selection with these keys itself, and leave what it copied bound to its library.
Reply CServiceLayerCreditsDialog::OnKey(const MSGFILTER& key) noexcept
{
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool copies = key.msg == WM_KEYDOWN && control && (key.wParam == 'C' || key.wParam == VK_INSERT);
    if (copies)
        CopySelection();
    // True makes the control ignore the key, so it doesn't copy a second time.
    return copies;
}

void CServiceLayerCreditsDialog::OnCreditsContextMenu(POINT point) noexcept
{
    const UniqueMenu menu(LoadMenuW(ResourceInstance(), MAKEINTRESOURCEW(IDR_CREDITS_MENU)));
    if (!menu)
        return;
    if (const bool byKeyboard = point.x == -1 && point.y == -1; byKeyboard)
    {
        const RECT text = ScreenRect(m_text);
        point = {text.left, text.top};
    }

    SetForegroundWindow(Handle());
    if (TrackPopupMenu(GetSubMenu(menu, 0), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, Handle(), nullptr) !=
        ID_CREDITS_COPY)
        return;

    const CHARRANGE selection = Selection();
    // With nothing selected, as when both ends are 7, the whole text is copied and the selection
    // then cleared; a real selection is copied and stays.
    const bool copiesAll = selection.cpMin == selection.cpMax;
    if (copiesAll)
        Select(Everything);
    CopySelection();
    if (copiesAll)
        Select(Nothing);
}

// What the control copies is a data object whose code lives in the rich edit library, which goes with the window: the
// host would find the clipboard empty, and fault when it ends OLE. Rendering the object at once leaves plain data.
void CServiceLayerCreditsDialog::CopySelection() const noexcept
{
    Send(m_text, WM_COPY);
    OleFlushClipboard();
}

void CServiceLayerCreditsDialog::FillCredits() noexcept
{
    CHARFORMAT2W plain{};
    plain.cbSize = sizeof(CHARFORMATW);
    Send(m_text, EM_GETCHARFORMAT, SCF_DEFAULT, &plain);
    // A format changes just the attributes in its mask. Without the link bit, inserted text leaves
    // link marks to the control's own detection.
    plain.dwMask &= ~CFM_LINK;
    CHARFORMAT2W heading = plain;
    heading.dwMask = CFM_BOLD | CFM_COLOR;
    heading.dwEffects = CFE_BOLD;
    heading.crTextColor = GetSysColor(COLOR_INFOTEXT);

    for (const Credit& credit : m_credits)
    {
        if (&credit != &m_credits.front())
            AppendText(L"\r\n\r\n", plain);
        AppendText(credit.layerName.c_str(), heading);
        AppendText(L" - ", plain);
        AppendText(credit.text.c_str(), plain);
    }
    AppendText(L"\r\n", plain);
    Select({0, 0});
}

void CServiceLayerCreditsDialog::AppendText(const wchar_t* text, const CHARFORMAT2W& format) noexcept
{
    const long end = GetWindowTextLengthW(m_text);
    Select({end, end});
    // Set on an empty selection, the format applies to the text inserted next.
    Send(m_text, EM_SETCHARFORMAT, SCF_SELECTION, &format);
    Send(m_text, EM_REPLACESEL, FALSE, text);
}

void CServiceLayerCreditsDialog::Select(CHARRANGE range) noexcept
{
    Send(m_text, EM_EXSETSEL, 0, &range);
}

CHARRANGE CServiceLayerCreditsDialog::Selection() const noexcept
{
    CHARRANGE range{};
    Send(m_text, EM_EXGETSEL, 0, &range);
    return range;
}

std::wstring CServiceLayerCreditsDialog::GetSelectedText() const
{
    const CHARRANGE range = Selection();
    // A range from 10 to 25 needs 15 characters; the null that the control adds falls on the
    // string's own terminator.
    std::wstring text(range.cpMax - range.cpMin, L'\0');
    text.resize(Send(m_text, EM_GETSELTEXT, 0, text.data()));
    return text;
}

} // namespace zuvo
