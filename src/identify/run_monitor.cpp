/*
 * Follows one identify run layer by layer and sums it up in a single status text. The constructor
 * passes the host's limits to the tracker, NoteFailure gathers error texts, and FinishLayer, meant
 * to be called after each layer, notes whether the count limit was reached and tells whether to go
 * on. ShowOutcome reads the state that these calls leave behind.
 */
#include "identify/run_monitor.h"

#include "framework/text.h"
#include "module/module.h"
#include "platform/identify.h"
#include "resources/common_ids.h"
#include "resources/identify_ids.h"

namespace zuvo
{

void AppendLayerError(const std::wstring& layerName, HRESULT failure, std::wstring& errorText)
{
    // GetErrorInfo hands the error object over and clears it for the thread, so it comes first,
    // before another COM call can replace it.
    ComPtr<IErrorInfo> error;
    GetErrorInfo(0, error.Put());
    if (!errorText.empty())
        errorText += L"\r\n\r\n";
    errorText += ResourceText(IDS_COLUMN_LAYER) + L": " + layerName;

    if (const auto messages = As<IErrorMessages>(error))
    {
        for (long i = 0, count = Get(messages, &IErrorMessages::get_MessageCount); i < count; ++i)
            errorText += L"\r\n" + Get(messages, &IErrorMessages::get_Message, i);
    }
    else
        errorText += L"\r\n" + (error ? Get(error, &IErrorInfo::GetDescription) : SystemErrorText(failure));
}

RunMonitor::RunMonitor(const CHookHelper& hook, ITrackCancel* tracker)
    : m_tracker(tracker), m_timeLimit(As<ITrackCancelTimeout>(tracker)), m_countLimit(As<ITrackCancelCountOut>(tracker))
{
    if (m_timeLimit)
        m_timeLimit->put_Limit(hook.get_LongSetting(L"IdentifyTimeout"));
    if (m_countLimit)
    {
        // Kept for the message too: with a setting of 101, the text about too many results names
        // 100.
        m_maxPerLayer = hook.get_LongSetting(L"IdentifyMaxPerLayer");
        m_countLimit->put_Limit(m_maxPerLayer);
    }
    if (m_tracker)
        m_tracker->ResetLimits();
}

void RunMonitor::NoteFailure(const std::wstring& layerName, HRESULT failure)
{
    AppendLayerError(layerName, failure, m_errorText);
}

bool RunMonitor::FinishLayer() noexcept
{
    if (m_countLimit)
    {
        // Has to be read before StartCount begins the next count. Once true it stays true,
        // whichever layer reached the limit.
        m_exceeded = m_exceeded || Get(m_countLimit, &ITrackCancelCountOut::get_LimitReached);
        m_countLimit->StartCount();
    }
    m_stopped = !KeepGoing(m_tracker);
    return !m_stopped;
}

void RunMonitor::ShowOutcome(IdentifyStatusBar& status) const
{
    std::wstring text;
    StatusIcon icon = StatusIcon::Information;
    // A stop outranks errors, and errors outrank a reached count. Gathered errors are still handed
    // over as the longer text when the run was stopped.
    if (m_stopped)
    {
        const bool timedOut = Get(m_timeLimit, &ITrackCancelTimeout::get_LimitReached);
        text = ResourceText(timedOut ? IDS_IDENTIFY_TIMED_OUT : IDS_IDENTIFY_CANCELED);
    }
    else if (!m_errorText.empty())
    {
        text = ResourceText(IDS_IDENTIFY_ERROR);
        icon = StatusIcon::Error;
    }
    else if (m_exceeded)
    {
        // One less, because the question after a layer counts against the next.
        text = Format(ResourceText(IDS_IDENTIFY_EXCEEDED), m_maxPerLayer - 1);
    }
    else
        return;

    // The part is too narrow for most of these texts.
    status.SetStatusPart(StatusPart::Outcome, text, m_errorText.empty() ? text : m_errorText, icon);
}

} // namespace zuvo
