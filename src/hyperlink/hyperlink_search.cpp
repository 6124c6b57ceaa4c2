/*
 * Gathers the links of a map into a list of hits and answers questions about that list.
 * CollectHyperlinks walks the visible layers and lets HitCollector add stored links and then field
 * links until the limit is reached. HitsNear later filters such a list around a pixel without
 * searching the layers again, and TipTextOf turns the matches into text. The hits must be in the
 * map's spatial reference, because HitsNear compares their shapes directly with an envelope in map
 * units.
 */
#include "hyperlink/hyperlink_search.h"

#include "hyperlink/layer_links.h"
#include "module/module.h"
#include "platform/shown_features.h"
#include "resources/hyperlink_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

// The top-level layers first, then what their visible groups hold.
std::vector<ComPtr<ILayer>> VisibleLayers(IMap* map)
{
    std::vector<ComPtr<ILayer>> visible;
    const auto take = [&](const std::vector<ComPtr<ILayer>>& layers) {
        std::ranges::copy_if(layers, std::back_inserter(visible),
                             [](ILayer* layer) { return Get(layer, &ILayer::get_Visible); });
    };
    take(LayersOf(map));
    // The vector grows while it is walked, so the loop uses an index and reads the size anew each
    // time; iterators would become invalid. With a group G holding A and B beside a layer C, the
    // order is G, C, A, B. A hidden group is not taken, so its sublayers are not reached either.
    for (std::size_t i = 0; i < visible.size(); ++i)
        take(SublayersOf(visible[i]));
    return visible;
}

class HitCollector
{
public:
    HitCollector(ISpatialReference* system, IEnvelope* area, std::wstring_view base, long limit) noexcept
        : m_system(system), m_area(area), m_base(base), m_limit(limit)
    {
    }

    void AddLayer(IFeatureLayerInfo* layer)
    {
        const auto shown = As<IShownFeatures>(layer);
        // The shown table takes precedence where the layer offers one. SearchArea makes the same
        // choice, so that the field index found here fits the rows read there.
        const auto table =
            shown ? Get(shown, &IShownFeatures::get_ShownTable) : Get(layer, &IFeatureLayerInfo::get_FeatureTable);
        if (table && !IsFull())
            AddStoredLinks(layer, table);
        if (table && !IsFull())
            AddFieldLinks(layer, table);
    }

    // Moves the hits out, so it is meant as the last call on the collector.
    HyperlinkHitArray Take() noexcept { return std::move(m_hits); }

private:
    // A limit of 0 or less counts as full from the start and yields no hits.
    bool IsFull() const noexcept { return std::ssize(m_hits) >= m_limit; }

    void AddStoredLinks(IFeatureLayerInfo* layer, IFeatureTable* table)
    {
        const auto stored = As<IStoredLinks>(layer);
        for (long i = 0, count = Get(stored, &IStoredLinks::get_LinkCount); i < count && !IsFull(); ++i)
        {
            const auto link = Get(stored, &IStoredLinks::get_Link, i);
            const auto shape = link ? Get(LinkedFeature(table, link), &IFeature::get_Shape) : nullptr;
            // A link whose feature is missing or whose shape cannot be projected is skipped, and
            // the rest still count.
            if (const auto projected = GuardOr(ComPtr<IGeometry>(), [&] { return ProjectedCopy(shape, m_system); }))
                m_hits.push_back({projected, layer, link});
        }
    }

    void AddFieldLinks(IFeatureLayerInfo* layer, IFeatureTable* table)
    {
        const std::wstring name = LinkFieldOf(layer);
        const long field = FieldIndexIn(Get(table, &ITable::get_Fields), name);
        // Also the way out for a layer without a link field, since an empty name finds no index.
        if (field == NoField)
            return;
        // A failed search leaves the cursor null; the loop then ends at once and the other layers
        // are still collected.
        const auto cursor = GuardOr(ComPtr<IRowCursor>(), [&] { return SearchArea(layer, table, name); });
        // The limit is tested before Next, so no row is fetched that could not be kept.
        for (ComPtr<IRow> row; !IsFull() && (row = Get(cursor, &IRowCursor::Next));)
        {
            const auto feature = As<IFeature>(row);
            const auto link = FieldLinkOf(layer, feature, field, m_base);
            // Needs no projection, unlike a stored link's shape: the filter already asks for the
            // map's system.
            if (const auto shape = link ? Get(feature, &IFeature::get_Shape) : nullptr)
                m_hits.push_back({shape, layer, link});
        }
    }

