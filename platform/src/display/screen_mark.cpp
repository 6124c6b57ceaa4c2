/*
 * Lets a drawing function take part in the painting of the screen behind a display. Show registers
 * the mark there and paints, the screen calls DrawOver whenever it composes its picture, and Hide
 * takes the mark off again. The mark holds the screen weakly, while the screen has only a bare
 * pointer to the mark, so Hide must run before the mark goes.
 */
#include "display/screen_mark.h"

namespace zuvo::platform
{

void ScreenMark::Show(IScreenDisplay* display, Painter painter)
{
    const auto backing = As<IDisplayBacking>(display);
    const auto screen = backing ? backing->BackingScreen() : nullptr;
    // A mark that stays on its screen is not added twice; one that moves leaves the old screen
    // first.
    if (screen != m_screen.lock())
    {
        Hide();
        if (screen)
            screen->Add(*this);
        m_screen = screen;
    }
    if (!screen)
        return;
    m_display = static_cast<ScreenDisplay*>(backing.Get()); // no other display has a screen
    m_painter = std::move(painter);
    screen->PaintNow();
}

void ScreenMark::Hide() noexcept
{
    m_display.Reset();
    m_painter = nullptr;
    if (const auto screen = std::exchange(m_screen, {}).lock())
    {
        // Removal comes before the repaint, which would otherwise call DrawOver without a display
        // or a painter.
        screen->Remove(*this);
        Guard([&] { screen->PaintIfCurrent(); });
    }
}

void ScreenMark::Repaint() const
{
    if (const auto screen = m_screen.lock())
        screen->PaintNow();
}

void ScreenMark::DrawOver(const Canvas& canvas)
{
    const Drawing drawing(*m_display, canvas);
    ShapePainter painter(m_display);
    m_painter(painter);
}

} // namespace zuvo::platform
