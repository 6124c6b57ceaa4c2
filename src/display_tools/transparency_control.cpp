/*
 * Runs the popup: it places itself at the cursor, gives the slider one position per step of its
 * track and lets the slider capture the mouse. A scroll message turns the slider position into a
 * value, shows it and writes it to the layer straight away. Losing the capture after a change
 * closes the popup; without a change the capture is taken back. The flags m_changed and m_closing
 * keep these messages from working against one another.
 */
#include "display_tools/transparency_control.h"

#include "module/module.h"
#include "platform/effects.h"
#include "resources/display_tools_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr long ThumbRoom = 12;
constexpr long PageSize = 10;

void DrawLines(HDC dc, int systemColor, std::initializer_list<POINT> points) noexcept
{
    const UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(systemColor)));
    // Declared after the pen and therefore destroyed before it, as GDI does not delete a pen that
    // is still selected.
    const SelectedObject selected(dc, pen);
    // PolylineTo starts at the current position and leaves it at the last point, so consecutive
    // calls join up.
    PolylineTo(dc, points.begin(), static_cast<DWORD>(points.size()));
}

} // namespace

HRESULT ApplyTransparency(ILayer* layer, long percent) noexcept
{
    // A null layer is an error, but a layer without effects still answers S_OK, and the result of
    // the write is not passed on.
    if (!layer)
        return E_POINTER;
    if (const auto effects = As<ILayerEffects>(layer))
        effects->put_Transparency(percent);
    return S_OK;
}

CTransparencyControl::CTransparencyControl() noexcept : Dialog(ResourceInstance(), IDD_TRANSPARENCY) {}

void CTransparencyControl::SetContext(ILayer* layer, IUnknown* target, ISkin* skin) noexcept
{
    m_layer = layer;
    m_globeDisplay = As<IGlobeDisplay>(target);
    // The globe is tried first and excludes the view, so at most one of the two targets is set.
    m_view = m_globeDisplay ? nullptr : As<IActiveView>(target);
    // Without a skin the brushes stay empty, and OnCtlColor then leaves the colours to the system.
    if (!skin)
        return;
    const auto backgroundOf = [&](SkinColor index) {
        const COLORREF color = Get(skin, &ISkin::get_Color, index);
        return Background{color, UniqueBrush(CreateSolidBrush(color))};
    };
    m_windowBackground = backgroundOf(SkinColor::WindowBackground);
    m_editBackground = backgroundOf(SkinColor::EditBackground);
}

Reply CTransparencyControl::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnButtonDown(message.Point());
        return 0;
    case WM_SHOWWINDOW:
        // Not earlier: Wine cancels the capture that a modal dialog takes while it is being made.
        if (message.wParam)
            SetCapture(Item(IDC_TRANSPARENCY_SLIDER));
        return Unhandled;
    case WM_VSCROLL:
        OnVScroll();
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return OnCtlColor(message, m_editBackground);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return OnCtlColor(message, m_windowBackground);
    default:
        return Dialog::ProcessWindowMessage(message);
    }
}

bool CTransparencyControl::OnInitDialog(LPARAM)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    SetWindowPos(Handle(), nullptr, cursor.x, cursor.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_changed = m_closing = false;

    // Windows reports a vertical trackbar's channel as if it lay flat, Wine as it stands: its thickness is wanted.
    HWND slider = Item(IDC_TRANSPARENCY_SLIDER);
    RECT channel{};
    Send(slider, TBM_GETCHANNELRECT, 0, &channel);
    // The smaller side is the channel's thickness whichever way the rectangle is reported. A
    // client height of 150 and a thickness of 8 leave 150 - 8 - 12 = 130, hence positions 0 to
    // 129. This must come before the uses of Scale() below, which is built from m_trackLength. In
    // Percent mode the value 25 then sits at position 97, and 97 reads back as 25.
    m_trackLength = Height(ClientRect(slider)) - std::min(Width(channel), Height(channel)) - ThumbRoom;
    Send(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, Scale().LastPosition()));
    Send(slider, TBM_SETPAGESIZE, 0, PageSize);
    Send(slider, TBM_SETPOS, TRUE, Scale().ValueToPosition(m_value));

    ShowValue();
    DrawWedge();
    SetDlgItemTextW(Handle(), IDC_TRANSPARENCY_HEADING, m_heading.c_str());
    return true;
}

// The slider holds the mouse, so Escape is the one way out that changes nothing.
Reply CTransparencyControl::OnCommand(int id, UINT)
{
    if (id != IDCANCEL)
        return Unhandled;
    Close();
    return 0;
}

