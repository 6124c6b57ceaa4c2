/*
 * Shows a short text in a small popup near a point of a parent window and, if asked, lets it fade.
 * SetText measures the text and sizes the window, so it comes before Show, which keeps the tip
 * inside the parent, makes it visible and restarts the fade. A timer then drives TipFade, whose
 * alpha LayeredWindows passes on to the system. Both SetText and Show create the window when there
 * is none. Hide stops the timer, so a hidden tip doesn't go on fading.
 */
#include "common/tooltip.h"

#include "platform/services.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr WindowClass TipClass{L"zuvoToolTip", CS_HREDRAW | CS_VREDRAW, COLOR_INFOBK};
constexpr UINT_PTR FadeTimerId = 1;
constexpr SIZE TextPadding{5, 2};
constexpr long PlacementMargin = 4;

// An ampersand in a link is a character, not the mark of an access key. A line too wide for the parent breaks, and
// so does a word as long as a line: a link has no blanks.
constexpr UINT TextFormat = DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL;

// The widest text that still leaves the tip inside its parent, though no narrower than a short link.
long WidestLine(HWND parent) noexcept
{
    constexpr long Narrowest = 200;
    // A client 500 wide gives 500 - 5 - 8 = 487; one 150 wide gives 200, and the tip may then be
    // wider than its parent.
    return std::max(Width(ClientRect(parent)) - TextPadding.cx - 2 * PlacementMargin, Narrowest);
}

} // namespace

bool TipFade::Tick() noexcept
{
    constexpr UINT OpaqueMilliseconds = 600;
    constexpr BYTE Step = 4;
    constexpr BYTE Floor = 120;

    // The first change comes at 625 ms, on the 25th tick. From 255 the alpha falls by 4 until it
    // is no longer above 120, so it ends at 119 after 34 changes.
    m_elapsed += TickMilliseconds;
    if (m_elapsed <= OpaqueMilliseconds || m_alpha <= Floor)
        return false;
    m_alpha -= Step;
    return true;
}

bool LayeredWindows::Supported() noexcept
{
    constexpr DWORD FirstLayeredVersion = 5; // Windows 2000
    if (m_supported)
        return *m_supported;

    // The basic structure is the beginning of the extended one, which older systems refuse.
    OSVERSIONINFOEXW version{};
    auto* const basic = reinterpret_cast<OSVERSIONINFOW*>(&version);
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExW(basic))
    {
        version.dwOSVersionInfoSize = sizeof *basic;
        if (!GetVersionExW(basic))
            return false;
    }
    m_supported = version.dwMajorVersion >= FirstLayeredVersion;
    return *m_supported;
}

void LayeredWindows::ApplyAlpha(HWND window, BYTE alpha) noexcept
{
    if (!window || !Supported())
        return;
    if (!std::exchange(m_lookedUp, true))
    {
        m_setAttributes = reinterpret_cast<decltype(&SetLayeredWindowAttributes)>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetLayeredWindowAttributes")));
    }
    if (m_setAttributes)
        m_setAttributes(window, 0, alpha, LWA_ALPHA);
}

// The right and bottom limits apply first and the left and top last, so a tip too large for the
// client area shows its beginning. In a client 500 wide, a wanted x of 480 becomes 396 for a tip
// of 100, and 0 for a tip of 600.
POINT PlaceTip(POINT wanted, SIZE tip, const RECT& client) noexcept
{
    return {std::max(std::min(wanted.x, client.right - tip.cx - PlacementMargin), client.left),
            std::max(std::min(wanted.y, client.bottom - tip.cy - PlacementMargin), client.top)};
}

bool CNqToolTip::Create(HWND parent) noexcept
{
    if (Handle())
        return true;
    if (!Window::Create(TipClass, {.parent = parent, .style = WS_POPUP | WS_BORDER, .extendedStyle = WS_EX_TOOLWINDOW}))
        return false;

    // The size without the padded border width, which every version of Windows accepts.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    m_font.Reset(CreateFontIndirectW(&metrics.lfStatusFont));
    return true;
}

void CNqToolTip::SetText(HWND parent, std::wstring_view text)
{
    m_previousText = std::exchange(m_text, std::wstring(text));
    if (!Create(parent))
        return;

    // DT_CALCRECT draws nothing: it takes this width as the limit and fills in the size really
    // used. The font must be selected first, or another one would be measured.
    RECT extent{0, 0, WidestLine(parent), 0};
    {
        const ClientDC dc(Handle());
        const SelectedObject font(dc, m_font);
        DrawTextW(dc, m_text.c_str(), -1, &extent, DT_CALCRECT | TextFormat);
    }
    SetWindowPos(Handle(), nullptr, 0, 0, Width(extent) + TextPadding.cx, Height(extent) + TextPadding.cy,
                 SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOZORDER);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void CNqToolTip::Show(HWND parent, long x, long y)
{
    if (!Create(parent))
        return;
    if (IsIconic(GetAncestor(parent, GA_ROOT)))
    {
        Hide();
        return;
    }

    const POINT previous = std::exchange(m_position, {x, y});
    // A steady tip that already stands there with the same text is left alone. A fading one goes
    // on, so that it becomes opaque again.
    if (!m_fading && IsWindowVisible(Handle()) && previous.x == x && previous.y == y && m_text == m_previousText)
        return;

    const RECT own = ClientRect(Handle());
    const RECT parentOnScreen = ScreenRect(parent);
    const POINT place = PlaceTip(m_position, {Width(own), Height(own)}, ClientRect(parent));
    SetWindowPos(Handle(), nullptr, parentOnScreen.left + place.x, parentOnScreen.top + place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(Handle());

    if (m_fading && m_layered.Supported())
    {
        m_fade = {};
        ApplyAlpha();
        m_timer.Start(Handle(), FadeTimerId, TipFade::TickMilliseconds, [this] { OnTimer(); });
    }
}

void CNqToolTip::Hide() noexcept
{
    m_timer.Stop();
    if (Handle())
        ShowWindow(Handle(), SW_HIDE);
}

void CNqToolTip::Reset() noexcept
{
    m_text.clear();
    Hide();
    m_fade = {};
    ApplyAlpha();
}

Reply CNqToolTip::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_MOUSEMOVE:
        Hide();
        return 0;
    default:
        return Window::ProcessWindowMessage(message);
    }
}

void CNqToolTip::OnCreate() noexcept
{
    if (m_layered.Supported())
    {
        // A layered window stays invisible until its attributes are set, so the alpha is applied
        // at once, even for a tip that doesn't fade.
        ModifyStyle(Handle(), 0, WS_EX_LAYERED, GWL_EXSTYLE);
        m_fade = {};
        ApplyAlpha();
    }
    if (ZUVOLocale::IsRightToLeftUI())
        ModifyStyle(Handle(), 0, WS_EX_RTLREADING, GWL_EXSTYLE);
}

void CNqToolTip::OnPaint() noexcept
{
    const PaintDC dc(Handle());
    const SavedDC saved(dc);
    RECT area = ClientRect(Handle());
    ++area.left;
    SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, m_text.c_str(), -1, &area, TextFormat);
}

void CNqToolTip::OnTimer() noexcept
{
    // For a popup GetParent gives the owner, a top-level window. Ticks go on after the fade has
    // ended, so the tip is still hidden when that window is minimized.
    if (IsIconic(GetParent(Handle())))
        Hide();
    else if (m_fade.Tick())
        ApplyAlpha();
}

void CNqToolTip::ApplyAlpha() noexcept
{
    m_layered.ApplyAlpha(Handle(), m_fade.Alpha());
}

} // namespace zuvo
