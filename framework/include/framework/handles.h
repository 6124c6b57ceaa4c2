// Owners for Windows handles.
#pragma once

#include "framework/compiler.h"

#include <commctrl.h>

#include <utility>

namespace zuvo
{

// `Closer::Close` frees the handle. Converts to the plain handle, so it can be passed to Windows as it is.
template <class Handle, class Closer> class UniqueHandle
{
public:
    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const noexcept { return m_handle; }
    operator Handle() const noexcept { return m_handle; }

    [[nodiscard]] Handle Detach() noexcept { return std::exchange(m_handle, Handle{}); }
    void Reset(Handle handle = Handle{}) noexcept
    {
        if (Handle old = std::exchange(m_handle, handle))
            Closer::Close(old);
    }
    Handle* Put() noexcept
    {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle{};
};

namespace detail
{

struct GdiCloser
{
    static void Close(HGDIOBJ object) noexcept { DeleteObject(object); }
};

struct TypedCloser
{
    static void Close(HDC dc) noexcept { DeleteDC(dc); }
    static void Close(HICON icon) noexcept { DestroyIcon(icon); }
    static void Close(HMENU menu) noexcept { DestroyMenu(menu); }
    static void Close(HHOOK hook) noexcept { UnhookWindowsHookEx(hook); }
    static void Close(HKEY key) noexcept { RegCloseKey(key); }
    static void Close(HMODULE module) noexcept { FreeLibrary(module); }
    static void Close(HIMAGELIST images) noexcept { ImageList_Destroy(images); }
    static void Close(HWND window) noexcept { DestroyWindow(window); }
};

struct KernelCloser
{
    static void Close(HANDLE handle) noexcept { CloseHandle(handle); }
};

struct GlobalCloser
{
    static void Close(HGLOBAL memory) noexcept { GlobalFree(memory); }
};

struct TaskMemoryCloser
{
    static void Close(void* memory) noexcept { CoTaskMemFree(memory); }
};

} // namespace detail

using UniqueBitmap = UniqueHandle<HBITMAP, detail::GdiCloser>;
using UniqueBrush = UniqueHandle<HBRUSH, detail::GdiCloser>;
using UniqueFont = UniqueHandle<HFONT, detail::GdiCloser>;
using UniquePen = UniqueHandle<HPEN, detail::GdiCloser>;
using UniqueRegion = UniqueHandle<HRGN, detail::GdiCloser>;
using UniqueDC = UniqueHandle<HDC, detail::TypedCloser>;
using UniqueIcon = UniqueHandle<HICON, detail::TypedCloser>;
using UniqueMenu = UniqueHandle<HMENU, detail::TypedCloser>;
using UniqueHook = UniqueHandle<HHOOK, detail::TypedCloser>;
using UniqueKey = UniqueHandle<HKEY, detail::TypedCloser>;
using UniqueModule = UniqueHandle<HMODULE, detail::TypedCloser>;
using UniqueImageList = UniqueHandle<HIMAGELIST, detail::TypedCloser>;
using UniqueWindow = UniqueHandle<HWND, detail::TypedCloser>;
using UniqueGlobal = UniqueHandle<HGLOBAL, detail::GlobalCloser>;
using UniqueFile = UniqueHandle<HANDLE, detail::KernelCloser>;
template <class Pointer> using UniqueTaskMemory = UniqueHandle<Pointer, detail::TaskMemoryCloser>;

// CreateFileW reports failure with another value than null.
inline UniqueFile OwnFile(HANDLE file) noexcept
{
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace zuvo
