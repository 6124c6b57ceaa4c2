/*
 * Finds the place near the cursor that a tool should snap to, among the features of the layers
 * shown in the hook's focus map. Snap turns the pixel tolerance into map units, walks the layer
 * tree and offers the vertices and edges of each nearby shape to one SnapSearch, which keeps the
 * best. All distances are measured in the map's spatial reference, so the cursor and the shapes
 * are projected to it first. The object serves as extension, environment and snapper at once.
 */
#include "snapping/host_snapping.h"

#include "core/class_table.h"
#include "data/search.h"
#include "framework/text.h"
#include "framework/window.h"
#include "geometry/planar.h"
#include "map/layer_tree.h"
#include "platform/hook.h"

namespace zuvo::platform
{
namespace
{

constexpr long TolerancePixels = 8;

class SnapResult final : public ComObject<ISnapResult>
{
public:
    SnapResult(IPoint* location, SnapKind kind) noexcept : m_location(location), m_kind(kind) {}

    STDMETHODIMP get_Location(IPoint** location) noexcept override { return AnswerWith(location, m_location); }
    STDMETHODIMP get_Kind(SnapKind* kind) noexcept override { return AnswerWith(kind, m_kind); }

private:
    ComPtr<IPoint> m_location;
    SnapKind m_kind;
};

// Projects the point on the edge and clamps the result to its ends. From (0, 0) to (10, 0), the
// point (13, 4) gives 130 / 100 = 1.3, clamped to 1, so the answer is the end (10, 0). An edge of
// no length returns its start, which avoids dividing by zero.
Vertex NearestOnEdge(const Vertex& point, const Vertex& a, const Vertex& b) noexcept
{
    const double length = Separation(a, b);
    const double along = (point.x - a.x) * (b.x - a.x) + (point.y - a.y) * (b.y - a.y);
    return length == 0 ? a : Between(a, b, std::clamp(along / (length * length), 0.0, 1.0));
}

// Keeps the best of the places that the shapes offer.
class SnapSearch
{
public:
    // The tolerance is in the units of the cursor's coordinates, not in pixels, and kinds is a set
    // of SnapKind bits.
    SnapSearch(const Vertex& cursor, double tolerance, long kinds) noexcept
        : m_cursor(cursor), m_tolerance(tolerance), m_kinds(kinds)
    {
    }

    void Visit(IGeometry* shape)
    {
        const GeometryType type = Get(shape, &IGeometry::get_Type);
        for (long part = 0, parts = Get(shape, &IGeometry::get_PartCount); part < parts; ++part)
            VisitPart(Require(shape, &IGeometry::get_Part, part), type);
    }

    ComPtr<ISnapResult> Result(ISpatialReference* system) const
    {
        return m_best ? Make<SnapResult>(MakePoint(m_best->place, system), m_best->kind) : nullptr;
    }

private:
    struct Candidate
    {
        Vertex place;
        SnapKind kind;
        double distance;

        // False sorts before true, so a vertex or point within the tolerance beats any edge,
        // however close: a vertex at distance 6 wins over an edge at distance 1. Distance decides
        // only between candidates on the same side of that split.
        auto Rank() const noexcept { return std::pair(kind == SnapToEdges, distance); }
    };

    void VisitPart(const VertexRun& run, GeometryType type) noexcept
    {
        const bool isLine = type == GeometryType::Polyline;
        const bool isRing = type == GeometryType::Polygon;
        for (long i = 0; i < run.count; ++i)
        {
            const bool isLast = i + 1 == run.count;
            // Line ends are offered before the same place is offered as a vertex. Offer keeps the
            // first of two equal candidates, so the more specific kind wins when both are enabled,
            // and the vertex still counts when line ends are not.
            if (isLine && (i == 0 || isLast))
                Offer(run.first[i], SnapToLineEnds);
            Offer(run.first[i], isLine || isRing ? SnapToVertices : SnapToPoints);
            // A ring also has an edge from its last vertex back to its first, while a line stops
            // at its last vertex.
            if (isRing || (isLine && !isLast))
                Offer(NearestOnEdge(m_cursor, run.first[i], run.first[isLast ? 0 : i + 1]), SnapToEdges);
        }
    }

