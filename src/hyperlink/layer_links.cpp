/*
 * Answers what links a layer has, from its stored links or from a field of its features, and finds
 * the feature, field index or ID behind them. Missing objects and failed lookups give an empty,
 * null or "none" result instead of an exception.
 */
#include "hyperlink/layer_links.h"

#include "framework/text.h"
#include "hyperlink/hyperlink_hit.h"

#include <algorithm>

namespace zuvo
{

bool HasHyperlinks(ILayer* layer)
{
    // The cheaper questions come first, and the recursion into sublayers stops at the first one
    // with links. Visibility plays no part.
    return Get(As<IStoredLinks>(layer), &IStoredLinks::get_LinkCount) > 0 || !LinkFieldOf(layer).empty() ||
           std::ranges::any_of(SublayersOf(layer), HasHyperlinks);
}

std::wstring LinkFieldOf(IUnknown* layer)
{
    return Get(As<IHotlinkContainer>(layer), &IHotlinkContainer::get_HotlinkField);
}

ComPtr<IFeatureLink> FieldLinkOf(IUnknown* layer, IFeature* feature, long field, std::wstring_view base)
{
    const Variant value = Get(feature, &IRow::get_Value, field);
    // A null or numeric value counts as empty, and so does a text of trailing blanks alone.
    const std::wstring_view text = value.vt == VT_BSTR ? TrimEnd(TextOf(value.bstrVal)) : L"";
    if (text.empty())
        return nullptr;
    return MakeLink(ObjectIdOf(feature), ResolveHyperlinkTarget(text, base),
                    Get(As<IHotlinkContainer>(layer), &IHotlinkContainer::get_FieldLinkType));
}

ComPtr<IFeature> LinkedFeature(ITable* table, IFeatureLink* link)
{
    return As<IFeature>(Get(table, &ITable::GetRow, Get(link, &IFeatureLink::get_FeatureId)));
}

long FieldIndexIn(IFields* fields, const std::wstring& name) noexcept
{
    long index = NoField;
    // The index counts only if the lookup succeeds; an empty name is not even looked up.
    return fields && !name.empty() && SUCCEEDED(fields->IndexOf(name.c_str(), &index)) ? index : NoField;
}

long ObjectIdOf(IRow* row) noexcept
{
    long id = NoObjectId;
    return row && SUCCEEDED(row->get_ObjectId(&id)) ? id : NoObjectId;
}

} // namespace zuvo
