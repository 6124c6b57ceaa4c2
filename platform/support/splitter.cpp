#include "platform/splitter.h"

#include <algorithm>

using namespace zuvo;

namespace
{

constexpr long TurnButtonLength = 16;
constexpr long GripDots = 7;
constexpr long GripStep = 4;

} // namespace

bool SplitterCtrl::Init(HWND bar, bool vertical, bool adjustable) noexcept
{
    m_vertical = vertical;
    m_adjustable = adjustable;
    m_collapse = Collapse::None;
    return m_subclass.Attach(bar, [this](const Message& message) { return OnMessage(message); });
}

Reply SplitterCtrl::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        InvalidateRect(Bar(), nullptr, FALSE);
        return Unhandled;
    case WM_SETCURSOR: {
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(Bar(), &cursor);
        SetCursor(LoadCursorW(nullptr, IsOnTurnButton(cursor) ? IDC_HAND : m_vertical ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    case WM_LBUTTONDOWN:
        if (IsOnTurnButton(message.Point()))
            Turn();
        else
        {
            m_grabOffset = Across(message.Point());
            if (!IsCollapsed())
                m_restoredPosition = Position();
            SetCapture(Bar());
        }
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == Bar() && Across(message.Point()) != m_grabOffset)
            MoveTo(Position() + Across(message.Point()) - m_grabOffset);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == Bar())
            ReleaseCapture();
        return 0;
    case WM_LBUTTONDBLCLK:
        if (m_adjustable)
            MoveTo(IsCollapsed() ? m_restoredPosition : 0);
        return 0;
    default:
        return Unhandled;
    }
}

void SplitterCtrl::Paint() const
{
    const PaintDC dc(Bar());
    const RECT client = ClientRect(Bar());
    const auto fill = [&](long along, long across, long length, long thickness, int color) {
        FillSolid(dc,
                  m_vertical ? RECT{across, along, across + thickness, along + length}
                             : RECT{along, across, along + length, across + thickness},
                  GetSysColor(color));
    };

    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    const long middle = (m_vertical ? client.bottom : client.right) / 2;
    for (long dot = 0; dot < GripDots; ++dot)
        fill(middle + (dot - GripDots / 2) * GripStep, SplitterSize() / 2 - 1, 2, 2, COLOR_BTNSHADOW);

    if (m_adjustable)
    {
        // Two panes, split the other way.
        const long pane = (TurnButtonLength - 4) / 2;
        fill(1, 1, 2 * pane + 1, SplitterSize() - 2, COLOR_3DDKSHADOW);
        for (const long start : {2L, 2 + pane})
            fill(start, 2, pane - 1, SplitterSize() - 4, COLOR_WINDOW);
    }
}

void SplitterCtrl::Turn()
{
    m_vertical = !m_vertical;
    const RECT area = ClientRect(GetParent(Bar()));
    PlaceWindow(Bar(), m_vertical ? RECT{0, 0, SplitterSize(), area.bottom} : RECT{0, 0, area.right, SplitterSize()});
    m_restoredPosition = LastPosition() / 3;
    MoveTo(m_restoredPosition);
}

void SplitterCtrl::MoveTo(long position)
{
    const long last = LastPosition();
    position = std::clamp(position, 0L, last);
    m_collapse = Collapse::None;
    if (m_adjustable && (position == 0 || position == last))
        m_collapse = position == 0 ? Collapse::First : Collapse::Second;

    RECT bounds = RectInParent(Bar());
    const long shift = position - Position();
    OffsetRect(&bounds, m_vertical ? shift : 0, m_vertical ? 0 : shift);
    PlaceWindow(Bar(), bounds);
    Send(GetParent(Bar()), MovedMessage, GetDlgCtrlID(Bar()), Bar());
}

long SplitterCtrl::Position() const noexcept
{
    const RECT bounds = RectInParent(Bar());
    return Across({bounds.left, bounds.top});
}

// The bar stays clear of a status bar, under which it could not be grabbed again.
long SplitterCtrl::LastPosition() const noexcept
{
    HWND parent = GetParent(Bar());
    const RECT area = ClientRect(parent);
    const long statusHeight = Height(ScreenRect(FindWindowExW(parent, nullptr, STATUSCLASSNAMEW, nullptr)));
    return std::max(Across({area.right, area.bottom - statusHeight}) - SplitterSize(), 0L);
}

bool SplitterCtrl::IsOnTurnButton(POINT point) const noexcept
{
    return m_adjustable && (m_vertical ? point.y : point.x) < TurnButtonLength;
}
