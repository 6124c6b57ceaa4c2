/*
 * Ties a display to its targets: a canvas, present only while a `Drawing` lives, and a window's
 * screen, held weakly and possibly gone at any call. Requests for the cache need that screen and
 * fail without it.
 */
#include "display/displays.h"

#include "display/screen.h"

namespace zuvo::platform
{

STDMETHODIMP ScreenDisplay::get_Transform(IDisplayTransform** transform) noexcept
{
    return AnswerWith(transform, m_transform);
}

STDMETHODIMP ScreenDisplay::get_hDC(HDC* dc) noexcept
{
    return Answer(dc, [&] { return m_canvas ? m_canvas->dc : nullptr; });
}

STDMETHODIMP ScreenDisplay::get_hWnd(HWND* window) noexcept
{
    // Locked once, so the test and the use see the same screen, which stays alive meanwhile.
    const auto screen = BackingScreen();
    return Answer(window, [&] { return screen ? screen->Handle() : nullptr; });
}

std::shared_ptr<Screen> ScreenDisplay::ScreenWith(DisplayCache cache) const
{
    ThrowUnless(cache == DisplayCache::LastDrawing, E_INVALIDARG);
    auto screen = BackingScreen();
    ThrowUnless(screen);
    return screen;
}

STDMETHODIMP ScreenDisplay::get_CacheDC(DisplayCache cache, HDC* dc) noexcept
{
    return Answer(dc, [&]() -> HDC {
        const ComPtr<ScreenDisplay> self = this;
        // The shared pointer ends with this statement, so the next check finds a screen only if
        // something else still owns it.
        const HDC picture = *ScreenWith(cache)->Picture();
        ThrowUnless(BackingScreen()); // a sink may have closed the window during the drawing
        return picture;
    });
}

STDMETHODIMP ScreenDisplay::DrawCache(DisplayCache cache, const RECT* area) noexcept
{
    return Guard([&] { ScreenWith(cache)->Restore(area); });
}

// The display points at the member copy, not at the argument. Drawings may nest and must end in
// reverse order, as each puts back the canvas it found.
Drawing::Drawing(ScreenDisplay& display, const Canvas& canvas) noexcept
    : m_display(&display), m_canvas(canvas), m_before(std::exchange(display.m_canvas, &m_canvas)), m_saved(canvas.dc)
{
    const RECT& frame = display.Transform().Current().frame;
    IntersectClipRect(canvas.dc, frame.left, frame.top, frame.right, frame.bottom);
}

ComPtr<ScreenDisplay> MakeDisplay(DisplayTransform::State state)
{
    return Make<ScreenDisplay>(Make<DisplayTransform>(std::move(state)));
}

} // namespace zuvo::platform