Reply CTransparencyControl::OnNotify(NMHDR& notification)
{
    if (notification.idFrom != IDC_TRANSPARENCY_SLIDER || notification.code != static_cast<UINT>(NM_RELEASEDCAPTURE))
        return Unhandled;
    OnReleasedCapture(notification.hwndFrom);
    return 0;
}

// After a change, the end of the drag ends the popup. A press and release that moved nothing takes
// the capture again, so the popup keeps the mouse. The test of m_closing stops that when Close
// itself gave the capture up.
void CTransparencyControl::OnReleasedCapture(HWND slider) noexcept
{
    if (m_changed)
        Close();
    else if (!m_closing)
        SetCapture(slider);
}

void CTransparencyControl::OnButtonDown(POINT point) noexcept
{
    ClientToScreen(Handle(), &point);
    const RECT parent = ScreenRect(GetParent(Handle()));
    if (!PtInRect(&parent, point))
        Close();
}

void CTransparencyControl::OnVScroll()
{
    // Scroll messages that arrive during closing must not alter the value any more.
    if (m_closing)
        return;
    // The position is asked of the slider and not taken from the message, so dragging, paging and
    // keys are handled alike.
    m_value = Scale().PositionToValue(static_cast<long>(Send(Item(IDC_TRANSPARENCY_SLIDER), TBM_GETPOS)));
    m_changed = true;
    ShowValue();

    if (const auto layers = As<IGlobeLayers>(m_globeDisplay))
        layers->put_LayerTransparency(m_layer, m_value);
    if (m_view || m_globeDisplay)
        ApplyTransparency(m_layer, m_value);
    if (m_refreshOnChange)
        m_globeDisplay ? m_globeDisplay->Refresh() : RefreshView(m_view);
}

Reply CTransparencyControl::OnCtlColor(const Message& message, const Background& background) noexcept
{
    // An empty brush means that no skin was given.
    if (!background.brush)
        return Unhandled;
    SetBkColor(reinterpret_cast<HDC>(message.wParam), background.color);
    // Windows paints with the returned brush but does not take it over; it stays with this object,
    // which has to outlive the window.
    return reinterpret_cast<LRESULT>(background.brush.Get());
}

void CTransparencyControl::ShowValue() const
{
    SetDlgItemTextW(Handle(), IDC_TRANSPARENCY_VALUE, Scale().Label(m_value).c_str());
}

void CTransparencyControl::DrawWedge() noexcept
{
    HWND picture = Item(IDC_TRANSPARENCY_WEDGE);
    const RECT area = ClientRect(picture);
    const long right = area.right - 1;
    const long bottom = area.bottom - 1;
    {
        // The block ends before the bitmap goes to the picture control, so that it is no longer
        // selected in the memory DC by then.
        const ClientDC screen(Handle());
        const UniqueDC dc(CreateCompatibleDC(screen));
        // Made to match the screen DC: a new memory DC holds a monochrome bitmap, and one made to
        // match it would have no colours.
        m_wedge.Reset(CreateCompatibleBitmap(screen, area.right, area.bottom));
        const SelectedObject selected(dc, m_wedge);
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
        MoveToEx(dc, area.right, 0, nullptr);
        // Signed gets a wedge that is widest at both ends and meets the right side halfway down,
        // where 0 lies; Percent gets a single diagonal. The shadow lines then go on from the last
        // point: along the bottom and up the right side for Signed, just up the side for Percent.
        if (m_mode == SliderMode::Signed)
            DrawLines(dc, COLOR_BTNHIGHLIGHT, {{0, 0}, {right, bottom / 2}, {0, bottom}});
        else
            DrawLines(dc, COLOR_BTNHIGHLIGHT, {{0, 0}, {right, bottom}});
        DrawLines(dc, COLOR_BTNSHADOW, {{right, bottom}, {right, 0}});
    }
    // The control shows the bitmap without owning it, which is why it is kept in a member.
    Send(picture, STM_SETIMAGE, IMAGE_BITMAP, m_wedge.Get());
    UpdateWindow(picture);
}

void CTransparencyControl::Close() noexcept
{
    // ReleaseCapture can lead straight back here through the slider's notification. Setting the
    // flag first makes that second call return, so End runs once.
    if (std::exchange(m_closing, true))
        return;
    ReleaseCapture();
    // IDOK on each way out, so the dialog result does not tell whether the value changed.
    End(IDOK);
}

} // namespace zuvo
