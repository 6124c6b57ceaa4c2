/*
 * Works out the credit line of a layer for an extent and scale, from the area and text stored by
 * SetService.
 */
#include "layers/layer_effects.h"

#include "platform/number_format.h"

#include <cmath>

namespace zuvo::platform
{

STDMETHODIMP ServiceLayer::GetCredit(IEnvelope* extent, double scale, BSTR* text) noexcept
{
    return Answer(text, [&] {
        ThrowUnless(extent && std::isfinite(scale) && scale > 0, E_INVALIDARG);
        std::wstring credit;
        // Without an area, or outside it, the credit is empty and the call still succeeds.
        if (!m_area || !Get(extent, &IGeometry::Intersects, m_area))
            return credit;

        credit = m_credit;
        constexpr std::wstring_view ScaleMark = L"{scale}";
        // Replaces the first mark only, with the scale written without decimals after "1:".
        if (const size_t mark = credit.find(ScaleMark); mark != std::wstring::npos)
        {
            const auto format = Create<INumberFormat>(CLSID_NumericFormat);
            Check(format->put_Decimals(0));
            credit.replace(mark, ScaleMark.size(), L"1:" + Require(format, &INumberFormat::ValueToText, scale));
        }
        return credit;
    });
}

} // namespace zuvo::platform
