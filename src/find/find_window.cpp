/*
 * Runs the frame of the Find window: it routes messages, commands and list notifications, sets up
 * the controls and tears them down, and switches between a collapsed form and one with results.
 * Closing only hides the window; its state goes in OnDestroy, and the object may follow in
 * OnFinalMessage. OnInitDialog measures the layout before the first collapse, and the later size
 * limits rest on those measurements.
 */
#include "find/find_window.h"

#include "resources/find_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

constexpr int IconSize = 16;

bool IsMirrored(HWND window) noexcept
{
    return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
}

UINT SearchingClip() noexcept
{
    // Only the success of the lookup matters; the class data is thrown away.
    WNDCLASSW unused;
    return GetClassInfoW(ResourceInstance(), L"AnimationCtrl", &unused) ? IDA_SEARCHING_MAP : IDA_SEARCHING_PAGE;
}

// After any other event the rows may belong to a document that is gone.
bool KeepsResults(long hookEvent) noexcept
{
    return hookEvent == HookFocusMapChanged || hookEvent == HookActiveViewChanged || hookEvent == HookSettingsChanged ||
           hookEvent == HookViewerChanged || hookEvent == HookWindowChanged;
}

} // namespace

CFindDlg::CFindDlg(const GUID& pageCategory, IFindTabEvents* events)
    : CBaseDlg(IDD_FIND), m_pageCategory(pageCategory), m_events(Make<PageEvents>(events))
{
}

Reply CFindDlg::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE:
        return OnSize(message);
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(message.Data<MINMAXINFO>());
        return 0;
    case WM_CONTEXTMENU:
        // Requests from other controls get no menu, but they still count as handled.
        if (reinterpret_cast<HWND>(message.wParam) == m_results.Handle())
            OnContextMenu(message.Point());
        return 0;
    case WM_CLOSE:
        // Hiding instead of destroying lets the same window be shown again with its pages.
        OnHide();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        return CBaseDlg::ProcessWindowMessage(message);
    }
}

Reply CFindDlg::OnCommand(int id, UINT code)
{
    if (id == IDOK && code == BN_CLICKED)
        OnFind();
    else if (id == IDCANCEL && code == BN_CLICKED)
        OnHide();
    else if (id == IDC_FIND_NEW_SEARCH)
        OnNewSearch();
    else if (id == IDC_FIND_STOP)
        OnStop();
    else
        return Unhandled;
    return 0;
}

Reply CFindDlg::OnNotify(NMHDR& notification)
{
    const bool fromList = notification.idFrom == IDC_FIND_RESULTS;
    if (notification.idFrom == IDC_FIND_TABS && notification.code == static_cast<UINT>(TCN_SELCHANGE))
        OnTabChange();
    else if (fromList && notification.code == static_cast<UINT>(LVN_COLUMNCLICK))
        OnColumnClick(reinterpret_cast<NMLISTVIEW&>(notification).iSubItem);
    else if (fromList && notification.code == static_cast<UINT>(NM_CLICK))
        OnListClick();
    else if (fromList && notification.code == static_cast<UINT>(NM_DBLCLK))
        OnListDblClk();
    else
        return Unhandled;
    return 0;
}

