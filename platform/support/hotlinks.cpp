#include "platform/hotlinks.h"

namespace zuvo
{

ComPtr<IFeatureLink> MakeLink(long featureId, std::wstring_view text, LinkType type)
{
    const auto link = TryCreate<IFeatureLink>(CLSID_FeatureLink);
    const bool made = link && SUCCEEDED(link->put_FeatureId(featureId)) &&
                      SUCCEEDED(link->put_Text(Bstr(text).Get())) && SUCCEEDED(link->put_Type(type));
    return made ? link : nullptr;
}

std::vector<ComPtr<IFeatureLink>> StoredLinksOf(IUnknown* layer)
{
    const auto stored = As<IStoredLinks>(layer);
    std::vector<ComPtr<IFeatureLink>> links;
    for (long i = 0, count = Get(stored, &IStoredLinks::get_LinkCount); i < count; ++i)
    {
        if (auto link = Get(stored, &IStoredLinks::get_Link, i))
            links.push_back(std::move(link));
    }
    return links;
}

std::vector<ComPtr<IFeatureLink>> StoredLinksOf(IUnknown* layer, long featureId)
{
    auto links = StoredLinksOf(layer);
    std::erase_if(links, [&](IFeatureLink* link) { return !IsLinkOf(link, featureId); });
    return links;
}

bool IsLinkOf(IFeatureLink* link, long featureId) noexcept
{
    long own = 0;
    return link && SUCCEEDED(link->get_FeatureId(&own)) && own == featureId;
}

} // namespace zuvo
