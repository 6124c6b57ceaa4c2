#include "framework/window.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace zuvo
{
namespace
{

constexpr int ObjectSlot = 0; // window extra bytes

// Windows keeps a DLL's classes after the DLL is gone, with procedures that point nowhere.
class RegisteredClasses
{
public:
    ~RegisteredClasses()
    {
        for (const Entry& entry : m_entries)
            UnregisterClassW(MAKEINTATOM(entry.atom), entry.module);
    }

    void Add(const WNDCLASSW& description, Window::Factory factory)
    {
        const std::lock_guard lock(m_lock);
        m_entries.reserve(m_entries.size() + 1);
        if (const ATOM atom = RegisterClassW(&description))
            m_entries.push_back({atom, description.hInstance, factory});
        else
            ThrowUnless(GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
    }

    Window::Factory FactoryOf(HWND window)
    {
        const std::lock_guard lock(m_lock);
        const auto found = std::ranges::find(m_entries, GetClassWord(window, GCW_ATOM), &Entry::atom);
        return found != m_entries.end() ? found->factory : nullptr;
    }

private:
    struct Entry
    {
        ATOM atom;
        HINSTANCE module;
        Window::Factory factory;
    };

    std::mutex m_lock;
    std::vector<Entry> m_entries;
};

RegisteredClasses g_classes;

} // namespace

Reply MessageTarget::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_COMMAND:
        return OnCommand(LOWORD(message.wParam), HIWORD(message.wParam));
    case WM_NOTIFY:
        return OnNotify(message.Data<NMHDR>());
    default:
        return Unhandled;
    }
}

Reply MessageTarget::Dispatch(const Message& message) noexcept
{
    const Lifetime::Watch alive(m_lifetime);
    ++m_runningHandlers;
    const Reply reply = GuardOr(Reply(), [&] { return ProcessWindowMessage(message); });
    if (!alive)
        return reply;

    if (message.id == WM_NCDESTROY)
    {
        m_window = nullptr;
        m_finalMessageDue = true;
    }
    if (--m_runningHandlers == 0 && std::exchange(m_finalMessageDue, false))
        OnFinalMessage();
    return reply;
}

Window::~Window()
{
    if (HWND window = Handle())
    {
        SetWindowLongPtrW(window, ObjectSlot, 0);
        DestroyWindow(window);
    }
}

bool Window::Register(const WindowClass& windowClass, Factory factory) noexcept
{
    WNDCLASSW description{};
    description.style = windowClass.style | (factory ? CS_GLOBALCLASS : 0);
    description.lpfnWndProc = WindowProc;
    description.cbWndExtra = sizeof(LONG_PTR);
    description.hInstance = ModuleInstance();
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(windowClass.backgroundColor) + 1);
    description.lpszClassName = windowClass.name;
    return SUCCEEDED(Guard([&] { g_classes.Add(description, factory); }));
}

bool Window::RegisterControlClass(const WindowClass& windowClass, Factory factory) noexcept
{
    return Register(windowClass, factory);
}

bool Window::Create(const WindowClass& windowClass, const WindowOptions& options) noexcept
{
    const RECT& bounds = options.bounds;
    return !Handle() && Register(windowClass, nullptr) &&
           CreateWindowExW(options.extendedStyle, windowClass.name, options.title, options.style, bounds.left,
                           bounds.top, Width(bounds), Height(bounds), options.parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(options.id)), ModuleInstance(), this);
}

void Window::Destroy() noexcept
{
    if (Handle())
        DestroyWindow(Handle());
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    const Message message{id, wParam, lParam};
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, ObjectSlot));
    if (id == WM_NCCREATE)
    {
        self = GuardOr<Window*>(nullptr, [&] {
            const Factory factory = g_classes.FactoryOf(window);
            return factory ? factory() : static_cast<Window*>(message.Data<CREATESTRUCTW>().lpCreateParams);
        });
        if (!self)
            return FALSE;
        self->SetHandle(window);
        SetWindowLongPtrW(window, ObjectSlot, reinterpret_cast<LONG_PTR>(self));
    }

    const Reply reply = self ? self->Dispatch(message) : Unhandled;
    return reply ? *reply : DefWindowProcW(window, id, wParam, lParam);
}

bool Subclass::Attach(HWND window, Handler handler) noexcept
{
    Detach();
    if (!SetWindowSubclass(window, SubclassProc, reinterpret_cast<UINT_PTR>(this), 0))
        return false;
    m_handler = std::move(handler);
    SetHandle(window);
    return true;
}

void Subclass::Detach() noexcept
{
    if (Handle())
        RemoveWindowSubclass(Handle(), SubclassProc, reinterpret_cast<UINT_PTR>(this));
    SetHandle(nullptr);
}

Reply Subclass::ProcessWindowMessage(const Message& message)
{
    // A copy, because the handler may delete this object.
    return Handler(m_handler)(message);
}

LRESULT CALLBACK Subclass::SubclassProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                        DWORD_PTR) noexcept
{
    const Reply reply = reinterpret_cast<Subclass*>(self)->Dispatch({id, wParam, lParam});
    const LRESULT result = reply ? *reply : DefSubclassProc(window, id, wParam, lParam);
    if (id == WM_NCDESTROY)
        RemoveWindowSubclass(window, SubclassProc, self);
    return result;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

RECT ClientRect(HWND window) noexcept
{
    RECT rectangle{};
    GetClientRect(window, &rectangle);
    return rectangle;
}

RECT ScreenRect(HWND window) noexcept
{
    RECT rectangle{};
    GetWindowRect(window, &rectangle);
    return rectangle;
}

RECT RectInParent(HWND child) noexcept
{
    RECT rectangle = ScreenRect(child);
    MapWindowPoints(nullptr, GetAncestor(child, GA_PARENT), reinterpret_cast<POINT*>(&rectangle), 2);
    return rectangle;
}

void PlaceWindow(HWND window, const RECT& bounds) noexcept
{
    SetWindowPos(window, nullptr, bounds.left, bounds.top, std::max(Width(bounds), 0L), std::max(Height(bounds), 0L),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowIf(HWND window, bool shown) noexcept
{
    ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

void ModifyStyle(HWND window, DWORD remove, DWORD add, int index) noexcept
{
    const auto style = static_cast<DWORD>(GetWindowLongW(window, index));
    SetWindowLongW(window, index, static_cast<LONG>((style & ~remove) | add));
}

void CenterWindow(HWND window) noexcept
{
    HWND owner = GetWindow(window, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;

    const RECT& work = monitor.rcWork;
    const RECT over = owner && IsWindowVisible(owner) && !IsIconic(owner) ? ScreenRect(owner) : work;
    const RECT own = ScreenRect(window);
    const long x = std::min(over.left + (Width(over) - Width(own)) / 2, work.right - Width(own));
    const long y = std::min(over.top + (Height(over) - Height(own)) / 2, work.bottom - Height(own));
    SetWindowPos(window, nullptr, std::max(x, work.left), std::max(y, work.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ToolbarTipsHeld::ToolbarTipsHeld(HWND toolbar) noexcept : m_tips(reinterpret_cast<HWND>(Send(toolbar, TB_GETTOOLTIPS)))
{
    MSG away{toolbar, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1), 0, {-1, -1}};
    Send(m_tips, TTM_RELAYEVENT, 0, &away);
    Send(m_tips, TTM_ACTIVATE, FALSE);
}

ToolbarTipsHeld::~ToolbarTipsHeld()
{
    Send(m_tips, TTM_ACTIVATE, TRUE);
}

} // namespace zuvo