bool CFindDlg::OnInitDialog(LPARAM)
{
    // The window owns its own object from here on, since FindDlg holds only a weak pointer.
    // OnFinalMessage gives this reference up.
    m_self = shared_from_this();
    m_resize.Start(Handle(), CDialogResize::Frame::Sizable,
                   {{IDOK, CDialogResize::MoveX},
                    {IDCANCEL, CDialogResize::MoveX},
                    {IDC_FIND_ANIMATION, CDialogResize::MoveX},
                    {IDC_FIND_NEW_SEARCH, CDialogResize::MoveX},
                    {IDC_FIND_STOP, CDialogResize::MoveX},
                    {IDC_FIND_PAGE_AREA, CDialogResize::SizeX},
                    {IDC_FIND_TABS, CDialogResize::SizeX},
                    {IDC_FIND_RESULTS, CDialogResize::SizeX | CDialogResize::SizeY}});
    SetDialogFont(Handle());
    m_results.Attach(Item(IDC_FIND_RESULTS));
    // WM_SETICON does not take ownership, so m_icon must keep the handle for as long as the window
    // uses it.
    m_icon.Reset(static_cast<HICON>(
        LoadImageW(ResourceInstance(), MAKEINTRESOURCEW(IDI_FIND), IMAGE_ICON, IconSize, IconSize, LR_DEFAULTCOLOR)));
    Send(Handle(), WM_SETICON, ICON_SMALL, m_icon.Get());

    InitPages();

    Send(Item(IDC_FIND_ANIMATION), ACM_OPENW, ResourceInstance(), MAKEINTRESOURCEW(SearchingClip()));
    ShowIf(Item(IDC_FIND_ANIMATION), false);

    // The hint's position and the client height must be read before CollapseResults shrinks the
    // window. The collapsed form ends where the hint begins, so a hint at 200 gives a collapsed
    // height of 200.
    const RECT hint = RectInParent(Item(IDC_FIND_HINT));
    m_firstClientHeight = Height(ClientRect(Handle()));
    m_collapsedHeight = hint.top;
    CreateStatusBar(hint);
    CollapseResults();
    return true;
}

void CFindDlg::OnDestroy()
{
    // The pages lose their way back first, so nothing they do while closing reaches the event
    // receiver. The timer and the search end before the results and pages they could still use.
    m_events->Detach();
    m_clickTimer.Stop();
    AbandonSearch();
    ClearResults();
    m_addressPage.Reset();
    // The list is emptied before the first page is destroyed, so a message handled meanwhile finds
    // no half-destroyed pages in it.
    for (const Page& page : std::exchange(m_pages, {}))
        DestroyWindow(page.window);
}

void CFindDlg::OnFinalMessage() noexcept
{
    // The member is null before the reference is dropped. That drop may delete this object, so
    // nothing may follow it.
    std::exchange(m_self, nullptr).reset();
}

void CFindDlg::OnHide()
{
    // The search is stopped and its rows dropped before the window disappears, so it comes back
    // collapsed and empty.
    StopAndReset();
    ShowOwnedPopups(Handle(), FALSE);
    ShowWindow(Handle(), SW_HIDE);
}

void CFindDlg::OnNewSearch()
{
    const auto page = GetCurrentTab();
    if (!page)
        return;
    page->NewSearch();
    // No column has the number -1, so the next results start without a sort column.
    m_sortColumn = -1;
    m_sortDescending = false;
    CollapseResults();
    ClearResults();
}

void CFindDlg::StopAndReset()
{
    OnStop();
    CollapseResults();
    ClearResults();
}

void CFindDlg::OnHookChanged(long code)
{
    if (m_menu)
        m_menu->putref_Hook(Get(m_hook, &CHookActions::get_Hook));
    // The pages are told of the change in either case; only the running search and its rows depend
    // on the kind of event.
    if (!KeepsResults(code))
        StopAndReset();
    NotifyTabsOfViewChange();
}

void CFindDlg::CreateStatusBar(const RECT& hint)
{
    // Created without a size, because OnSize places it.
    m_statusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"ZUVO_Find_Status_Bar_Control",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SBARS_SIZEGRIP, 0, 0, 0,
                                  0, Handle(), nullptr, ModuleInstance(), nullptr);

    // The text lines up with the hint, whose edges change places in a mirrored window.
    long edges[] = {hint.left, hint.right};
    if (IsMirrored(Handle()))
        std::swap(edges[0], edges[1]);
    Send(m_statusBar, SB_SIMPLE, FALSE);
    // The numbers are the right edges of the parts and must rise: with a hint from 10 to 300, part
    // 0 ends at 10 and part 1 spans 10 to 300.
    Send(m_statusBar, SB_SETPARTS, std::size(edges), edges);
    Send(m_statusBar, SB_SETTEXTW, SBT_NOBORDERS, L"");
    SetStatusText(IDS_FIND_READY);
}

