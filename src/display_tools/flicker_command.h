#pragma once

#include "common/hook_events.h"
#include "display_tools/hidden_layers.h"
#include "display_tools/view_changes.h"
#include "framework/window.h"
#include "platform/command_base.h"
#include "platform/hook_helper.h"
#include "zuvoControls/display_tools.h"

namespace zuvo
{

// What the flicker commands of the map and of the globe share: the checked state, the tooltip, and a timer on the
// host's window, which carries a property meanwhile so that other windows can tell.
class FlickerCommand : public ComObject<BaseCommand, ISwipeTool, ContentsChangeSink>, public CHookHelperEvents
{
public:
    STDMETHODIMP get_Checked(VARIANT_BOOL* checked) noexcept override { return AnswerWith(checked, m_flickering); }
    STDMETHODIMP get_Tooltip(BSTR* tooltip) noexcept override;

protected:
    FlickerCommand(unsigned categoryId, const wchar_t* name, UINT_PTR timerId, const wchar_t* windowProperty);

    // Shows the view without the layer for one period, during which it holds the thread. Throwing ends the flicker.
    virtual void ShowHiddenLayerImage(long rate) = 0;

    void FinalRelease() noexcept override;

    // Sets the checked state; a failure leaves the command stopped.
    void StartTimer() noexcept;
    void Stop() noexcept;
    HideScope Scope() const noexcept;
    static void HoldPicture(long milliseconds) noexcept;

    CHookHelper m_hook;
    EventConnection<IActiveViewEvents> m_viewEvents;
    bool m_flickering = false;

private:
    void Schedule();
    void OnFlickerTimer();

    const UINT_PTR m_timerId;
    const wchar_t* const m_windowProperty;
    HWND m_window = nullptr; // where the timer and the property are, whatever the hook's window is by now
    Timer m_timer;
};

} // namespace zuvo
