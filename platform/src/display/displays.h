#pragma once

#include "display/display_transform.h"
#include "platform/layers.h"

#include <memory>

namespace zuvo::platform
{

class Screen;

// The pixels in which one layer is left out.
struct LayerClip
{
    ComPtr<ILayer> layer;
    UniqueRegion region;
};

} // namespace zuvo::platform

// Between the platform's own objects only: what lies behind a display. Each may be null.
ZUVO_INTERFACE(IDisplayBacking, "68C139D4-9B12-4F34-B601-3C9F122950E7");
struct IDisplayBacking : IUnknown
{
    virtual const zuvo::Surface* BackingSurface() const noexcept = 0;
    virtual std::shared_ptr<zuvo::platform::Screen> BackingScreen() const noexcept = 0;
    virtual std::shared_ptr<const zuvo::platform::LayerClip> BackingClip() const noexcept = 0;
};

namespace zuvo::platform
{

// Where a drawing goes. With a surface, markers are written straight into its pixels.
struct Canvas
{
    explicit Canvas(HDC target) noexcept : dc(target) {}
    explicit Canvas(const Surface& target) noexcept : dc(target), surface(&target) {}

    HDC dc;
    const Surface* surface = nullptr;
};

class ScreenDisplay final : public ComObject<IScreenDisplay, IDisplayBacking>
{
public:
    explicit ScreenDisplay(ComPtr<DisplayTransform> transform) noexcept : m_transform(std::move(transform)) {}

    DisplayTransform& Transform() const noexcept { return *m_transform; }
    void SetScreen(const std::shared_ptr<Screen>& screen) noexcept { m_screen = screen; }
    void SetClip(std::shared_ptr<const LayerClip> clip) noexcept { m_clip = std::move(clip); }

    const Surface* BackingSurface() const noexcept override { return m_canvas ? m_canvas->surface : nullptr; }
    std::shared_ptr<Screen> BackingScreen() const noexcept override { return m_screen.lock(); }
    std::shared_ptr<const LayerClip> BackingClip() const noexcept override { return m_clip; }

    STDMETHODIMP get_Transform(IDisplayTransform** transform) noexcept override;
    STDMETHODIMP get_hDC(HDC* dc) noexcept override;
    STDMETHODIMP get_hWnd(HWND* window) noexcept override;
    STDMETHODIMP get_CacheDC(DisplayCache cache, HDC* dc) noexcept override;
    STDMETHODIMP DrawCache(DisplayCache cache, const RECT* area) noexcept override;

private:
    friend class Drawing;

    std::shared_ptr<Screen> ScreenWith(DisplayCache cache) const;

    const ComPtr<DisplayTransform> m_transform;
    std::weak_ptr<Screen> m_screen;
    std::shared_ptr<const LayerClip> m_clip;
    const Canvas* m_canvas = nullptr;
};

// While it lives, the display draws on the canvas, clipped to its device frame.
class Drawing : NonCopyable
{
public:
    Drawing(ScreenDisplay& display, const Canvas& canvas) noexcept;
    ~Drawing() { m_display->m_canvas = m_before; }

private:
    const ComPtr<ScreenDisplay> m_display;
    const Canvas m_canvas;
    const Canvas* m_before;
    const SavedDC m_saved;
};

// A display that no window shows.
ComPtr<ScreenDisplay> MakeDisplay(DisplayTransform::State state);

} // namespace zuvo::platform
