// The built viewer in a process of its own, worked through the system's mouse and keyboard queue.
#pragma once

#include "running_viewer.h"

namespace zuvo::test
{

// By their identifiers on the toolbar of a map.
enum class Button
{
    Bookmarks = 1002,
    Identify,
    Hyperlink,
    Find,
    Measure,
    Swipe,
    Flicker,
    FlickerRate,
    Transparency,
    Credits,
};

void Inject(INPUT input);
void Mouse(DWORD flags, LONG dx = 0, LONG dy = 0);
void MoveTo(POINT screen);
void Click(POINT screen);
void Type(std::initializer_list<WORD> keys);

// `GetWindowText` does not ask the controls of another process.
std::wstring TextIn(HWND control);
HWND ChildOfClass(HWND parent, const wchar_t* className);
// At any depth, the first in the order in which the windows are listed.
HWND DescendantOfClass(HWND parent, const wchar_t* className);

// Pushes the button of a toolbar of another process with the mouse.
void PushButton(HWND toolbar, int id);

// Expects the control to say so before long.
bool Says(HWND control, const wchar_t* pattern);

// The viewer's main window, with the document that it was started with.
class ViewerWindow
{
public:
    ViewerWindow(const RunningViewer& viewer, const wchar_t* title);

    // In the middle row of the view, at that share of its width.
    POINT InView(double share) const;

    void Push(Button button) const;

    // Moved beside the viewer, so that it covers nothing.
    HWND Opened(const wchar_t* title) const;

    HWND Frame() const noexcept { return m_frame; }

private:
    const RunningViewer& m_viewer;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
};

} // namespace zuvo::test
