// Which layers a search of the Features page covers.
#pragma once

#include "platform/hook_helper.h"

namespace zuvo
{

enum class SearchScope
{
    VisibleLayers,
    SelectableLayers,
    AllLayers,
    AllLayersInAllFrames,
};

// The scopes that this kind of host offers, in the order of the list.
std::vector<SearchScope> ScopesOf(const CHookActions& hook);
std::wstring TextOfScope(SearchScope scope);

// Any other text filters nothing.
SearchScope ScopeNamed(std::wstring_view text);

// A page layout and an application hold several maps, each at a scale of its own.
bool HasDataFrames(const CHookActions& hook);
std::vector<ComPtr<IBasicMap>> MapsInScope(const CHookActions& hook, SearchScope scope);

// At any depth.
std::vector<ComPtr<ILayer>> SearchableLayersOf(IBasicMap* map);

bool IsSelectable(ILayer* layer);

// `byScale` matters only for a map that cannot tell by itself.
bool IsVisibleIn(IUnknown* map, ILayer* layer, bool byScale);

} // namespace zuvo
