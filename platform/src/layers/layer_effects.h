#pragma once

#include "core/class_table.h"
#include "platform/credits.h"
#include "platform/effects.h"

namespace zuvo::platform
{

// Only holds the value: whoever draws the layer blends it, through `DrawLayer`.
class LayerEffects : public ILayerEffects
{
public:
    using Interfaces = InterfaceList<ILayerEffects>;

    STDMETHODIMP get_Transparency(long* percent) noexcept override { return AnswerWith(percent, m_transparency); }
    STDMETHODIMP put_Transparency(long percent) noexcept override
    {
        return percent >= 0 && percent <= 100 ? Store(m_transparency, percent) : E_INVALIDARG;
    }
    STDMETHODIMP get_AppliesAtOnce(VARIANT_BOOL* atOnce) noexcept override { return AnswerWith(atOnce, false); }

private:
    long m_transparency = 0;
};

// The layer's data stays its own; there is no network behind it.
class ServiceLayer : public IServiceLayer
{
public:
    using Interfaces = InterfaceList<IServiceLayer>;

    STDMETHODIMP get_AreaOfInterest(IEnvelope** area) noexcept override { return AnswerWith(area, m_area); }
    STDMETHODIMP GetCredit(IEnvelope* extent, double scale, BSTR* text) noexcept override;
    STDMETHODIMP SetService(IEnvelope* areaOfInterest, const wchar_t* credit) noexcept override
    {
        return Guard([&] {
            m_credit = TextOf(credit);
            m_area = areaOfInterest;
        });
    }

private:
    ComPtr<IEnvelope> m_area;
    std::wstring m_credit;
};

} // namespace zuvo::platform
