/*
 * Declares the link storage that a feature layer takes in as one of its aspects. It knows nothing
 * of the layer's owner, so the layer passes changes on by overriding OnLinksChanged.
 */
#pragma once

#include "core/class_table.h"
#include "platform/hotlinks.h"

namespace zuvo::platform
{

// An entry for a feature layer.
class LayerLinks : public IStoredLinks, public IHotlinkContainer, public IScriptLinks
{
public:
    using Interfaces = InterfaceList<IStoredLinks, IHotlinkContainer, IScriptLinks>;

    STDMETHODIMP get_LinkCount(long* count) noexcept override;
    STDMETHODIMP get_Link(long index, IFeatureLink** link) noexcept override;
    STDMETHODIMP AddLink(IFeatureLink* link) noexcept override;
    STDMETHODIMP RemoveLink(long index) noexcept override;

    STDMETHODIMP get_HotlinkField(BSTR* name) noexcept override;
    STDMETHODIMP get_FieldLinkType(LinkType* type) noexcept override;
    STDMETHODIMP SetLinkField(const wchar_t* name, LinkType type) noexcept override;

protected:
    // Runs after the links or the link field have changed, inside the guarded call that changed
    // them.
    virtual void OnLinksChanged() = 0;

private:
    // In the order added. The same link can be in it more than once.
    std::vector<ComPtr<IFeatureLink>> m_links;
    std::wstring m_field;
    LinkType m_fieldType = LinkType::Document;
};

} // namespace zuvo::platform
