#include "framework/com_object.h"

#include <climits>

namespace zuvo
{

ComRoot::ComRoot() noexcept
{
    LockModule();
}

ComRoot::~ComRoot()
{
    UnlockModule();
}

STDMETHODIMP ComRoot::Inner::QueryInterface(REFIID iid, void** result) noexcept
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (iid != IID_IUnknown)
        return m_root.QueryOwnInterface(iid, result);
    AddRef();
    *result = this;
    return S_OK;
}

STDMETHODIMP_(ULONG) ComRoot::Inner::AddRef() noexcept
{
    return ++m_root.m_references;
}

STDMETHODIMP_(ULONG) ComRoot::Inner::Release() noexcept
{
    const ULONG left = --m_root.m_references;
    if (left == 0)
    {
        // References taken and dropped while the object is taken apart must not delete it again.
        m_root.m_references = LONG_MAX;
        m_root.FinalRelease();
        delete &m_root;
    }
    return left;
}

ComPtr<IUnknown> ComCreator::Finish(ComRoot* object, IUnknown* outer)
{
    auto own = ComPtr<IUnknown>::Attach(&object->m_inner);
    if (outer)
        object->m_outer = outer;
    object->FinalConstruct();
    return own;
}

} // namespace zuvo
