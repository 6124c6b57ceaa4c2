/*
 * Finds the hyperlinks under a click on a globe and opens them. A click picks objects near the
 * point in the globe's layers, and each picked feature gives its stored links and the link of its
 * hyperlink field. The hits go on to LaunchOrChoose, which opens a single one or lets the user
 * pick. OnCreate must come first, as it sets the hook and the layer filter that the other methods
 * use.
 */
#include "hyperlink/globe_hyperlink_tool.h"

#include "hyperlink/hyperlink_dialog.h"
#include "hyperlink/layer_links.h"
#include "module/module.h"
#include "platform/globe_picking.h"
#include "resources/common_ids.h"
#include "resources/hyperlink_ids.h"
#include "resources/picture_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

// One feature may have several stored links, and each becomes a hit of its own. The geometry stays
// null, as for the field links below.
void CollectHits(IFeatureLayerInfo* layer, IFeature* feature, HyperlinkHitArray& hits)
{
    for (const auto& link : StoredLinksOf(layer, ObjectIdOf(feature)))
        hits.push_back({nullptr, layer, link});
}

void CollectFieldHits(IFeatureLayerInfo* layer, IFeature* feature, std::wstring_view base, HyperlinkHitArray& hits)
{
    // A layer whose link field is not among the feature's fields gives NoField, and so no hit.
    // Neither does a field from which FieldLinkOf makes no link.
    const long field = FieldIndexIn(Get(feature, &IRow::get_Fields), LinkFieldOf(layer));
    if (const auto link = field != NoField ? FieldLinkOf(layer, feature, field, base) : nullptr)
        hits.push_back({nullptr, layer, link});
}

} // namespace

CControlsGlobeHyperlinkTool::CControlsGlobeHyperlinkTool()
    : ComObject(ResourceInstance(), IDCUR_HYPERLINK_IDLE, IDP_HYPERLINK, IDS_GLOBE_HYPERLINK, IDS_GLOBE_HYPERLINK,
                IDS_GLOBE_HYPERLINK_MESSAGE, IDS_CATEGORY_GLOBE, L"KivraGlobeInquiry_Hyperlink")
{
}

STDMETHODIMP CControlsGlobeHyperlinkTool::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        // The permission is tested first, so without it the layers are not walked at all. One
        // layer with hyperlinks is enough.
        return m_hook.HasPermission(Permission::Hyperlink) &&
               std::ranges::any_of(LayersIn(GlobeLayers()), HasHyperlinks);
    });
}

STDMETHODIMP CControlsGlobeHyperlinkTool::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_GlobeHook(hook);
    // The outcome of making the filter is dropped: creating the tool succeeds even if the filter
    // could not be made.
    Guard([&] { m_layerFilter = MakeUid(IidOf<ILayer>()); });
    return S_OK;
}

STDMETHODIMP CControlsGlobeHyperlinkTool::OnMouseDown(long button, long, long x, long y) noexcept
{
    // The host may drop the tool while a dialog is open.
    const ComPtr<CControlsGlobeHyperlinkTool> self = this;
    // Other buttons do nothing. A failure while picking or launching is not passed to the host,
    // which gets S_OK either way.
    if (button == LeftButton)
        Guard([&] { LaunchOrChoose(m_hook, HitsAt(x, y), m_hook.OwnerWindow()); });
    return S_OK;
}

ComPtr<IEnumLayer> CControlsGlobeHyperlinkTool::GlobeLayers() const noexcept
{
    // The layers are reached through the globe's map interface and asked for with the filter from
    // OnCreate.
    const auto globe = Get(Get(m_hook, &CHookHelper::get_GlobeDisplay), &IGlobeDisplay::get_Globe);
    return Get(As<IBasicMap>(globe), &IBasicMap::get_Layers, m_layerFilter, VARIANT_TRUE);
}

HyperlinkHitArray CControlsGlobeHyperlinkTool::HitsAt(long x, long y) const
{
    const auto display = Get(m_hook, &CHookHelper::get_GlobeDisplay);
    const auto viewer = Get(display, &IGlobeDisplay::get_Viewer);
    const auto layers = GlobeLayers();
    // Picking needs a viewer to send the ray from and layers to test; without either there are no
    // hits.
    if (!viewer || !layers)
        return {};
    // In pixels, so a click near a thin line or a point can still hit it.
    const long tolerance = Get(m_hook, &CHookHelper::get_SearchTolerancePixels);
    const auto picked =
        Get(As<IGlobePicker>(display), &IGlobePicker::Pick, viewer, x, y, tolerance, layers, VARIANT_FALSE, nullptr);
    if (!picked)
        return {};

    // A solid would otherwise offer its links once for every face that the ray passes.
    picked->KeepOnePerObject();

    // Only the links from fields are completed with this base; stored links are taken as they are.
    const std::wstring base = Get(m_hook, &CHookHelper::get_HyperlinkBase);
    HyperlinkHitArray hits;
    for (const auto& pick : ElementsOf<IHit>(Get(picked, &IHitSet::get_Hits)))
    {
        const auto layer = As<IFeatureLayerInfo>(Get(pick, &IHit::get_Owner));
        const auto feature = As<IFeature>(Get(pick, &IHit::get_Object));
        // Picked things that are no features, or whose owner is no feature layer, have no links to
        // offer and are skipped.
        if (layer && feature)
        {
            CollectHits(layer, feature, hits);
            CollectFieldHits(layer, feature, base, hits);
        }
    }
    return hits;
}

} // namespace zuvo
