#pragma once

#include "framework/com_object.h"

namespace zuvo::platform
{

// A hook travels as `IDispatch`, but has no members to call by name.
class EmptyDispatch : public IDispatch
{
public:
    using Interfaces = InterfaceList<IDispatch>;

    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return AnswerWith(count, 0U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return DISP_E_BADINDEX; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
};

} // namespace zuvo::platform
