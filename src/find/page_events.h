#pragma once

#include "framework/com_object.h"
#include "zuvoControls/find.h"

namespace zuvo
{

// What the pages get in place of the window object, so that none of them keeps it alive or calls it when it is gone.
class PageEvents final : public ComObject<IFindTabEvents, IFindTabEmbedded>
{
public:
    explicit PageEvents(IFindTabEvents* target) noexcept : m_target(target) {}

    void Detach() noexcept { m_target = nullptr; }

    STDMETHODIMP OnPageChanged() noexcept override { return m_target ? m_target->OnPageChanged() : E_FAIL; }
    STDMETHODIMP RequestFind(VARIANT_BOOL now) noexcept override
    {
        return m_target ? m_target->RequestFind(now) : E_FAIL;
    }

    STDMETHODIMP putref_Locator(IUnknown* locator) noexcept override
    {
        return Forward(&IFindTabEmbedded::putref_Locator, locator);
    }
    STDMETHODIMP ResetAddressUI() noexcept override { return Forward(&IFindTabEmbedded::ResetAddressUI); }
    STDMETHODIMP SelectLocator(long index) noexcept override
    {
        return Forward(&IFindTabEmbedded::SelectLocator, index);
    }

private:
    template <class Method, class... Arguments> HRESULT Forward(Method method, Arguments... arguments) const noexcept
    {
        const auto target = As<IFindTabEmbedded>(m_target);
        return target ? (target.Get()->*method)(arguments...) : E_FAIL;
    }

    IFindTabEvents* m_target;
};

} // namespace zuvo
