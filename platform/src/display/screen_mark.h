#pragma once

#include "display/screen.h"
#include "display/shape_painter.h"

namespace zuvo::platform
{

// An adornment in the coordinates of a screen display. It follows the view as that moves, and lies over the picture
// until it is hidden or goes.
class ScreenMark final : Adornment, NonCopyable
{
public:
    using Painter = std::function<void(ShapePainter&)>;

    ~ScreenMark() { Hide(); }

    // Replaces what was shown, and paints at once. Nothing appears on a display without a window.
    void Show(IScreenDisplay* display, Painter painter);
    void Hide() noexcept;
    void Repaint() const;

private:
    void DrawOver(const Canvas& canvas) override;

    std::weak_ptr<Screen> m_screen;
    ComPtr<ScreenDisplay> m_display;
    Painter m_painter;
};

} // namespace zuvo::platform
