#include "driving.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace zuvo::test
{

using namespace std::chrono_literals;

void Inject(INPUT input)
{
    ThrowUnless(SendInput(1, &input, sizeof input) == 1);
    PumpFor(100ms);
}

void Mouse(DWORD flags, LONG dx, LONG dy)
{
    Inject({.type = INPUT_MOUSE, .mi = {dx, dy, 0, flags, 0, 0}});
}

void MoveTo(POINT screen)
{
    constexpr int FullRange = 0x10000;
    Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, MulDiv(screen.x, FullRange, GetSystemMetrics(SM_CXSCREEN)) + 1,
          MulDiv(screen.y, FullRange, GetSystemMetrics(SM_CYSCREEN)) + 1);
}

void Click(POINT screen)
{
    MoveTo(screen);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
}

void Type(std::initializer_list<WORD> keys)
{
    for (const WORD key : keys)
    {
        for (const DWORD flags : {0, KEYEVENTF_KEYUP})
            Inject({.type = INPUT_KEYBOARD, .ki = {key, 0, flags, 0, 0}});
    }
}

std::wstring TextIn(HWND control)
{
    wchar_t text[512] = {};
    Send(control, WM_GETTEXT, std::size(text), text);
    return text;
}

HWND ChildOfClass(HWND parent, const wchar_t* className)
{
    return FindWindowExW(parent, nullptr, className, nullptr);
}

namespace
{

struct ClassSearch
{
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK FindOfClass(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<ClassSearch*>(context);
    wchar_t name[64] = {};
    GetClassNameW(window, name, std::size(name));
    if (_wcsicmp(name, search.className) != 0)
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

HWND DescendantOfClass(HWND parent, const wchar_t* className)
{
    ClassSearch search{className};
    EnumChildWindows(parent, FindOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Says(HWND control, const wchar_t* pattern)
{
    const std::wregex wanted(pattern);
    const bool said = PumpUntil([&] { return std::regex_search(TextIn(control), wanted); }, Patience);
    EXPECT_TRUE(said) << testing::PrintToString(TextIn(control));
    return said;
}

ViewerWindow::ViewerWindow(const RunningViewer& viewer, const wchar_t* title)
    : m_viewer(viewer), m_frame(viewer.WaitForWindow(nullptr, title))
{
    SetWindowPos(m_frame, nullptr, 0, 0, 900, 600, SWP_NOZORDER);
    m_view = GetWindow(m_frame, GW_CHILD);
    for (HWND child = m_view; child; child = GetWindow(child, GW_HWNDNEXT))
        m_view = Height(ScreenRect(child)) * Width(ScreenRect(child)) > 400 * 400 ? child : m_view;
}

POINT ViewerWindow::InView(double share) const
{
    const RECT place = ScreenRect(m_view);
    return {place.left + std::lround(share * Width(place)), place.top + Height(place) / 2};
}

// Found by pointing at the toolbar until the button lights up: under emulation another process's memory reads as
// zeros, so its rectangle cannot be asked for.
void PushButton(HWND toolbar, int id)
{
    ThrowUnless(PumpUntil([&] { return Send(toolbar, TB_ISBUTTONENABLED, id); }, Patience));
    const LRESULT wanted = Send(toolbar, TB_COMMANDTOINDEX, id);
    const LRESULT size = Send(toolbar, TB_GETBUTTONSIZE);
    const RECT bar = ScreenRect(toolbar);
    LRESULT hot = -1;
    for (POINT at{bar.left + LOWORD(size) / 2, bar.top + HIWORD(size) / 2}; at.x < bar.right;)
    {
        MoveTo(at);
        // Each step lands on another button or in a gap, which the toolbar marks once it has seen the move; a step
        // from one gap to the next waits in vain, and briefly.
        const LRESULT before = hot;
        PumpUntil([&] { return (hot = Send(toolbar, TB_GETHOTITEM)) != before; }, 150ms);
        if (hot == wanted)
            return Click(at);
        ThrowUnless(hot < wanted);
        // Past a button by its width; past a separator, or the gap beside it, by a little.
        at.x += hot >= 0 ? LOWORD(size) : 4;
    }
    ThrowUnless(false);
}

void ViewerWindow::Push(Button button) const
{
    PushButton(ChildOfClass(m_frame, TOOLBARCLASSNAMEW), static_cast<int>(button));
}

HWND ViewerWindow::Opened(const wchar_t* title) const
{
    HWND window = m_viewer.WaitForWindow(L"#32770", title);
    SetWindowPos(window, nullptr, 950, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return window;
}

} // namespace zuvo::test
