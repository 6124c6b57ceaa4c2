/*
 * Caches a window's drawing in stages and copies the result to the window. Invalidate collects
 * stale phases, and Picture redraws the layers only if one of their phases is stale, then copies
 * them and draws the remaining phases on top. Paint adds the adornments on a third surface, so the
 * cached picture stays free of them. During slow navigation it stretches the last picture instead
 * and leaves the phases stale for a later paint.
 */
#include "display/screen.h"

#include "framework/window.h"

namespace zuvo::platform
{
namespace
{

constexpr long LayerPhases = DrawPhaseBackground | DrawPhaseLayers;
constexpr std::chrono::milliseconds SlowDrawing{40};
constexpr COLORREF UndrawnColor = RGB(240, 240, 240);

void Copy(HDC from, HDC to, const RECT& area) noexcept
{
    BitBlt(to, area.left, area.top, Width(area), Height(area), from, area.left, area.top, SRCCOPY);
}

RECT AreaOf(const Surface& surface) noexcept
{
    return {0, 0, surface.Size().cx, surface.Size().cy};
}

// True when the surface had to be made anew.
bool FitToWindow(std::shared_ptr<Surface>& surface, HWND window)
{
    const RECT client = ClientRect(window);
    if (surface && surface->Size().cx == std::max(client.right, 1L) &&
        surface->Size().cy == std::max(client.bottom, 1L))
        return false;
    surface = std::make_shared<Surface>(client.right, client.bottom);
    return true;
}

} // namespace

Screen::Screen(HWND window, ComPtr<DisplayTransform> transform, Painter painter) noexcept
    : m_window(window), m_transform(std::move(transform)), m_painter(std::move(painter))
{
}

void Screen::Invalidate(long phases) noexcept
{
    // Phases add up until Picture takes them. FALSE keeps the background from being erased, which
    // would flicker.
    m_stalePhases |= phases;
    InvalidateRect(m_window, nullptr, FALSE);
}

std::shared_ptr<const Surface> Screen::Picture()
{
    // The painter can lead back here while it draws; such a call gets the picture as it stands
    // instead of starting a second drawing.
    if (m_drawing)
        return m_picture;
    // A new surface holds none of the old drawing, so a resize makes everything stale.
    if (FitToWindow(m_layers, m_window))
        m_stalePhases = DrawPhaseAll;
    FitToWindow(m_picture, m_window);

    const ScopedFlag drawing(m_drawing);
    // Taken before the painter runs, so that phases invalidated during the drawing stay marked for
    // the next call.
    const long stale = std::exchange(m_stalePhases, 0);
    if (stale & LayerPhases)
    {
        const auto start = std::chrono::steady_clock::now();
        // DrawPreview needs to know which view the cached pixels show, even after the
        // transformation has moved on.
        m_drawnViewport = m_transform->Port();
        m_painter(Canvas(*m_layers), LayerPhases);
        m_drawingTime = std::chrono::steady_clock::now() - start;
    }
    if (stale)
    {
        // Starting again from the bare layers removes the old selection and graphics. That is why
        // the other phases are all redrawn, even if just one was stale.
        Copy(*m_layers, *m_picture, AreaOf(*m_picture));
        m_painter(Canvas(*m_picture), DrawPhaseAll & ~LayerPhases);
    }
    return m_picture;
}

bool Screen::WantsPreview() const noexcept
{
    return m_navigating && (m_stalePhases & LayerPhases) && m_drawingTime > SlowDrawing;
}

void Screen::DrawPreview(const Surface& target) const
{
    FillSolid(target, AreaOf(target), UndrawnColor);

    // Only the part that stays in view is stretched, however far the user has zoomed in.
    const Viewport& now = m_transform->Port();
    // The new view is expressed in pixels of the old picture. After zooming in twofold about the
    // middle of an 800 by 600 window, this is (200, 150, 600, 450), which is stretched over the
    // whole window. After zooming out twofold, the whole picture shrinks into that same rectangle.
    const RECT wanted = m_drawnViewport.ToDevice(now.Visible());
    const RECT drawn = AreaOf(*m_picture);
    RECT from;
    if (!IntersectRect(&from, &wanted, &drawn))
        return;
    const RECT to = now.ToDevice(m_drawnViewport.ToMap(from));
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, to.left, to.top, Width(to), Height(to), *m_picture, from.left, from.top, Width(from),
               Height(from), SRCCOPY);
}

void Screen::Paint(HDC dc, const RECT& area)
{
    const auto picture = WantsPreview() ? nullptr : Picture();
    if (picture && m_adornments.empty())
        return Copy(*picture, dc, area);

    FitToWindow(m_composed, m_window);
    // Composing off screen lets the window receive picture and adornments in one copy, without
    // flicker.
    if (picture)
        Copy(*picture, *m_composed, area);
    else
        DrawPreview(*m_composed);
    for (Adornment* adornment : m_adornments)
        adornment->DrawOver(Canvas(*m_composed));
    Copy(*m_composed, dc, area);
}

void Screen::PaintNow()
{
    Paint(ClientDC(m_window), ClientRect(m_window));
}

void Screen::PaintIfCurrent()
{
    if (m_stalePhases == 0)
        PaintNow();
    else
        InvalidateRect(m_window, nullptr, FALSE);
}

void Screen::Restore(const RECT* area)
{
    const auto picture = Picture();
    Copy(*picture, ClientDC(m_window), area ? *area : AreaOf(*picture));
}

} // namespace zuvo::platform
