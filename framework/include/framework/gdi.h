#pragma once

#include "framework/handles.h"
#include "framework/scope.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zuvo
{

constexpr long Width(const RECT& rectangle) noexcept
{
    return rectangle.right - rectangle.left;
}

constexpr long Height(const RECT& rectangle) noexcept
{
    return rectangle.bottom - rectangle.top;
}

// The device context of a window's client area, or of the screen for null.
class ClientDC : NonCopyable
{
public:
    explicit ClientDC(HWND window) noexcept : m_window(window), m_dc(GetDC(window)) {}
    ~ClientDC() { ReleaseDC(m_window, m_dc); }

    operator HDC() const noexcept { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

class PaintDC : NonCopyable
{
public:
    explicit PaintDC(HWND window) noexcept : m_window(window) { BeginPaint(window, &m_paint); }
    ~PaintDC() { EndPaint(m_window, &m_paint); }

    operator HDC() const noexcept { return m_paint.hdc; }
    const RECT& Dirty() const noexcept { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Declare it after the object's owner: an object that is still selected cannot be deleted.
class SelectedObject : NonCopyable
{
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept : m_dc(dc), m_before(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(m_dc, m_before); }

private:
    HDC m_dc;
    HGDIOBJ m_before;
};

// Puts back a device context's modes, clip region and selected objects.
class SavedDC : NonCopyable
{
public:
    explicit SavedDC(HDC dc) noexcept : m_dc(dc), m_state(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// The size of one line of text in the window's font.
SIZE TextSize(HWND window, std::wstring_view text) noexcept;

// An off-screen picture: a memory device context with a 32-bit bitmap selected into it. Throws when there is no room.
class Surface : NonCopyable
{
public:
    Surface(long width, long height);

    operator HDC() const noexcept { return m_dc; }
    SIZE Size() const noexcept { return m_size; }

    // 0xAARRGGBB, row by row from the top.
    std::span<std::uint32_t> Pixels() const noexcept;

private:
    SIZE m_size;
    void* m_pixels = nullptr;
    UniqueBitmap m_bitmap;
    UniqueDC m_dc; // goes first, which frees the bitmap for deletion
};

// A top-down 32-bit bitmap and the address of its pixels; null when there is no room.
UniqueBitmap CreatePixelBitmap(long width, long height, void** pixels) noexcept;

void FillSolid(HDC dc, const RECT& rectangle, COLORREF color) noexcept;

} // namespace zuvo
