#pragma once

#include "core/class_table.h"
#include "platform/layers.h"

namespace zuvo::platform
{

// What all layers have in common: the first entry of a layer's `ComObject` list. Every further aspect of a layer is
// an entry of its own, which reaches the rest of the layer by `QueryInterface`.
//
// `Draw` draws whether or not the layer is visible and in its scale range: that is for its owner to decide.
template <class Interface> class LayerBase : public Interface
{
public:
    using Interfaces = InterfaceList<Interface>;

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP put_Name(BSTR name) noexcept override { return Change(m_name, TextOf(name)); }
    STDMETHODIMP get_MinimumScale(double* scale) noexcept override { return AnswerWith(scale, m_minimumScale); }
    STDMETHODIMP put_MinimumScale(double scale) noexcept override { return ChangeScale(m_minimumScale, scale); }
    STDMETHODIMP get_MaximumScale(double* scale) noexcept override { return AnswerWith(scale, m_maximumScale); }
    STDMETHODIMP put_MaximumScale(double scale) noexcept override { return ChangeScale(m_maximumScale, scale); }
    STDMETHODIMP get_Visible(VARIANT_BOOL* visible) noexcept override { return AnswerWith(visible, m_visible); }
    STDMETHODIMP put_Visible(VARIANT_BOOL visible) noexcept override
    {
        return Change(m_visible, visible != VARIANT_FALSE);
    }
    STDMETHODIMP get_Listed(VARIANT_BOOL* listed) noexcept override { return AnswerWith(listed, m_listed); }
    STDMETHODIMP put_Listed(VARIANT_BOOL listed) noexcept override { return Change(m_listed, listed != VARIANT_FALSE); }
    STDMETHODIMP get_ShowTips(VARIANT_BOOL* show) noexcept override { return AnswerWith(show, m_showTips); }
    STDMETHODIMP put_ShowTips(VARIANT_BOOL show) noexcept override { return Store(m_showTips, show); }
    STDMETHODIMP put_Owner(ILayerOwner* owner) noexcept override { return Store(m_owner, owner); }

protected:
    // Tells the owner when the value is a new one.
    template <class Member, class Value> HRESULT Change(Member& member, const Value& value) noexcept
    {
        return Guard([&] {
            if (member == value)
                return;
            member = value;
            TellOwner(this);
        });
    }

    void TellOwner(ILayer* changed) noexcept
    {
        if (m_owner)
            m_owner->OnLayerChanged(changed);
    }

private:
    HRESULT ChangeScale(double& member, double scale) noexcept
    {
        return scale >= 0 ? Change(member, scale) : E_INVALIDARG;
    }

    std::wstring m_name;
    double m_minimumScale = 0;
    double m_maximumScale = 0;
    bool m_visible = true;
    bool m_listed = true;
    bool m_showTips = false;
    ILayerOwner* m_owner = nullptr;
};

// Whether a group has one of its layers take part at that scale.
inline bool IsShownAt(ILayer* layer, double scale)
{
    return Get(layer, &ILayer::get_Visible) && Get(layer, &ILayer::get_Usable) && IsScaleInRange(layer, scale);
}

} // namespace zuvo::platform
