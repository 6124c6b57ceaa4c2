#pragma once

#include "framework/window.h"
#include "module/class_identity.h"
#include "platform/command_base.h"
#include "zuvoControls/classes.h"

namespace zuvo
{

// Too fast becomes the fastest rate, but too slow becomes the default: hosts rely on that.
long BoundedFlickerRate(long long milliseconds) noexcept;

// The edit box with arrows that a host puts on its toolbar.
class CControlsFlickerRateToolControl final
    : public ComObject<BaseCommand, IToolControl, ClassIDImplT<CLSID_ControlsFlickerRateToolControl>>
{
public:
    CControlsFlickerRateToolControl();
    ~CControlsFlickerRateToolControl() override;

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override { return S_OK; }

    STDMETHODIMP get_hWnd(OLE_HANDLE* window) noexcept override;
    STDMETHODIMP OnFocus(IUnknown* toolbar) noexcept override { return toolbar ? S_OK : E_POINTER; }
    STDMETHODIMP OnDrop(long barKind, VARIANT_BOOL* accepted) noexcept override;

private:
    void CreateWindows();
    Reply OnParentMessage(const Message& message);
    Reply EditSubclassProc(const Message& message) const;

    void StepRate(long delta);
    void SetRateText(const wchar_t* text);
    void ChangeRate(long long wanted);
    void ShowRate() const;

    UniqueWindow m_holder;
    Subclass m_spinSpeedParent;
    Subclass m_edit;
};

} // namespace zuvo