void CFindDlg::SetStatusText(const std::wstring& text) const noexcept
{
    const WPARAM part = IsMirrored(Handle()) ? 0 : 1;
    if (m_statusBar)
        Send(m_statusBar, SB_SETTEXTW, part | SBT_NOBORDERS, text.c_str());
}

Reply CFindDlg::OnSize(const Message& message) const
{
    // WM_SIZE can arrive before OnInitDialog has created the bar.
    if (m_statusBar)
    {
        const long width = LOWORD(message.lParam);
        const long height = HIWORD(message.lParam);
        // A client height is compared with an outer height here. A collapsed window's client area
        // is smaller than its outer height, so the hint and the bar stay hidden in that form.
        const bool hasRoom = height >= CollapsedOuterHeight();
        ShowHintAndStatus(hasRoom);
        // The bar keeps its own height and sits at the bottom: in a client area 400 high, a bar of
        // 22 runs from 378 to 400.
        if (hasRoom)
            PlaceWindow(m_statusBar, {0, height - Height(ScreenRect(m_statusBar)), width, height});
    }
    // The controls, including the page area, move first; the pages are placed after them.
    const Reply reply = m_resize.Process(message);
    // Walks a copy, because placing a page sends messages, and a change to m_pages in a handler
    // would break the loop.
    for (const Page& page : std::vector(m_pages))
        PlacePage(page.window);
    return reply;
}

void CFindDlg::OnGetMinMaxInfo(MINMAXINFO& limits) const noexcept
{
    limits.ptMinTrackSize = {2 * GetSystemMetrics(SM_CYSIZEFRAME), GetDialogFrameHeight()};
    // The cap holds only while collapsed. The test for a positive height covers messages that
    // arrive before OnInitDialog has measured anything.
    if (!m_expanded && m_collapsedHeight > 0)
        limits.ptMaxTrackSize.y = CollapsedOuterHeight();
}

long CFindDlg::GetDialogFrameHeight() noexcept
{
    // With a caption of 23, a border of 1 and a sizing frame of 4, this gives 23 + 2 + 8 = 33.
    return GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYBORDER) + 2 * GetSystemMetrics(SM_CYSIZEFRAME);
}

void CFindDlg::SetOuterHeight(long height) const noexcept
{
    // SWP_NOMOVE makes the two zeros irrelevant; the current width is passed back unchanged.
    SetWindowPos(Handle(), nullptr, 0, 0, Width(ScreenRect(Handle())), height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFindDlg::ShowHintAndStatus(bool shown) const noexcept
{
    ShowIf(m_statusBar, shown);
    ShowIf(Item(IDC_FIND_HINT), shown);
}

void CFindDlg::CollapseResults() noexcept
{
    // Set before the resize, because OnGetMinMaxInfo and its height cap read this flag while the
    // size changes.
    m_expanded = false;
    SetOuterHeight(CollapsedOuterHeight());

    // A control that is disabled while it has the focus takes the keyboard away from the whole window.
    if (GetFocus() == m_results.Handle())
        SetFocus(GetNextDlgTabItem(Handle(), nullptr, FALSE));
    EnableWindow(m_results.Handle(), FALSE);
    ShowHintAndStatus(false);
}

void CFindDlg::ExpandResults() noexcept
{
    // Lifts the height cap first; otherwise the resize below would be held to the collapsed
    // height.
    m_expanded = true;
    if (Height(ScreenRect(Handle())) < m_firstClientHeight)
        SetOuterHeight(m_firstClientHeight);
    ShowHintAndStatus(true);
}

} // namespace zuvo
