/*
 * Builds the picture in a buffer of the window's size and copies it to the window in one go.
 */
#include "display_tools/composer.h"

#include "framework/window.h"

namespace zuvo
{

void CopyArea(HDC target, HDC source, const RECT& area) noexcept
{
    if (source)
        BitBlt(target, area.left, area.top, Width(area), Height(area), source, area.left, area.top, SRCCOPY);
}

void Composer::Show(HWND window, HDC base, HDC over, const RECT& area)
{
    if (!window || !base)
        return;
    const RECT client = ClientRect(window);
    if (!m_buffer || m_buffer->Size().cx != client.right || m_buffer->Size().cy != client.bottom)
        m_buffer = std::make_unique<Surface>(client.right, client.bottom);

    {
        const SavedDC saved(*m_buffer);
        CopyArea(*m_buffer, over, area);
        // The rectangle just drawn is cut out of the clip region, so the base fills only what lies
        // around it. SavedDC lifts the clip before the final copy.
        if (over)
            ExcludeClipRect(*m_buffer, area.left, area.top, area.right, area.bottom);
        CopyArea(*m_buffer, base, client);
    }
    CopyArea(ClientDC(window), *m_buffer, client);
}

} // namespace zuvo
