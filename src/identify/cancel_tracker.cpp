/*
 * Lets an inner tracker do the tracking and adds a time limit and a count limit in front of it.
 * `ShouldContinue` drives both: it checks the timer, counts one step, and asks the inner tracker
 * only while neither limit is reached. `ResetLimits` starts both again before it passes the reset
 * on.
 */
#include "identify/cancel_tracker.h"

namespace zuvo
{

void CQVCancelTracker::FinalConstruct()
{
    m_inner = Create<ITrackCancel>(CLSID_CancelTracker);
    // May come out null; `Tune` then answers E_FAIL.
    m_innerAdmin = As<Admin>(m_inner);
}

// A stop that follows is then a cancel, and no time-out.
STDMETHODIMP CQVCancelTracker::Cancel() noexcept
{
    TimeLimit::SwitchOff();
    return m_inner->Cancel();
}

STDMETHODIMP CQVCancelTracker::ResetLimits() noexcept
{
    StartTimer();
    StartCount();
    return m_inner->ResetLimits();
}

STDMETHODIMP CQVCancelTracker::ShouldContinue(VARIANT_BOOL* keepGoing) noexcept
{
    if (!keepGoing)
        return E_POINTER;
    CheckTimer();
    StepCount();
    const bool reached = TimeLimit::IsReached() || CountLimit::IsReached();
    *keepGoing = ToVariantBool(!reached);
    return reached ? S_OK : m_inner->ShouldContinue(keepGoing);
}

STDMETHODIMP CQVCancelTracker::StartTimer() noexcept
{
    m_timerStart = m_clock();
    TimeLimit::Start();
    return S_OK;
}

STDMETHODIMP CQVCancelTracker::CheckTimer() noexcept
{
    // Unsigned, so that the difference is right when the tick count wraps.
    if (TimeLimit::IsRunning() && m_clock() - m_timerStart > static_cast<DWORD>(TimeLimit::Limit()))
        TimeLimit::Reach();
    return S_OK;
}

STDMETHODIMP CQVCancelTracker::StartCount() noexcept
{
    m_count = 0;
    CountLimit::Start();
    return S_OK;
}

STDMETHODIMP CQVCancelTracker::StepCount() noexcept
{
    // With a limit of 3, three steps pass and the fourth reaches it.
    if (CountLimit::IsRunning() && ++m_count > CountLimit::Limit())
        CountLimit::Reach();
    return S_OK;
}

} // namespace zuvo
