/*
 * Runs a status bar of two parts, a count and an outcome, with a progress bar lying over the
 * second. Texts, tips and icons are stored in m_contents before they are shown, so that a newly
 * created bar can take them over. Arrange has to follow each change of the parent's size, as it
 * places the bar, divides it and fits the progress bar to the outcome part.
 */
#include "identify/identify_status.h"

#include "framework/text.h"
#include "module/module.h"
#include "resources/identify_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

constexpr double CountPartShare = 0.75;
constexpr int CountPartExtra = 4;
constexpr int IconSize = 16;
constexpr int TipWidth = 250;

// A status bar shows a tip only for a text that it has to cut off.
constexpr std::size_t TipPadding = 512;

// The system keeps a shared icon, so each is loaded once.
HICON LoadCachedIcon(StatusIcon icon) noexcept
{
    if (icon == StatusIcon::None)
        return nullptr;
    const WORD id = icon == StatusIcon::Error ? IDI_STATUS_ERROR : IDI_STATUS_INFORMATION;
    return static_cast<HICON>(
        LoadImageW(ResourceInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, IconSize, IconSize, LR_SHARED));
}

} // namespace

void IdentifyStatusBar::CreateStatusBar(HWND parent)
{
    // The progress bar is a child of the old bar and is destroyed along with it.
    if (m_bar)
        DestroyWindow(m_bar);
    m_bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SBARS_TOOLTIPS, 0, 0, 0, 0,
                            parent, nullptr, ModuleInstance(), nullptr);
    m_progress = CreateWindowExW(WS_EX_TOPMOST, PROGRESS_CLASSW, nullptr, WS_CHILD, 0, 0, 0, 0, m_bar, nullptr,
                                 ModuleInstance(), nullptr);
    Send(m_bar, SB_SIMPLE, FALSE);
    const RECT client = ClientRect(parent);
    // Both windows were created without a size. The parts must also exist before ShowPart can fill
    // them with the stored contents.
    Arrange({client.right, client.bottom});
    ShowPart(StatusPart::Count);
    ShowPart(StatusPart::Outcome);
}

void IdentifyStatusBar::Forget() noexcept
{
    m_bar = m_progress = nullptr;
    m_contents = {};
}

void IdentifyStatusBar::Arrange(SIZE parent) const noexcept
{
    // In a parent no higher than the bar, the bar keeps its place.
    if (const long top = parent.cy - BarHeight(); top > 0)
        PlaceWindow(m_bar, {0, top, parent.cx, parent.cy});
    // For a parent 400 wide the first part ends at 300 + 4 = 304; the -1 extends the second to the
    // right border.
    const int edges[] = {static_cast<int>(CountPartShare * parent.cx) + CountPartExtra, -1};
    Send(m_bar, SB_SETPARTS, std::size(edges), edges);

    RECT outcome{};
    // Asked for after the parts are set, since they determine the rectangle. It is in the bar's
    // own coordinates, which suit its child.
    if (Send(m_bar, SB_GETRECT, StatusPart::Outcome, &outcome) && !IsRectEmpty(&outcome))
        PlaceWindow(m_progress, outcome);
}

void IdentifyStatusBar::OnNotify(const NMHDR& notification) const noexcept
{
    if (notification.code != TTN_GETDISPINFOW)
        return;
    const RECT bar = ScreenRect(m_bar);
    // Tips of the parent's other controls come through here too, so only those with the cursor
    // over the bar are changed. A maximum width is what makes a tip wrap.
    if (POINT cursor{}; GetCursorPos(&cursor) && PtInRect(&bar, cursor))
        Send(notification.hwndFrom, TTM_SETMAXTIPWIDTH, 0, TipWidth);
}

void IdentifyStatusBar::SetStatusPart(StatusPart part, const std::wstring& text, const std::wstring& tip,
                                      StatusIcon icon)
{
    if (!m_bar)
        return;
    m_contents[static_cast<int>(part)] = {text, tip, icon};
    ShowPart(part);
}

void IdentifyStatusBar::SetIdentifiedCount(long count)
{
    std::wstring text;
    // Above 1 the number is put into the text, while 1 and 0 have texts of their own. A negative
    // count leaves the text empty and so clears the part.
    if (count > 1)
        text = Format(ResourceText(IDS_IDENTIFIED_MANY), count);
    else if (count >= 0)
        text = ResourceText(count == 1 ? IDS_IDENTIFIED_ONE : IDS_IDENTIFIED_NONE);
    SetStatusPart(StatusPart::Count, text, text);
}

void IdentifyStatusBar::ShowProgress(long steps) const noexcept
{
    // With 10 steps the range is 1 to 11. Position 0 is raised to 1, an empty bar, and ten steps
    // of 1 fill it exactly.
    Send(m_progress, PBM_SETRANGE32, 1, steps + 1);
    Send(m_progress, PBM_SETSTEP, 1);
    SetProgress(0);
    ShowWindow(m_progress, SW_SHOW);
}

void IdentifyStatusBar::ShowPart(StatusPart part) const
{
    const Content& content = m_contents[static_cast<int>(part)];
    const std::wstring text = content.text + std::wstring(content.tip.empty() ? 0 : TipPadding, L' ');
    Send(m_bar, SB_SETTEXTW, part, text.c_str());
    Send(m_bar, SB_SETTIPTEXTW, part, content.tip.c_str());
    Send(m_bar, SB_SETICON, part, LoadCachedIcon(content.icon));
}

} // namespace zuvo
