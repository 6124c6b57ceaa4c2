// What the map tool and the globe tool both ask of a layer's links.
#pragma once

#include "platform/hotlinks.h"
#include "platform/layers.h"

namespace zuvo
{

// Whether the layer stores a link or names a link field; for a group, whether any layer in it does.
bool HasHyperlinks(ILayer* layer);

// Empty when the layer has none.
std::wstring LinkFieldOf(IUnknown* layer);

// A new link for the feature's value in the layer's link field; null for a value that is blank or no text.
ComPtr<IFeatureLink> FieldLinkOf(IUnknown* layer, IFeature* feature, long field, std::wstring_view base);

// Null when the table has no such feature.
ComPtr<IFeature> LinkedFeature(ITable* table, IFeatureLink* link);

// `NoField` and `NoObjectId` when there is none; `Get` would answer 0, which is a valid one.
long FieldIndexIn(IFields* fields, const std::wstring& name) noexcept;
long ObjectIdOf(IRow* row) noexcept;

} // namespace zuvo
