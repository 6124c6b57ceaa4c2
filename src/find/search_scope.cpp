/*
 * Turns a search scope into maps and layers. A host is first asked which scopes it offers, and
 * their texts fill a list; the chosen text is turned back into a scope, which selects the maps to
 * search. The layers of a map are then found by interface, and two tests tell whether a layer is
 * selectable or visible.
 */
#include "find/search_scope.h"

#include "framework/text.h"
#include "module/module.h"
#include "platform/find.h"
#include "resources/common_ids.h"
#include "resources/find_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

// Read in both directions, by TextOfScope and by ScopeNamed. Each scope needs its row here,
// because TextOfScope uses what it finds without a check for a miss.
constexpr std::pair<SearchScope, UINT> ScopeTexts[] = {
    {SearchScope::VisibleLayers, IDS_VISIBLE_LAYERS},
    {SearchScope::SelectableLayers, IDS_SELECTABLE_LAYERS},
    {SearchScope::AllLayers, IDS_ALL_LAYERS},
    {SearchScope::AllLayersInAllFrames, IDS_ALL_LAYERS_IN_ALL_FRAMES},
};

} // namespace

std::vector<SearchScope> ScopesOf(const CHookActions& hook)
{
    // A globe that is not Drovik, for example, gets visible, selectable and all layers, but not
    // the layers of all frames.
    std::vector scopes{SearchScope::VisibleLayers};
    if (!hook.IsDrovik())
        scopes.push_back(SearchScope::SelectableLayers);
    scopes.push_back(SearchScope::AllLayers);
    if (!hook.IsGlobe())
        scopes.push_back(SearchScope::AllLayersInAllFrames);
    return scopes;
}

std::wstring TextOfScope(SearchScope scope)
{
    return ResourceText(std::ranges::find(ScopeTexts, scope, &std::pair<SearchScope, UINT>::first)->second);
}

SearchScope ScopeNamed(std::wstring_view text)
{
    for (const auto& [scope, id] : ScopeTexts)
    {
        // The comparison is with the same resource texts that TextOfScope gives, so a scope
        // survives the way through a list and back.
        if (EqualsNoCase(text, ResourceText(id)))
            return scope;
    }
    return SearchScope::AllLayers;
}

bool HasDataFrames(const CHookActions& hook)
{
    const zuvoHook type = Get(hook, &CHookActions::get_HookType);
    return type == zuvoHook::PageLayoutControl || type == zuvoHook::Application;
}

std::vector<ComPtr<IBasicMap>> MapsInScope(const CHookActions& hook, SearchScope scope)
{
    // Only the widest scope on a host with several maps goes beyond the one map that the hook
    // gives.
    if (scope != SearchScope::AllLayersInAllFrames || !HasDataFrames(hook))
        return {Get(hook, &CHookActions::get_BasicMap)};
    BaseArray<IMap*> maps;
    hook.get_Maps(maps);
    return {maps.begin(), maps.end()};
}

std::vector<ComPtr<ILayer>> SearchableLayersOf(IBasicMap* map)
{
    // The map is asked only for layers with this interface. If the filter cannot be made, the
    // answer is no layers, rather than a request without a filter.
    const auto filter = TryCreate<IUidValue>(CLSID_Uid);
    if (!filter || FAILED(filter->put_Value(Variant(GuidText(IidOf<ISearchableLayer>())))))
        return {};
    return LayersIn(Get(map, &IBasicMap::get_Layers, filter, VARIANT_TRUE));
}

bool IsSelectable(ILayer* layer)
{
    return Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_Selectable);
}

bool IsVisibleIn(IUnknown* map, ILayer* layer, bool byScale)
{
    // A map that can answer by itself is asked first, and byScale is then ignored.
    if (const auto query = As<ILayerVisibilityQuery>(map))
    {
        // Starts as visible, so a failing call that leaves it untouched doesn't hide the layer.
        VARIANT_BOOL visible = VARIANT_TRUE;
        query->IsLayerVisible(layer, &visible);
        return visible;
    }
    const double scale = byScale ? Get(As<IMapScaleInfo>(map), &IMapScaleInfo::get_CurrentScale) : 0;
    // A layer must pass all three tests; the first that fails decides.
    return Get(layer, &ILayer::get_Usable) && Get(layer, &ILayer::get_Visible) && IsScaleInRange(layer, scale);
}

} // namespace zuvo
