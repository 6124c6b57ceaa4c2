#pragma once

#include "framework/gdi.h"

#include <memory>

namespace zuvo
{

// Shows one picture with a rectangle of another over it, put together off screen so that nothing flashes.
class Composer
{
public:
    // Without `over` the window shows `base` alone; without `base` it is left as it is.
    void Show(HWND window, HDC base, HDC over, const RECT& area);
    void Free() noexcept { m_buffer.reset(); }

private:
    std::unique_ptr<Surface> m_buffer;
};

// Copies the part of a picture to the same place.
void CopyArea(HDC target, HDC source, const RECT& area) noexcept;

} // namespace zuvo
