#pragma once

#include "platform/view_events.h"

namespace zuvo
{

// An entry for `ComObject` that hears every change of a view's contents or layer list as one event.
class ContentsChangeSink : public ActiveViewEventsSink
{
public:
    STDMETHODIMP OnViewContentsEvent() noexcept override = 0;
    STDMETHODIMP OnLayersCleared() noexcept override { return OnViewContentsEvent(); }
    STDMETHODIMP OnLayerAdded(VARIANT) noexcept override { return OnViewContentsEvent(); }
    STDMETHODIMP OnLayerRemoved(VARIANT) noexcept override { return OnViewContentsEvent(); }
    STDMETHODIMP OnLayerMoved(VARIANT, long) noexcept override { return OnViewContentsEvent(); }
};

} // namespace zuvo
