#include "framework/window.h"

#include <map>
#include <mutex>

namespace zuvo
{
namespace
{

// A timer procedure gets no context of its own. The lock is for hosts with several user-interface threads.
std::mutex g_lock;
std::map<std::pair<HWND, UINT_PTR>, Timer*> g_timers;

Timer* FindTimer(HWND window, UINT_PTR id) noexcept
{
    const std::lock_guard lock(g_lock);
    const auto found = g_timers.find({window, id});
    return found != g_timers.end() ? found->second : nullptr;
}

} // namespace

bool Timer::Start(HWND window, UINT_PTR id, UINT milliseconds, std::function<void()> tick)
{
    Stop();
    if (!window)
        return false;
    if (Timer* other = FindTimer(window, id))
        other->Stop();
    {
        const std::lock_guard lock(g_lock);
        g_timers[{window, id}] = this;
    }
    m_window = window;
    m_id = id;
    m_tick = std::move(tick);
    if (!SetTimer(window, id, milliseconds, TimerProc))
        Stop();
    return IsRunning();
}

void Timer::Stop() noexcept
{
    if (HWND window = std::exchange(m_window, nullptr))
    {
        KillTimer(window, m_id);
        const std::lock_guard lock(g_lock);
        g_timers.erase({window, m_id});
    }
}

void CALLBACK Timer::TimerProc(HWND window, UINT, UINT_PTR id, DWORD) noexcept
{
    // Called through a copy, because a tick may restart or delete its timer.
    if (const Timer* timer = FindTimer(window, id))
        Guard([&] { std::function<void()>(timer->m_tick)(); });
}

} // namespace zuvo
