#include "framework/gdi.h"

#include <algorithm>

namespace zuvo
{

SIZE TextSize(HWND window, std::wstring_view text) noexcept
{
    const ClientDC dc(window);
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

UniqueBitmap CreatePixelBitmap(long width, long height, void** pixels) noexcept
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    return UniqueBitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, pixels, nullptr, 0));
}

Surface::Surface(long width, long height)
    : m_size{std::max(width, 1L), std::max(height, 1L)}, m_bitmap(CreatePixelBitmap(m_size.cx, m_size.cy, &m_pixels)),
      m_dc(CreateCompatibleDC(nullptr))
{
    ThrowUnless(m_bitmap && m_dc, E_OUTOFMEMORY);
    SelectObject(m_dc, m_bitmap);
}

std::span<std::uint32_t> Surface::Pixels() const noexcept
{
    GdiFlush();
    return {static_cast<std::uint32_t*>(m_pixels), static_cast<std::size_t>(m_size.cx * m_size.cy)};
}

void FillSolid(HDC dc, const RECT& rectangle, COLORREF color) noexcept
{
    FillRect(dc, &rectangle, UniqueBrush(CreateSolidBrush(color)));
}

} // namespace zuvo
