#pragma once

#include "framework/com_object.h"
#include "platform/commands.h"

namespace zuvo
{

HRESULT CreateClassIdentity(IUnknown* owner, REFCLSID clsid, void** result) noexcept;

// An entry for `ComObject` that answers `IClassID` through a tear-off.
template <const CLSID& clsid> struct ClassIDImplT
{
    static HRESULT QueryTearOff(IUnknown* owner, REFIID iid, void** result) noexcept
    {
        return iid == IidOf<IClassID>() ? CreateClassIdentity(owner, clsid, result) : E_NOINTERFACE;
    }
};

} // namespace zuvo