    void Offer(const Vertex& place, SnapKind kind) noexcept
    {
        const Candidate candidate{{place.x, place.y}, kind, Separation(m_cursor, place)};
        // The comparison is strict, so on a tie the earlier candidate stays.
        if ((m_kinds & kind) && candidate.distance <= m_tolerance && (!m_best || candidate.Rank() < m_best->Rank()))
            m_best = candidate;
    }

    Vertex m_cursor;
    double m_tolerance;
    long m_kinds;
    std::optional<Candidate> m_best;
};

void VisitLayers(const Layers& layers, double scale, IEnvelope* area, SnapSearch& search)
{
    const auto system = Get(area, &IGeometry::get_SpatialReference);
    for (const auto& layer : layers)
    {
        // Skipping a hidden layer here also skips everything below it.
        if (!IsShown(layer, scale))
            continue;
        VisitLayers(SublayersOf(layer), scale, area, search);
        // A layer without a feature table offers nothing itself, but its sublayers have already
        // been visited.
        const auto table = Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_FeatureTable);
        const auto features = table ? FeaturesTouching(table, area) : nullptr;
        // The search compares plain coordinates, so each shape must be in the area's spatial
        // reference.
        while (const auto feature = As<IFeature>(Get(features, &IRowCursor::Next)))
            search.Visit(ProjectedCopy(Get(feature, &IFeature::get_Shape), system));
    }
}

} // namespace

STDMETHODIMP HostSnapping::FindExtension(VARIANT identifier, IUnknown** extension) noexcept
{
    return Answer(extension, [&] {
        const bool known = EqualsNoCase(ToText(identifier).value_or(L""), GuidText(SnappingExtension));
        // IUnknown is reachable through three bases, so the cast has to name one of them.
        return known ? static_cast<ISnappingEnvironment*>(this) : nullptr;
    });
}

STDMETHODIMP HostSnapping::get_Snapper(IPointSnapper** snapper) noexcept
{
    return AnswerWith(snapper, static_cast<IPointSnapper*>(this));
}

STDMETHODIMP HostSnapping::put_SnapKinds(long kinds) noexcept
{
    // Takes effect with the next Snap, which hands the value to a new search.
    return Store(m_snapKinds, kinds);
}

STDMETHODIMP HostSnapping::get_TolerancePixels(long* pixels) noexcept
{
    return AnswerWith(pixels, TolerancePixels);
}

STDMETHODIMP HostSnapping::Snap(IPoint* point, ISnapResult** result) noexcept
{
    return Answer(result, [&]() -> ComPtr<ISnapResult> {
        ThrowUnless(point, E_POINTER);
        // The hook helper is asked of this very object, which works because the class is built
        // into a hook.
        const auto map = Get(As<IHookHelper>(static_cast<IPointSnapper*>(this)), &IHookHelper::get_FocusMap);
        const auto system = Get(map, &IMap::get_SpatialReference);
        const auto cursor = PositionOf(As<IPoint>(ProjectedCopy(point, system)));
        const auto transform = TransformOf(map);
        const auto visible = BoundsOf(Get(transform, &IDisplayTransform::get_VisibleBounds));
        const long pixels = Width(Get(transform, &IDisplayTransform::get_DeviceFrame));
        // Guards the division below; without a cursor position or a visible area there is nothing
        // to snap to.
        if (!cursor || !visible || pixels <= 0)
            return nullptr;

        // A view 2000 units wide on 500 pixels gives a reach of 8 * 2000 / 500 = 32 units.
        const double reach = TolerancePixels * visible->Width() / pixels;
        const Bounds area{cursor->x - reach, cursor->y - reach, cursor->x + reach, cursor->y + reach};
        SnapSearch search(*cursor, reach, m_snapKinds);
        VisitLayers(LayersOf(map), Get(transform, &IDisplayTransform::get_Scale), MakeEnvelope(area, system), search);
        return search.Result(system);
    });
}

} // namespace zuvo::platform
