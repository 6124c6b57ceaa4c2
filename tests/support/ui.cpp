/*
 * Plays the user towards windows of the test's own thread and reads back what they show. Lookups
 * search the list from `AllWindows`, and input goes in as posted or sent messages. Posted messages
 * and timers take effect only while a loop pumps, so waits go through `PumpUntil`, which runs
 * handlers between its checks. A modal dialog blocks the call that opens it, so `OnDialog` has to
 * be set up beforehand: its timer then fires from the dialog's own loop. `MessageBoxAnswer` builds
 * on that.
 */
#include "support/ui.h"

#include "framework/text.h"

namespace zuvo::test
{
namespace
{

constexpr int LongestText = 8192;

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

bool IsOfClass(HWND window, std::wstring_view className)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, std::size(name));
    return EqualsNoCase(name, className);
}

// Depth first: a node's line comes before those of its children, and its next sibling follows
// them. A null `first`, as below a leaf or in an empty tree, adds nothing.
void AppendTreeLines(HWND tree, HTREEITEM first, const std::wstring& indent, std::vector<std::wstring>& lines)
{
    for (HTREEITEM node = first; node; node = TreeView_GetNextSibling(tree, node))
    {
        lines.push_back(indent + TreeItemText(tree, node));
        AppendTreeLines(tree, TreeView_GetChild(tree, node), indent + L"  ", lines);
    }
}

} // namespace

void PumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // Pumps before the first check and asks `done` before the clock, so even a limit of zero
    // allows one check.
    for (PumpMessages(); !done(); PumpMessages())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Wakes after 5 ms even without a message, since `done` may wait for something that sends
        // none, such as a file or a pixel.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void PumpFor(std::chrono::milliseconds time)
{
    PumpUntil([] { return false; }, time);
}

std::vector<HWND> AllWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    // Loops over a copy, because `Collect` appends to `windows` meanwhile and may reallocate it.
    // Top-level windows end up ahead of children, so searches meet them first.
    for (HWND top : std::vector<HWND>(windows))
        EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND WindowTitled(std::wstring_view title)
{
    for (HWND window : AllWindows())
    {
        if (WindowText(window) == title)
            return window;
    }
    return nullptr;
}

HWND WindowOfClass(std::wstring_view className, HWND inside)
{
    for (HWND window : AllWindows())
    {
        if (IsOfClass(window, className) && (!inside || IsChild(inside, window)))
            return window;
    }
    return nullptr;
}

void Activate(HWND window)
{
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    // Windows may refuse the foreground to a background process; this still makes the window the
    // active one of its thread.
    SetActiveWindow(window);
    PumpMessages();
}

void PressKey(UINT key)
{
    constexpr LPARAM Pressed = 1;
    // Repeat count 1, with bits 30 and 31 set: the key was down before and is now let go.
    constexpr auto Released = static_cast<LPARAM>(0xC0000001);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, Pressed);
    PumpMessages();
    // Asks for the focus again, as the key-down handler may have moved it.
    PostMessageW(GetFocus(), WM_KEYUP, key, Released);
    PumpMessages();
}

void ClickButton(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    ThrowUnless(button && IsWindowEnabled(button));
    Send(button, BM_CLICK);
}

void HeldKey::Set(bool down) const
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The high bit means down. The other entries are written back as read, because the call
    // replaces the whole table.
    keys[m_key] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

OnDialog::OnDialog(std::wstring title, std::function<void(HWND)> action)
    : m_timerWindow(CreateWindowW(WC_STATICW, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
{
    m_timer.Start(m_timerWindow, 1, 10, [this, title = std::move(title), action = std::move(action)] {
        for (HWND window : AllWindows())
        {
            if (IsOfClass(window, L"#32770") && IsWindowVisible(window) && WindowText(window) == title)
            {
                // Stopped first: if the action pumps messages, another tick would find the same
                // dialog and run it again.
                m_timer.Stop();
                m_seen = true;
                action(window);
                return;
            }
        }
    });
}

MessageBoxAnswer::MessageBoxAnswer(std::wstring title, int button)
    : m_watch(std::move(title), [this, button](HWND box) {
          for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
          {
              // The icon is a static control too, but holds none of the message.
              if (IsOfClass(child, WC_STATICW) && (GetWindowStyle(child) & SS_TYPEMASK) != SS_ICON)
                  m_text += WindowText(child);
          }
          EndDialog(box, button);
      })
{
}

std::vector<std::wstring> ListColumn(HWND listView, int column)
{
    std::vector<std::wstring> texts;
    for (int row = 0; row < ListView_GetItemCount(listView); ++row)
    {
        wchar_t text[LongestText];
        text[0] = 0;
        ListView_GetItemText(listView, row, column, text, LongestText);
        texts.emplace_back(text);
    }
    return texts;
}

std::wstring TreeItemText(HWND tree, HTREEITEM node)
{
    wchar_t text[LongestText];
    text[0] = 0;
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = text;
    item.cchTextMax = LongestText;
    if (node)
        Send(tree, TVM_GETITEMW, 0, &item);
    // Read through the structure, so that a pointer which the control has put there is followed. A
    // null node gives an empty text.
    return item.pszText;
}

std::vector<std::wstring> TreeLines(HWND tree)
{
    std::vector<std::wstring> lines;
    AppendTreeLines(tree, TreeView_GetRoot(tree), L"", lines);
    return lines;
}

std::wstring StatusText(HWND statusBar, int part)
{
    // The low word is the length without the terminator, the high word the drawing style.
    std::wstring text(LOWORD(Send(statusBar, SB_GETTEXTLENGTHW, part)), L'\0');
    Send(statusBar, SB_GETTEXTW, part, text.data());
    return text;
}

std::wstring ClipboardText()
{
    ThrowUnless(OpenClipboard(nullptr));
    const ScopeExit close([] { CloseClipboard(); });
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* text = static_cast<const wchar_t*>(GlobalLock(memory));
    // Runs before `close`, in reverse order of declaration, and after the result has been copied.
    // Without text on the clipboard the handle and pointer are null, and the result is empty.
    const ScopeExit unlock([&] { GlobalUnlock(memory); });
    return text ? text : L"";
}

COLORREF PixelAt(HWND window, POINT client)
{
    return GetPixel(ClientDC(window), client.x, client.y);
}

} // namespace zuvo::test
