#pragma once

#include "display/displays.h"

#include <chrono>
#include <functional>
#include <vector>

namespace zuvo::platform
{

// Something short-lived that lies over the cached picture, such as a rubber band or a flash.
class Adornment
{
public:
    virtual void DrawOver(const Canvas& canvas) = 0;

protected:
    ~Adornment() = default;
};

// A window's pixels. The picture of the layers is kept apart from the finished one, so that a change of the
// selection or the graphics does not draw the layers again. Callers hold a reference of their own while it draws.
class Screen : NonCopyable
{
public:
    using Painter = std::function<void(const Canvas& canvas, long phases)>;

    // The transformation is that of the view that fills the window.
    Screen(HWND window, ComPtr<DisplayTransform> transform, Painter painter) noexcept;

    HWND Handle() const noexcept { return m_window; }

    void Invalidate(long phases) noexcept;

    // While the user pans or zooms, a picture that is slow to draw is moved and stretched instead.
    void SetNavigating(bool navigating) noexcept { m_navigating = navigating; }

    // The finished picture, brought up to date.
    std::shared_ptr<const Surface> Picture();

    // The picture with its adornments.
    void Paint(HDC dc, const RECT& area);
    void PaintNow();

    // Never draws the view, so no sink runs: a stale picture is left to the paint message that is due.
    void PaintIfCurrent();

    // The picture alone; null for all of it.
    void Restore(const RECT* area);

    // Held without a reference.
    void Add(Adornment& adornment) { m_adornments.push_back(&adornment); }
    void Remove(Adornment& adornment) noexcept { std::erase(m_adornments, &adornment); }

private:
    bool WantsPreview() const noexcept;
    void DrawPreview(const Surface& target) const;

    const HWND m_window;
    const ComPtr<DisplayTransform> m_transform;
    const Painter m_painter;

    std::shared_ptr<Surface> m_layers;
    std::shared_ptr<Surface> m_picture;
    std::shared_ptr<Surface> m_composed;

    Viewport m_drawnViewport;
    std::chrono::steady_clock::duration m_drawingTime{};
    long m_stalePhases = DrawPhaseAll;
    bool m_drawing = false;
    bool m_navigating = false;
    std::vector<Adornment*> m_adornments;
};

} // namespace zuvo::platform