    ComPtr<IRowCursor> SearchArea(IFeatureLayerInfo* layer, IFeatureTable* table, const std::wstring& linkField) const
    {
        const std::wstring shapeField = Get(table, &IFeatureTable::get_ShapeField);
        const auto filter = Create<IQueryFilter>(CLSID_RowFilter);
        // FieldLinkOf reads both of these fields, the text and the object ID, so both must be part
        // of the result.
        filter->AddField(linkField.c_str());
        filter->AddField(Get(table, &ITable::get_ObjectIdField).c_str());
        Check(filter->SetArea(shapeField.c_str(), SpatialRelation::Intersects, m_area));
        Check(filter->SetOutputSystem(shapeField.c_str(), m_system));
        if (const auto shown = As<IShownFeatures>(layer))
            return Require(shown, &IShownFeatures::SearchShown, filter);
        return Require(layer, &IFeatureLayerInfo::SearchFeatures, filter);
    }

    ComPtr<ISpatialReference> m_system;
    ComPtr<IEnvelope> m_area;
    // Only a view: the caller's string must live as long as the collector.
    std::wstring_view m_base;
    long m_limit;
    HyperlinkHitArray m_hits;
};

} // namespace

HyperlinkHitArray CollectHyperlinks(IMap* map, IEnvelope* area, std::wstring_view base, long limit)
{
    HitCollector collector(Get(map, &IBasicMap::get_SpatialReference), area, base, limit);
    for (const auto& layer : VisibleLayers(map))
    {
        if (const auto featureLayer = As<IFeatureLayerInfo>(layer))
            collector.AddLayer(featureLayer);
    }
    return collector.Take();
}

bool IsInScaleRange(const HyperlinkHit& hit, double scale)
{
    // Visibility is tested again because the hits are cached and the layer may have been hidden
    // since they were collected.
    return Get(hit.layer, &ILayer::get_Visible) && IsScaleInRange(hit.layer, scale);
}

HyperlinkHitArray HitsNear(const HyperlinkHitArray& hits, IDisplay* display, POINT pixel, long tolerance)
{
    const auto transform = Get(display, &IDisplay::get_Transform);
    const auto area = TryCreate<IEnvelope>(CLSID_Envelope);
    // A square around the pixel: (100, 50) with a tolerance of 3 spans 97 to 103 across and 47 to
    // 53 down.
    RECT square{pixel.x - tolerance, pixel.y - tolerance, pixel.x + tolerance, pixel.y + tolerance};
    if (!transform || !area || FAILED(transform->TransformRect(&square, area, TransformOption::DeviceToMap)))
        return {};

    const double scale = Get(transform, &IDisplayTransform::get_Scale);
    HyperlinkHitArray matches;
    std::ranges::copy_if(hits, std::back_inserter(matches), [&](const HyperlinkHit& hit) {
        // The scale test comes first and spares the geometry test for layers that are not drawn.
        return IsInScaleRange(hit, scale) && Get(area, &IGeometry::Intersects, hit.geometry);
    });
    return matches;
}

std::wstring TipTextOf(const HyperlinkHitArray& hits)
{
    constexpr std::size_t MostLinks = 4;
    std::wstring text;
    // Runs one step past MostLinks, and that step adds the line saying that there are more. Four
    // hits give four lines; five or more give four links and that line.
    for (std::size_t i = 0; i < hits.size() && i <= MostLinks; ++i)
    {
        text += i > 0 ? L"\r\n" : L"";
        text += i < MostLinks ? Get(hits[i].hyperlink, &IFeatureLink::get_Text) : ResourceText(IDS_MORE_HYPERLINKS);
    }
    return text;
}

} // namespace zuvo
