/*
 * Keeps the links of a layer: a list of links to single features, and one field whose values serve
 * as links, with its type. Each change is made first and then announced through OnLinksChanged, so
 * a listener that reads back sees the new state.
 */
#include "layers/layer_links.h"

#include "platform/data.h"

namespace zuvo::platform
{
namespace
{

class FeatureLink final : public ComObject<IFeatureLink>
{
public:
    STDMETHODIMP get_FeatureId(long* objectId) noexcept override { return AnswerWith(objectId, m_featureId); }
    STDMETHODIMP put_FeatureId(long objectId) noexcept override { return Store(m_featureId, objectId); }
    STDMETHODIMP get_Text(BSTR* text) noexcept override { return AnswerWith(text, m_text); }
    STDMETHODIMP put_Text(BSTR text) noexcept override { return Store(m_text, TextOf(text)); }
    STDMETHODIMP get_Type(LinkType* type) noexcept override { return AnswerWith(type, m_type); }
    STDMETHODIMP put_Type(LinkType type) noexcept override { return Store(m_type, type); }

private:
    // Stands for no feature until an identifier is set.
    long m_featureId = NoObjectId;
    std::wstring m_text;
    LinkType m_type = LinkType::Document;
};

const PlatformClass featureLinkClass(CLSID_FeatureLink, CreateInstanceOf<FeatureLink>);

} // namespace

STDMETHODIMP LayerLinks::get_LinkCount(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_links));
}

STDMETHODIMP LayerLinks::get_Link(long index, IFeatureLink** link) noexcept
{
    return Answer(link, [&] { return At(m_links, index); });
}

STDMETHODIMP LayerLinks::AddLink(IFeatureLink* link) noexcept
{
    return Guard([&] {
        ThrowUnless(link, E_POINTER);
        // The list shares the link with the caller, so later edits to the link show here but are
        // not announced.
        m_links.emplace_back(link);
        OnLinksChanged();
    });
}

STDMETHODIMP LayerLinks::RemoveLink(long index) noexcept
{
    return Guard([&] {
        // Looks the index up before erase, which does no checking of its own. The reference also
        // keeps the link alive until the change has been announced.
        const ComPtr<IFeatureLink> removed = At(m_links, index);
        m_links.erase(m_links.begin() + index);
        OnLinksChanged();
    });
}

STDMETHODIMP LayerLinks::get_HotlinkField(BSTR* name) noexcept
{
    return AnswerWith(name, m_field);
}

STDMETHODIMP LayerLinks::get_FieldLinkType(LinkType* type) noexcept
{
    return AnswerWith(type, m_fieldType);
}

STDMETHODIMP LayerLinks::SetLinkField(const wchar_t* name, LinkType type) noexcept
{
    return Guard([&] {
        // Name and type change together under one notice, which is sent even when both are the
        // same as before.
        m_field = TextOf(name);
        m_fieldType = type;
        OnLinksChanged();
    });
}

} // namespace zuvo::platform
