#pragma once

#include "identify/identify_status.h"
#include "platform/hook_helper.h"
#include "zuvoControls/identify.h"

namespace zuvo
{

// Takes the thread's error object, and appends what it says under the layer's name. Without one, the system's text for
// the failure stands in.
void AppendLayerError(const std::wstring& layerName, HRESULT failure, std::wstring& errorText);

// Holds one identify run to the host's limits, and keeps what went wrong in it.
class RunMonitor
{
public:
    // Starts both limits. The tracker may be null.
    RunMonitor(const CHookHelper& hook, ITrackCancel* tracker);

    void NoteFailure(const std::wstring& layerName, HRESULT failure);

    // Starts the count afresh for the next layer. False when the run has been cancelled or has timed out.
    bool FinishLayer() noexcept;

    // A run that went well leaves the status bar as it is.
    void ShowOutcome(IdentifyStatusBar& status) const;

private:
    ComPtr<ITrackCancel> m_tracker;
    ComPtr<ITrackCancelTimeout> m_timeLimit;
    ComPtr<ITrackCancelCountOut> m_countLimit;
    long m_maxPerLayer = 0;
    bool m_stopped = false;
    bool m_exceeded = false;
    std::wstring m_errorText;
};

} // namespace zuvo
