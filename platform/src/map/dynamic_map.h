#pragma once

#include "framework/events.h"
#include "platform/effects.h"

namespace zuvo::platform
{

class DynamicDisplay;

// The part of a map that draws in frames: an entry for its `ComObject`. Frames tick only while someone listens.
class DynamicMap : public IDynamicMap, public ConnectionPoint<IDynamicMapEvents>
{
public:
    using Interfaces = InterfaceList<IDynamicMap, IConnectionPointContainer>;

    STDMETHODIMP get_IsDynamic(VARIANT_BOOL* dynamic) noexcept override;
    STDMETHODIMP put_IsDynamic(VARIANT_BOOL dynamic) noexcept override;
    STDMETHODIMP get_DynamicDisplay(IDynamicDisplay** display) noexcept override;
    STDMETHODIMP Advise(IUnknown* listener, DWORD* cookie) noexcept override;

protected:
    DynamicMap() noexcept;
    ~DynamicMap();

private:
    friend DynamicDisplay;

    void DropDisplay() noexcept;

    ComPtr<DynamicDisplay> m_dynamicDisplay;
};

} // namespace zuvo::platform
