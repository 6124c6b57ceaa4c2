/*
 * Lets long work ask, through `ShouldContinue`, whether it should go on. The answer combines an
 * explicit `Cancel`, a polled cancel key and the parent tracker. What belongs to one run sits in
 * `Work`, which `ResetLimits` replaces as a whole, while settings, parent and suspensions outlast
 * it. The key is noticed only during a `ShouldContinue` call, so the work has to call it
 * regularly.
 */
#include "platform/cancel_tracker.h"

#include "core/class_table.h"

namespace zuvo::platform
{
namespace
{

class CancelTracker final : public ComObject<ITrackCancel, ITrackCancelAdmin>
{
public:
    STDMETHODIMP get_Cancelled(VARIANT_BOOL* cancelled) noexcept override
    {
        return AnswerWith(cancelled, m_work.cancelled);
    }
    STDMETHODIMP get_CancelledByUser(VARIANT_BOOL* byUser) noexcept override
    {
        return AnswerWith(byUser, m_work.byUser);
    }
    STDMETHODIMP get_QueryCount(long* count) noexcept override { return AnswerWith(count, m_work.queries); }
    STDMETHODIMP get_ElapsedMilliseconds(long* milliseconds) noexcept override
    {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32.
        return AnswerWith(milliseconds, static_cast<long>(GetTickCount() - m_work.start));
    }
    // Leaves `byUser` alone, so callers can tell this from a key press.
    STDMETHODIMP Cancel() noexcept override { return Store(m_work.cancelled, true); }
    // Also clears the activity text, the percentage and the query count, and restarts the clock.
    STDMETHODIMP ResetLimits() noexcept override { return Store(m_work, Work()); }

    STDMETHODIMP ShouldContinue(VARIANT_BOOL* keepGoing) noexcept override
    {
        return Answer(keepGoing, [&] {
            ++m_work.queries;
            // While disabled or suspended the answer is yes even after a cancel, and neither key
            // nor parent is looked at. The cancel is kept and counts again afterwards.
            if (!m_enabled || m_suspensions > 0)
                return true;
            if (!m_work.cancelled && CancelKeyPressed())
                m_work.cancelled = m_work.byUser = true;
            // The parent is asked only while this tracker is not cancelled itself.
            return !m_work.cancelled && KeepGoing(m_parent);
        });
    }

    STDMETHODIMP get_Activity(BSTR* text) noexcept override { return AnswerWith(text, m_work.activity); }
    STDMETHODIMP put_Activity(const wchar_t* text) noexcept override { return Store(m_work.activity, TextOf(text)); }
    STDMETHODIMP get_PercentDone(long* percent) noexcept override { return AnswerWith(percent, m_work.percentDone); }
    STDMETHODIMP put_PercentDone(long percent) noexcept override { return Store(m_work.percentDone, percent); }
    STDMETHODIMP Suspend() noexcept override { return Store(m_suspensions, m_suspensions + 1); }
    STDMETHODIMP Resume() noexcept override
    {
        // Suspensions nest, so two calls of `Suspend` need two of `Resume`. A surplus call gives
        // S_FALSE and keeps the count from going below zero.
        return m_suspensions > 0 ? Store(m_suspensions, m_suspensions - 1) : S_FALSE;
    }
    STDMETHODIMP get_Suspended(VARIANT_BOOL* suspended) noexcept override
    {
        return AnswerWith(suspended, m_suspensions > 0);
    }
    STDMETHODIMP get_WatchesKeyboard(VARIANT_BOOL* watches) noexcept override
    {
        return AnswerWith(watches, m_watchesKeyboard);
    }
    STDMETHODIMP put_WatchesKeyboard(VARIANT_BOOL watches) noexcept override
    {
        return Store(m_watchesKeyboard, watches);
    }

    STDMETHODIMP get_CancelKey(long* key) noexcept override { return AnswerWith(key, m_cancelKey); }
    STDMETHODIMP put_CancelKey(long key) noexcept override { return Store(m_cancelKey, key); }
    STDMETHODIMP get_PollMilliseconds(long* milliseconds) noexcept override
    {
        return AnswerWith(milliseconds, m_pollMilliseconds);
    }
    STDMETHODIMP put_PollMilliseconds(long milliseconds) noexcept override
    {
        return Store(m_pollMilliseconds, milliseconds);
    }
    STDMETHODIMP get_Window(HWND* window) noexcept override { return AnswerWith(window, m_window); }
    STDMETHODIMP put_Window(HWND window) noexcept override { return Store(m_window, window); }
    STDMETHODIMP get_Parent(ITrackCancel** parent) noexcept override { return AnswerWith(parent, m_parent); }
    STDMETHODIMP putref_Parent(ITrackCancel* parent) noexcept override { return Store(m_parent, parent); }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override { return AnswerWith(enabled, m_enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL enabled) noexcept override { return Store(m_enabled, enabled); }

private:
    struct Work
    {
        DWORD start = GetTickCount();
        // Starting from `start` puts the first look at the keyboard one full interval after a
        // reset.
        DWORD lastPoll = start;
        long queries = 0;
        long percentDone = 0;
        bool cancelled = false;
        bool byUser = false;
        std::wstring activity;
    };

    // Takes the cancel key out of the queue and leaves other keys for later. Only input is looked at, so that no
    // sent message runs in the middle of the work.
    bool CancelKeyPressed() noexcept
    {
        const DWORD now = GetTickCount();
        // Limits how often the queue is read. With an interval of 50 and a last poll at 1000, a
        // call at 1030 returns at once and one at 1050 looks.
        if (!m_watchesKeyboard || static_cast<long>(now - m_work.lastPoll) < m_pollMilliseconds)
            return false;
        m_work.lastPoll = now;

        MSG message;
        // The first call only looks; the second removes the message once the key has matched.
        return PeekMessageW(&message, m_window, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE | PM_QS_INPUT) &&
               static_cast<long>(message.wParam) == m_cancelKey &&
               PeekMessageW(&message, m_window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE | PM_QS_INPUT);
    }

    Work m_work;
    long m_suspensions = 0;
    bool m_enabled = true;
    bool m_watchesKeyboard = false;
    long m_cancelKey = VK_ESCAPE;
    long m_pollMilliseconds = 50;
    // Null makes `PeekMessageW` look at messages for any window of the calling thread.
    HWND m_window = nullptr;
    ComPtr<ITrackCancel> m_parent;
};

const PlatformClass trackerClass(CLSID_CancelTracker, CreateInstanceOf<CancelTracker>);

} // namespace
} // namespace zuvo::platform
