#include "robustness/traces.h"

#include "support/environment.h"
#include "support/ui.h"

#include <algorithm>
#include <array>
#include <malloc.h>

namespace zuvo::test
{
namespace
{

// Nothing here allocates while the library runs, for allocations may be set to fail.
struct WindowTimer
{
    HWND window;
    UINT_PTR id;
};

long g_hooks;
std::array<WindowTimer, 256> g_timers;

const auto g_user32 = GetModuleHandleW(L"user32.dll");
const auto g_setHook = ExportOf<decltype(SetWindowsHookExW)>(g_user32, "SetWindowsHookExW");
const auto g_unhook = ExportOf<decltype(UnhookWindowsHookEx)>(g_user32, "UnhookWindowsHookEx");
const auto g_setTimer = ExportOf<decltype(SetTimer)>(g_user32, "SetTimer");
const auto g_killTimer = ExportOf<decltype(KillTimer)>(g_user32, "KillTimer");

void Forget(HWND window, UINT_PTR id)
{
    for (WindowTimer& timer : g_timers)
    {
        if (timer.window == window && timer.id == id)
            timer = {};
    }
}

HHOOK WINAPI CountedSetHook(int kind, HOOKPROC procedure, HINSTANCE module, DWORD thread)
{
    HHOOK hook = g_setHook(kind, procedure, module, thread);
    g_hooks += hook != nullptr;
    return hook;
}

BOOL WINAPI CountedUnhook(HHOOK hook)
{
    const BOOL removed = g_unhook(hook);
    g_hooks -= removed != FALSE;
    return removed;
}

UINT_PTR WINAPI CountedSetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure)
{
    Forget(window, id);
    const auto free = std::ranges::find_if(g_timers, [](const WindowTimer& timer) { return !IsWindow(timer.window); });
    if (free != g_timers.end())
        *free = {window, id};
    return g_setTimer(window, id, milliseconds, procedure);
}

BOOL WINAPI CountedKillTimer(HWND window, UINT_PTR id)
{
    Forget(window, id);
    return g_killTimer(window, id);
}

long TemporaryFiles()
{
    const std::filesystem::directory_iterator files(std::filesystem::temp_directory_path());
    return static_cast<long>(std::distance(begin(files), end(files)));
}

std::string Counted(long count, const char* what)
{
    return count > 0 ? std::to_string(count) + ' ' + what + "; " : "";
}

// Counts the blocks of COM's allocator, from which texts and safe arrays come.
class TaskMemorySpy final : public IMallocSpy
{
public:
    STDMETHODIMP QueryInterface(REFIID, void** result) override { return *result = this, S_OK; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP_(void*) PostAlloc(void* block) override { return blocks += block != nullptr, block; }
    STDMETHODIMP_(void*) PreFree(void* block, BOOL) override { return blocks -= block != nullptr, block; }

    STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return size; }
    STDMETHODIMP_(void) PostFree(BOOL) override {}
    STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** moved, BOOL) override
    {
        return *moved = block, size;
    }
    STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return block; }
    STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
    STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
    STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
    STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int answer) override { return answer; }
    STDMETHODIMP_(void) PreHeapMinimize() override {}
    STDMETHODIMP_(void) PostHeapMinimize() override {}

    long blocks = 0;
};

// The transparency popup has no owner to disable.
bool IsModal(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    HWND owner = GetWindow(window, GW_OWNER);
    return std::wstring_view(name) == L"#32770" && IsWindowVisible(window) &&
           (owner ? !IsWindowEnabled(owner) : (GetWindowStyle(window) & DS_MODALFRAME) != 0);
}

BOOL CALLBACK CloseIfModal(HWND window, LPARAM)
{
    if (IsModal(window))
        EndDialog(window, IDCANCEL);
    return TRUE;
}

void CALLBACK CloseModals(HWND, UINT, UINT_PTR, DWORD)
{
    EndMenu();
    EnumThreadWindows(GetCurrentThreadId(), CloseIfModal, 0);
}

} // namespace

Traces::Traces(HMODULE library)
    : m_setHook(library, "SetWindowsHookExW", reinterpret_cast<void*>(CountedSetHook)),
      m_unhook(library, "UnhookWindowsHookEx", reinterpret_cast<void*>(CountedUnhook)),
      m_setTimer(library, "SetTimer", reinterpret_cast<void*>(CountedSetTimer)),
      m_killTimer(library, "KillTimer", reinterpret_cast<void*>(CountedKillTimer)), m_usage(Usage::Now()),
      m_files(TemporaryFiles())
{
    g_hooks = 0;
    g_timers = {};
}

std::string Traces::HooksAndTimers() const
{
    const auto running =
        std::ranges::count_if(g_timers, [](const WindowTimer& timer) { return IsWindow(timer.window); });
    return Counted(g_hooks, "hooks") + Counted(static_cast<long>(running), "timers");
}

std::string Traces::Remaining() const
{
    const Usage now = Usage::Now();
    return HooksAndTimers() + Counted(now.windows - m_usage.windows, "windows") +
           Counted(now.platformObjects - m_usage.platformObjects, "platform objects") +
           Counted(TemporaryFiles() - m_files, "temporary files");
}

long HeapBlocks()
{
    // Registered once and for good, for COM refuses to let go of a spy while any of its blocks is in use.
    static TaskMemorySpy& spy = []() -> TaskMemorySpy& {
        ExportOf<void()>(GetModuleHandleW(L"oleaut32.dll"), "SetOaNoCache")();
        auto* const registered = new TaskMemorySpy;
        Check(CoRegisterMallocSpy(registered));
        return *registered;
    }();

    long blocks = spy.blocks;
    auto* const heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        blocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
    HeapUnlock(heap);
    return blocks;
}

ModalCloser::ModalCloser() : m_timer(SetTimer(nullptr, 0, 10, CloseModals)) {}

} // namespace zuvo::test
