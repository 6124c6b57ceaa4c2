/*
 * Places the Identify window and divides its client area among the chooser, the tree, the
 * splitter, the attribute pane and the status bar. The window's bounds and the share of the split
 * live in the registry between sessions. OnSize and OnSplitterMoved both end in ArrangeSplit: the
 * first derives the bar's position from m_topFraction, the second derives m_topFraction from the
 * bar.
 */
#include "framework/text.h"
#include "identify/identify_dlg.h"
#include "identify/identify_helpers.h"
#include "resources/identify_ids.h"

#include <algorithm>
#include <cwchar>

namespace zuvo
{
namespace
{

constexpr wchar_t TopFractionValue[] = L"TopPercent";
constexpr wchar_t PositionValue[] = L"IdentifyDialogWindowPos";
constexpr wchar_t PositionFormat[] = L"%ld,%ld,%ld,%ld";

constexpr double DefaultTopFraction = 0.25;
constexpr double TopFractionLimit = 100;
constexpr long DesktopMargin = 20;
constexpr long HeightAboveOwnerBottom = 40;
constexpr long GapUnderChooser = 4;

std::wstring ReadSetting(const wchar_t* name)
{
    Bstr text;
    GetRegString(IdentifySettingsKey, name, HKEY_CURRENT_USER, text.Put());
    return text.Text();
}

void WriteSetting(const wchar_t* name, const std::wstring& text) noexcept
{
    WriteRegString(IdentifySettingsKey, name, text.c_str(), HKEY_CURRENT_USER);
}

// Nothing unless it is a rectangle whose caption the user can reach.
std::optional<RECT> ReadStoredBounds()
{
    RECT bounds{};
    // The result is the count of numbers read, so a text such as "10,20,300" gives 3 and is turned
    // down below.
    const int numbers = std::swscanf(ReadSetting(PositionValue).c_str(), PositionFormat, &bounds.left, &bounds.top,
                                     &bounds.right, &bounds.bottom);
    RECT desktop = ScreenRect(GetDesktopWindow());
    // A negative amount shrinks the rectangle: on a desktop of 1920 by 1080 the stored corner must
    // lie within 20 to 1899 across and 20 to 1059 down.
    InflateRect(&desktop, -DesktopMargin, -DesktopMargin);
    if (numbers != 4 || IsRectEmpty(&bounds) || !PtInRect(&desktop, {bounds.left, bounds.top}))
        return std::nullopt;
    return bounds;
}

RECT WorkAreaAround(HWND window) noexcept
{
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

bool IsInFloatingPane(HWND window) noexcept
{
    // GetParent also returns the owner of a popup window, so the walk climbs through owners as
    // well as parents.
    while ((window = GetParent(window)))
    {
        wchar_t className[128] = {};
        GetClassNameW(window, className, std::size(className));
        if (std::wstring_view(className) == L"XTPDockingPaneMiniWnd")
            return true;
    }
    return false;
}

} // namespace

double CQVIdentifyDlg::ReadTopFraction()
{
    const std::wstring text = ReadSetting(TopFractionValue);
    wchar_t* rest = nullptr;
    const double fraction = std::wcstod(text.c_str(), &rest);
    // Trailing characters, an empty text and a stored 0.00 all lead to the default, so a tree that
    // was collapsed is open again in a new dialog object.
    return !*rest && fraction > 0 && fraction < TopFractionLimit ? fraction : DefaultTopFraction;
}

void CQVIdentifyDlg::ReadWindowPos() const
{
    if (const auto stored = ReadStoredBounds())
    {
        // SW_HIDE keeps the window hidden while it is placed; if the call fails, the default place
        // below is used.
        const WINDOWPLACEMENT placement{sizeof placement, 0, SW_HIDE, {}, {}, *stored};
        if (SetWindowPlacement(Handle(), &placement))
            return;
    }

    // A child window gets its parent only after this, and keeps its coordinates when it does.
    HWND owner = GetWindow(Handle(), GW_OWNER);
    const bool isChild = GetWindowStyle(Handle()) & WS_CHILD;
    const RECT limits = isChild ? ClientRect(owner) : WorkAreaAround(owner ? owner : Handle());
    const RECT around = owner && !isChild ? ScreenRect(owner) : limits;
    // The default place is near the owner's lower left corner: with its bottom at 900 and a dialog
    // 300 high, the top is 900 - 40 - 300 = 560. The upper limit wins when the dialog is too tall
    // for that.
    const long top = std::max(around.bottom - HeightAboveOwnerBottom - Height(ScreenRect(Handle())), limits.top);
    SetWindowPos(Handle(), nullptr, around.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQVIdentifyDlg::WriteWindowPos() const
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(Handle(), &placement))
        return;
    // The normal position is the restored rectangle even while the window is minimized or
    // maximized, in the same coordinates that SetWindowPlacement takes.
    const RECT& bounds = placement.rcNormalPosition;
    WriteSetting(PositionValue, Format(PositionFormat, bounds.left, bounds.top, bounds.right, bounds.bottom));
}

void CQVIdentifyDlg::OnSize()
{
    // Comes first because it may replace the status bar, which is arranged next and whose height
    // SplitArea subtracts.
    FollowDocking();
    const RECT client = ClientRect(Handle());
    m_status.Arrange({client.right, client.bottom});

    HWND chooser = Item(IDC_IDENTIFY_FROM);
    if (const RECT bounds = RectInParent(chooser); client.right > bounds.left)
    {
        PlaceWindow(chooser, {bounds.left, bounds.top, client.right, bounds.bottom});
        InvalidateRect(chooser, nullptr, TRUE);
    }
    // The share is taken of the whole client extent, not of the split area: 0.25 of a height of
    // 400 asks for the bar at 100, which ArrangeSplit then limits.
    ArrangeSplit(static_cast<long>((m_splitter.IsVerticalSplit() ? client.right : client.bottom) * m_topFraction));
}

void CQVIdentifyDlg::OnSplitterMoved()
{
    const bool vertical = m_splitter.IsVerticalSplit();
    const RECT bar = RectInParent(Item(IDC_IDENTIFY_SPLITTER));
    const bool collapsed =
        (m_splitter.IsCollapsed() && m_splitter.CollapsUp()) || (!vertical && bar.top < SplitArea().top);
    // A collapsed tree is recorded as 0, not as the bar's limited place. If the area starts at 30,
    // then 30 of 300 would be stored as 0.10 and would open the tree by 30 once the window is 600
    // high.
    const long position = collapsed ? 0 : vertical ? bar.left : bar.top;
    ArrangeSplit(position);

    const RECT client = ClientRect(Handle());
    const long extent = vertical ? client.right : client.bottom;
    m_topFraction = extent > 0 ? static_cast<double>(position) / extent : 0;
    WriteSetting(TopFractionValue, Format(L"%.2f", m_topFraction));
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// A status bar decides on its size grip once, when it is made.
void CQVIdentifyDlg::FollowDocking()
{
    // The negation asks whether the answer is still unknown, not whether it is false. Once known,
    // it changes just from true to false, when the window leaves the floating pane.
    if (!m_floating && IsVisible())
        m_floating = IsInFloatingPane(Handle());
    else if (m_floating == true && !IsInFloatingPane(Handle()))
    {
        m_floating = false;
        m_status.CreateStatusBar(Handle());
    }
}

RECT CQVIdentifyDlg::SplitArea() const noexcept
{
    const RECT client = ClientRect(Handle());
    const long top = RectInParent(Item(IDC_IDENTIFY_FROM)).bottom + GapUnderChooser;
    // In a very low window the area becomes empty rather than upside down.
    return {0, top, client.right, std::max(client.bottom - m_status.BarHeight(), top)};
}

// The bar stays inside the area wherever it is wanted, so that the user can always grab it.
void CQVIdentifyDlg::ArrangeSplit(long barPosition) const noexcept
{
    const bool vertical = m_splitter.IsVerticalSplit();
    // The member pointers let the same arithmetic serve both directions of the split.
    const auto start = vertical ? &RECT::left : &RECT::top;
    const auto end = vertical ? &RECT::right : &RECT::bottom;

    const RECT area = SplitArea();
    RECT tree = area;
    RECT bar = area;
    RECT pane = area;
    // For an area from 30 to 380 and a bar 5 thick, a wish of 0 gives 30, 100 stays 100, and 500
    // gives 375. If the bar does not fit at all, the start of the area wins.
    tree.*end = bar.*start = std::max(std::min(barPosition, area.*end - SplitterCtrl::SplitterSize()), area.*start);
    bar.*end = pane.*start = bar.*start + SplitterCtrl::SplitterSize();
    // When the bar reaches past the area, the pane gets a size of zero instead of a negative one.
    pane.*end = std::max(pane.*end, pane.*start);

    PlaceWindow(m_tree.Handle(), tree);
    PlaceWindow(Item(IDC_IDENTIFY_SPLITTER), bar);
    PlaceWindow(m_pane.Handle(), pane);

    // The three overlap while they move, and take each other's pixels along.
    RedrawWindow(Handle(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace zuvo
