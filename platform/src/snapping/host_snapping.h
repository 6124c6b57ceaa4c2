#pragma once

#include "framework/com_object.h"
#include "platform/snapping.h"

namespace zuvo::platform
{

// An entry for the `ComObject` list of a hook, which it reaches by `QueryInterface`. The hook thereby is its own
// snapping extension, and nothing needs to point back to it.
class HostSnapping : public IHookExtensions, public ISnappingEnvironment, public IPointSnapper
{
public:
    using Interfaces = InterfaceList<IHookExtensions, ISnappingEnvironment, IPointSnapper>;

    STDMETHODIMP FindExtension(VARIANT identifier, IUnknown** extension) noexcept override;
    STDMETHODIMP get_Snapper(IPointSnapper** snapper) noexcept override;
    STDMETHODIMP put_SnapKinds(long kinds) noexcept override;
    STDMETHODIMP get_TolerancePixels(long* pixels) noexcept override;
    STDMETHODIMP Snap(IPoint* point, ISnapResult** result) noexcept override;

protected:
    ~HostSnapping() = default;

private:
    long m_snapKinds = SnapToAll & ~SnapToEdges;
};

} // namespace zuvo::platform
