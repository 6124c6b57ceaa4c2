/*
 * Puts a limit on elapsed time and a limit on the number of steps in front of a cancel tracker
 * that the object creates for itself. Each limit is a small state machine: a start arms it, and
 * running over the limit moves it to reached. Calls that do not concern the limits go straight to
 * the inner tracker, those of the admin interface by way of `Tune`. Setting a limit does not start
 * it, so a caller sets the number first and then calls `ResetLimits` or the start method.
 */
#pragma once

#include "framework/com_object.h"
#include "zuvoControls/identify.h"

namespace zuvo
{

// What the two limits share. Each interface has its own copy, because their methods have the same names.
template <class Interface> class TrackerLimit : public Interface
{
public:
    using Interfaces = InterfaceList<Interface>;

    // Leaves the state alone. A limit changed from 0 stays off until the next `Start`, while one
    // that is already running is compared with the new number from the next check on.
    STDMETHODIMP put_Limit(long limit) noexcept override
    {
        m_limit = limit;
        return S_OK;
    }
    STDMETHODIMP get_Limit(long* limit) noexcept override { return AnswerWith(limit, m_limit); }
    STDMETHODIMP get_LimitReached(VARIANT_BOOL* reached) noexcept override { return AnswerWith(reached, IsReached()); }

protected:
    long Limit() const noexcept { return m_limit; }
    bool IsRunning() const noexcept { return m_state == State::Running; }
    bool IsReached() const noexcept { return m_state == State::Reached; }

    // A limit of 0 means that there is none. Starting also leaves the reached state, so that a
    // tracker that ran out can serve another run.
    void Start() noexcept { m_state = m_limit != 0 ? State::Running : State::Off; }
    // Holds until the next `Start` or `SwitchOff`. `IsRunning` is false from here on, so later
    // checks compare nothing.
    void Reach() noexcept { m_state = State::Reached; }
    void SwitchOff() noexcept { m_state = State::Off; }

private:
    enum class State
    {
        Off,
        Running,
        Reached,
    };

    long m_limit = 0;
    State m_state = State::Off;
};

using TimeLimit = TrackerLimit<ITrackCancelTimeout>;
using CountLimit = TrackerLimit<ITrackCancelCountOut>;

// The platform's cancel tracker with a time limit and a count limit.
class CQVCancelTracker final : public ComObject<ITrackCancel, ITrackCancelAdmin, TimeLimit, CountLimit>
{
public:
    using Clock = DWORD(WINAPI*)();

    // The clock must count in the unit of the time limit, which is milliseconds with the default.
    // Its result is a DWORD that may wrap.
    explicit CQVCancelTracker(Clock clock = GetTickCount) noexcept : m_clock(clock) {}

    // The inner tracker is not told when a limit is reached, so this answers for the inner tracker
    // alone. Whether a limit ended the run is learned from `get_LimitReached`.
    STDMETHODIMP get_Cancelled(VARIANT_BOOL* cancelled) noexcept override { return m_inner->get_Cancelled(cancelled); }
    STDMETHODIMP get_CancelledByUser(VARIANT_BOOL* byUser) noexcept override
    {
        return m_inner->get_CancelledByUser(byUser);
    }
    STDMETHODIMP get_QueryCount(long* count) noexcept override { return m_inner->get_QueryCount(count); }
    STDMETHODIMP get_ElapsedMilliseconds(long* time) noexcept override
    {
        return m_inner->get_ElapsedMilliseconds(time);
    }
    STDMETHODIMP Cancel() noexcept override;
    STDMETHODIMP ResetLimits() noexcept override;
    STDMETHODIMP ShouldContinue(VARIANT_BOOL* keepGoing) noexcept override;
    STDMETHODIMP get_Activity(BSTR* text) noexcept override { return m_inner->get_Activity(text); }
    STDMETHODIMP put_Activity(const wchar_t* text) noexcept override { return m_inner->put_Activity(text); }
    STDMETHODIMP get_PercentDone(long* percent) noexcept override { return m_inner->get_PercentDone(percent); }
    STDMETHODIMP put_PercentDone(long percent) noexcept override { return m_inner->put_PercentDone(percent); }
    STDMETHODIMP Suspend() noexcept override { return m_inner->Suspend(); }
    STDMETHODIMP Resume() noexcept override { return m_inner->Resume(); }
    STDMETHODIMP get_Suspended(VARIANT_BOOL* suspended) noexcept override { return m_inner->get_Suspended(suspended); }
    STDMETHODIMP get_WatchesKeyboard(VARIANT_BOOL* on) noexcept override { return m_inner->get_WatchesKeyboard(on); }
    STDMETHODIMP put_WatchesKeyboard(VARIANT_BOOL on) noexcept override { return m_inner->put_WatchesKeyboard(on); }

    STDMETHODIMP get_CancelKey(long* key) noexcept override { return Tune(&Admin::get_CancelKey, key); }
    STDMETHODIMP put_CancelKey(long key) noexcept override { return Tune(&Admin::put_CancelKey, key); }
    STDMETHODIMP get_PollMilliseconds(long* time) noexcept override { return Tune(&Admin::get_PollMilliseconds, time); }
    STDMETHODIMP put_PollMilliseconds(long time) noexcept override { return Tune(&Admin::put_PollMilliseconds, time); }
    STDMETHODIMP get_Window(HWND* window) noexcept override { return Tune(&Admin::get_Window, window); }
    STDMETHODIMP put_Window(HWND window) noexcept override { return Tune(&Admin::put_Window, window); }
    STDMETHODIMP get_Parent(ITrackCancel** parent) noexcept override { return Tune(&Admin::get_Parent, parent); }
    STDMETHODIMP putref_Parent(ITrackCancel* parent) noexcept override { return Tune(&Admin::putref_Parent, parent); }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override { return Tune(&Admin::get_Enabled, enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL enabled) noexcept override { return Tune(&Admin::put_Enabled, enabled); }

    STDMETHODIMP StartTimer() noexcept override;
    STDMETHODIMP CheckTimer() noexcept override;
    STDMETHODIMP StartCount() noexcept override;
    STDMETHODIMP StepCount() noexcept override;

private:
    using Admin = ITrackCancelAdmin;

    void FinalConstruct() override;

    // Takes the admin method as a member pointer, so that one null check serves all the forwarding
    // calls above. When it answers E_FAIL, an out argument keeps what the caller had in it.
    template <class Method, class Argument> HRESULT Tune(Method method, Argument argument) const noexcept
    {
        return m_innerAdmin ? (m_innerAdmin.Get()->*method)(argument) : E_FAIL;
    }

    Clock m_clock;
    // The tick of the last `StartTimer`; it has a meaning only while the time limit runs.
    DWORD m_timerStart = 0;
    // Steps since the last `StartCount`. It stands still while the count limit is off or reached.
    long m_count = 0;
    ComPtr<ITrackCancel> m_inner; // never null: without it the construction fails
    ComPtr<Admin> m_innerAdmin;
};

} // namespace zuvo
