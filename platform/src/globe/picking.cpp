/*
 * Finds what lies under a pixel of the globe and wraps the finds in COM objects. HitsOn deals with
 * one layer: it casts the pixel's ray at the faces of solids, and for other layers looks up the
 * place where the pixel meets the ground. The caller gathers the hits of its layers and passes
 * them to MakeHitSet, whose order by distance the methods of the set rely on. NearestSolidAt uses
 * the ray test alone.
 */
#include "globe/picking.h"

#include "core/arrays.h"
#include "globe/solids.h"
#include "platform/identify.h"

#include <set>

namespace zuvo::platform
{
namespace
{

class HitObject final : public ComObject<IHitDetails>
{
public:
    explicit HitObject(Hit hit) noexcept : m_hit(std::move(hit)) {}

    STDMETHODIMP get_Point(IPoint** point) noexcept override
    {
        // Each call hands out a copy, so a caller that changes the point leaves the stored hit as
        // it was.
        return Answer(point, [&] { return CopyOf(m_hit.point.Get()); });
    }
    STDMETHODIMP get_Owner(IUnknown** owner) noexcept override { return AnswerWith(owner, m_hit.layer); }
    STDMETHODIMP get_Object(IUnknown** object) noexcept override { return AnswerWith(object, m_hit.object); }
    STDMETHODIMP get_ResultCount(long* count) noexcept override
    {
        return AnswerWith(count, m_hit.isLayersResult ? 1L : 0L);
    }
    STDMETHODIMP get_Distance(double* distance) noexcept override { return AnswerWith(distance, m_hit.distance); }

private:
    const Hit m_hit;
};

class HitSet final : public ComObject<IDepthHitSet>
{
public:
    explicit HitSet(std::vector<Hit> hits) noexcept : m_hits(std::move(hits)) {}

    STDMETHODIMP get_Hits(IArray** hits) noexcept override
    {
        return Answer(hits, [&] {
            std::vector<ComPtr<IHit>> objects;
            for (const Hit& hit : m_hits)
                objects.emplace_back(Make<HitObject>(hit));
            return MakeArray(objects);
        });
    }

    STDMETHODIMP KeepOnePerObject() noexcept override
    {
        return Guard([&] {
            std::set<std::pair<const IUnknown*, const IUnknown*>> seen;
            std::vector<Hit> kept;
            for (const Hit& hit : m_hits)
            {
                // The key is the pair of layer and object, so one object found through two layers
                // stays twice. Identities are compared because a COM object can be reached through
                // different interface pointers. The first hit of a pair is kept, which is its
                // nearest one.
                if (seen.emplace(IdentityOf(hit.layer), IdentityOf(hit.object)).second)
                    kept.push_back(hit);
            }
            m_hits = std::move(kept);
        });
    }

    STDMETHODIMP KeepWithin(double factor) noexcept override
    {
        // The front hit is the nearest, since the set is created sorted and KeepOnePerObject keeps
        // the order. With a nearest distance of 100 and a factor of 1.5, hits beyond 150 go.
        const double farthest = m_hits.empty() ? 0 : m_hits.front().distance * factor;
        std::erase_if(m_hits, [&](const Hit& hit) { return hit.distance > farthest; });
        return S_OK;
    }

private:
    std::vector<Hit> m_hits;
};

std::vector<Hit> HitsOnSolids(ILayer* layer, const Camera& camera, POINT pixel)
{
    const Ray ray = camera.RayThrough({static_cast<double>(pixel.x), static_cast<double>(pixel.y)});
    std::vector<Hit> hits;
    for (const Face& face : FacesInView(layer, camera))
    {
        const auto distance = DistanceTo(face, ray);
        // The 0 merely stands in for a missed face; the test below drops the miss before this
        // position is used.
        const WKSPointZ position = ray.origin + ray.direction * distance.value_or(0);
        if (distance && camera.ToWindow(position))
            hits.push_back({PointOnGlobe(position), layer, face.feature, *distance});
    }
    return hits;
}

// What the tolerance spans around a place on the ground.
Bounds AreaAround(const WKSPointZ& ground, const Camera& camera, long tolerance) noexcept
{
    const Vertex center = ToGeographic(ground);
    const double northward = camera.DegreesPerPixelAt(ground) * std::max(tolerance, 0L);
    // A degree of longitude shrinks towards the poles with the distance from the axis. On a globe
    // of radius 1 that is about 0.5 at 60 degrees of latitude, so 0.01 degrees northward become
    // 0.02 eastward. Very near a pole the cap makes the area span all longitudes.
    const double eastward = std::min(northward / std::hypot(ground.x, ground.y), 180.0);
    return {center.x - eastward, center.y - northward, center.x + eastward, center.y + northward};
}

} // namespace

ComPtr<IDepthHitSet> MakeHitSet(std::vector<Hit> hits)
{
    // Hits on the ground under one pixel share one distance, so only a stable sort leaves them in
    // the order of their layers.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return Make<HitSet>(std::move(hits));
}

std::vector<Hit> HitsOn(ILayer* layer, const Camera& camera, POINT pixel, long tolerance, ITrackCancel* tracker)
{
    // Solids come before the ground test because the ray can meet a building where it misses the
    // ground. Neither the tolerance nor the tracker plays a part for them.
    if (HasSolids(layer))
        return HitsOnSolids(layer, camera, pixel);
    const auto ground = camera.GroundAt(pixel);
    if (!ground || Is<ILayerContainer>(layer))
        return {};

    const auto point = PointOnGlobe(*ground);
    const double distance = Length(*ground - camera.Pose().observer);
    const Bounds area = AreaAround(*ground, camera, tolerance);
    std::vector<Hit> hits;
    if (const auto features = As<IFeatureLayerInfo>(layer))
    {
        for (IFeature* feature : FeaturesIn(features, area, tracker))
            hits.push_back({point, layer, feature, distance});
    }
    else if (Is<IRasterLayer>(layer))
    {
        // A raster is tested at the exact point, without the tolerance, and its hit carries no
        // object.
        if (Get(Get(layer, &ILayer::get_Extent), &IGeometry::Intersects, point))
            hits.push_back({point, layer, nullptr, distance});
    }
    else
    {
        const auto envelope = MakeEnvelope(area, MakeSystem(Epsg::Wgs84));
        for (IUnknown* result : ElementsOf(Get(As<ILayerIdentify>(layer), &ILayerIdentify::Identify, envelope)))
            hits.push_back({point, layer, result, distance, true});
    }
    return hits;
}

std::optional<WKSPointZ> NearestSolidAt(const World& world, POINT pixel)
{
    std::optional<Hit> nearest;
    for (ILayer* layer : world.ShownLayers())
    {
        if (!HasSolids(layer))
            continue;
        for (Hit& hit : HitsOnSolids(layer, world.CurrentCamera(), pixel))
        {
            // Of equally near hits the first found stays, which is the one from the upper layer.
            if (!nearest || hit.distance < nearest->distance)
                nearest = std::move(hit);
        }
    }
    if (!nearest)
        return std::nullopt;
    return ToGeocentric(Require(nearest->point, &IPoint::get_Position));
}

} // namespace zuvo::platform
