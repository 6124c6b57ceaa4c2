// Driving real windows and reading them back.
#pragma once

#include "framework/window.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zuvo::test
{

// A message loop like a host's, which knows nothing of dialogs. Runs until the queue is empty.
void PumpMessages();

// False when the time runs out first.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
void PumpFor(std::chrono::milliseconds time);

// This thread's windows, children and hidden ones too.
std::vector<HWND> AllWindows();

// The first of this thread's windows with that text or of that class, or null.
HWND WindowTitled(std::wstring_view title);
HWND WindowOfClass(std::wstring_view className, HWND inside = nullptr);

// Shows the window and gives it the keyboard.
void Activate(HWND window);

// Posts the key to the window with the focus, and pumps.
void PressKey(UINT key);

// As a user would; the button's handler has run when it returns.
void ClickButton(HWND dialog, int id);

// GetKeyState reports the key as down while this lives.
class HeldKey : NonCopyable
{
public:
    explicit HeldKey(UINT key) : m_key(key) { Set(true); }
    ~HeldKey() { Set(false); }

private:
    void Set(bool down) const;

    UINT m_key;
};

// Runs `action` once, from inside its message loop, on the next dialog or message box that is shown with this title.
// The action must end the dialog.
class OnDialog : NonCopyable
{
public:
    OnDialog(std::wstring title, std::function<void(HWND)> action);

    bool Seen() const noexcept { return m_seen; }

private:
    UniqueWindow m_timerWindow;
    Timer m_timer;
    bool m_seen = false;
};

// Dismisses the next message box with that title and keeps its text.
class MessageBoxAnswer : NonCopyable
{
public:
    explicit MessageBoxAnswer(std::wstring title, int button = IDOK);

    // Empty until the box has been shown.
    const std::wstring& Text() const noexcept { return m_text; }

private:
    std::wstring m_text;
    OnDialog m_watch;
};

std::vector<std::wstring> ListColumn(HWND listView, int column);

// One line for each item, in tree order, indented by two blanks for each level.
std::vector<std::wstring> TreeLines(HWND tree);
std::wstring TreeItemText(HWND tree, HTREEITEM node);
std::wstring StatusText(HWND statusBar, int part = 0);
std::wstring ClipboardText();
COLORREF PixelAt(HWND window, POINT client);

} // namespace zuvo::test
