// What the actions of the host and the hyperlink dialogs need of a node of the result tree.
#pragma once

#include "identify/result_nodes.h"
#include "platform/collections.h"
#include "platform/hotlinks.h"
#include "platform/popup_menu.h"

namespace zuvo
{

// Any member may be null.
struct NodeFeature
{
    ComPtr<IFeatureLayerInfo> layer;
    ComPtr<IFeature> feature;

    // Both are set only when the layer's features have identifiers.
    long id = NoObjectId;
    ComPtr<IStoredLinks> links = {};
};

// In step; null when there is no feature.
struct FeatureArrays
{
    ComPtr<IArray> features;
    ComPtr<IArray> layers;
};

// A record's shape, or the extent of any other node's children. Null when there is none.
ComPtr<IGeometry> GetNodeGeometry(const IdentifyTreeItem& node);
ComPtr<IEnvelope> GetChildrenExtent(const IdentifyTreeItem& node);

ComPtr<ILayer> GetNodeLayer(const IdentifyTreeItem& node);
NodeFeature GetNodeFeature(const IdentifyTreeItem& node);

// The node's own feature, or else those of its children.
FeatureArrays GetNodeFeatureArrays(const IdentifyTreeItem& node);

// The undivided layer under which the node's result was found, or null.
ComPtr<ILayer> FindSpecialResultLayer(IIdentifyArray* results, const IdentifyTreeItem& node);

// An item for each link of the feature, with the link as its data. Null when there is none.
ComPtr<IPopupMenu> BuildHyperlinkItems(IStoredLinks* container, long featureId);
void AddHyperlinkToFeature(IStoredLinks* container, long featureId);

} // namespace zuvo
