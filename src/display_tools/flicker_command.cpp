#include "display_tools/flicker_command.h"

#include "display_tools/chosen_layer.h"
#include "module/module.h"
#include "resources/display_tools_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{

FlickerCommand::FlickerCommand(unsigned categoryId, const wchar_t* name, UINT_PTR timerId,
                               const wchar_t* windowProperty)
    : ComObject(ResourceInstance(), IDP_FLICKER, IDS_FLICKER_TOOLTIP, IDS_FLICKER, IDS_FLICKER_MESSAGE, categoryId,
                name),
      m_timerId(timerId), m_windowProperty(windowProperty)
{
}

void FlickerCommand::FinalRelease() noexcept
{
    Stop();
    Disconnect();
    m_viewEvents.Disconnect();
}

STDMETHODIMP FlickerCommand::get_Tooltip(BSTR* tooltip) noexcept
{
    return Answer(tooltip, [] { return TooltipFor(IDS_FLICKER_TOOLTIP, FlickerLayer()); });
}

// Despite its name, true takes the layers above away too. Hosts rely on that.
HideScope FlickerCommand::Scope() const noexcept
{
    return m_hook.get_BoolSetting(L"FlickerSingleLayer") ? HideScope::ChosenLayerAndAbove : HideScope::ChosenLayer;
}

// What was drawn reaches the screen only once it is flushed; under Wine it takes a wait for messages to do that.
void FlickerCommand::HoldPicture(long milliseconds) noexcept
{
    GdiFlush();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, 0);
    Sleep(milliseconds);
}

void FlickerCommand::StartTimer() noexcept
{
    Stop();
    m_flickering = true;
    m_window = m_hook.OwnerWindow();
    SetPropW(m_window, m_windowProperty, this);
    if (FAILED(Guard([&] { Schedule(); })))
        Stop();
}

void FlickerCommand::Stop() noexcept
{
    m_flickering = false;
    m_timer.Stop();
    HWND window = std::exchange(m_window, nullptr);
    if (window && GetPropW(window, m_windowProperty) == this)
        RemovePropW(window, m_windowProperty);
}

void FlickerCommand::Schedule()
{
    ThrowUnless(m_timer.Start(m_window, m_timerId, FlickerRate(), [this] { OnFlickerTimer(); }));
}

// The timer starts again after each blink, so the normal view lasts one whole period too.
void FlickerCommand::OnFlickerTimer()
{
    const ComPtr<IUnknown> self = Unknown();
    m_timer.Stop();
    ScopeExit stopOnFailure([&] { Stop(); });
    ShowHiddenLayerImage(FlickerRate());
    if (m_flickering)
        Schedule();
    stopOnFailure.Dismiss();
}

} // namespace zuvo
