// Filling the map tool's cache of hits, and testing it against the mouse.
#pragma once

#include "hyperlink/hyperlink_hit.h"

namespace zuvo
{

// The links of the map's visible layers, layer by layer and at most `limit`: every stored link, then the field links
// of the features in the area.
HyperlinkHitArray CollectHyperlinks(IMap* map, IEnvelope* area, std::wstring_view base, long limit);

// Whether the hit's layer is drawn at that scale.
bool IsInScaleRange(const HyperlinkHit& hit, double scale);

// The hits within the tolerance of a pixel, in their order.
HyperlinkHitArray HitsNear(const HyperlinkHitArray& hits, IDisplay* display, POINT pixel, long tolerance);

// The first few links, one on a line.
std::wstring TipTextOf(const HyperlinkHitArray& hits);

} // namespace zuvo
