/*
 * Carries one address result as three independent properties: a shape, a text and a set of values.
 * A finder fills them in through the setters and a reader gets back what was last put; nothing
 * checks that they belong together.
 */
#pragma once

#include "module/class_identity.h"
#include "zuvoControls/find.h"

namespace zuvo
{

class CorvaneAddressFindData final
    : public ComObject<ICorvaneAddressFindData, ClassIDImplT<CLSID_CorvaneAddressFindData>>
{
public:
    STDMETHODIMP get_Shape(IGeometry** shape) noexcept override { return AnswerWith(shape, m_shape); }
    STDMETHODIMP putref_Shape(IGeometry* shape) noexcept override
    {
        m_shape = shape;
        return S_OK;
    }

    STDMETHODIMP get_Text(BSTR* text) noexcept override { return AnswerWith(text, m_text); }
    STDMETHODIMP put_Text(BSTR text) noexcept override
    {
        // Building the string can throw, and an exception leaving a noexcept method would end the
        // process.
        return Guard([&] { m_text = TextOf(text); });
    }

    STDMETHODIMP get_Values(IPropertySet** values) noexcept override { return AnswerWith(values, m_values); }
    STDMETHODIMP putref_Values(IPropertySet* values) noexcept override
    {
        m_values = values;
        return S_OK;
    }

private:
    std::wstring m_text;
    ComPtr<IGeometry> m_shape;
    ComPtr<IPropertySet> m_values;
};

} // namespace zuvo
