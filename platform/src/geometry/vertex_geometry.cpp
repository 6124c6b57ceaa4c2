/*
 * Implements the shapes made of vertices: multipoint, polyline, polygon and multipatch.
 * VertexGeometry keeps the parts and their bounds and does the shared work, while the concrete
 * class, handed in as Kind, says how long a part is and what reprojection makes of it. Vertices
 * enter through Append, which adds to the content, or Replace, which swaps it whole, and both keep
 * the bounds in step with the parts. Work that may throw runs inside Answer or Guard, since the
 * interface methods are noexcept.
 */
#include "core/arrays.h"
#include "geometry/geodetic_curves.h"
#include "geometry/geometry_base.h"
#include "geometry/measures.h"
#include "geometry/rings.h"
#include "platform/routes.h"

namespace zuvo::platform
{
namespace
{

// Holds no part without vertices, and no vertex without a place.
template <class Kind, class Interface> class VertexGeometry : public GeometryBase<Interface>
{
public:
    STDMETHODIMP get_VertexCount(long* count) noexcept final
    {
        std::size_t total = 0;
        for (const Path& part : m_parts)
            total += part.size();
        return AnswerWith(count, static_cast<long>(total));
    }

    STDMETHODIMP get_Vertex(long index, Vertex* vertex) noexcept final
    {
        return Answer(vertex, [&] {
            // Without bounds there are no parts, and the loop below would step past the end of an
            // empty list.
            ThrowUnless(m_bounds);
            // With parts of 4 and 3 vertices, index 5 becomes index 1 of the second. The loop
            // stops at the last part, so an index past the end reaches At still too large for that
            // part.
            auto part = m_parts.begin();
            for (; part + 1 != m_parts.end() && index >= std::ssize(*part); ++part)
                index -= static_cast<long>(part->size());
            return At(*part, index);
        });
    }

    // Extends the last part; in an empty geometry the vertex starts the first one.
    STDMETHODIMP AddVertex(Vertex vertex) noexcept final
    {
        return Guard([&] { Append({&vertex, 1}, false); });
    }

    STDMETHODIMP AddPart(long count, const Vertex* vertices) noexcept final
    {
        if (count < 0 || (count > 0 && !vertices))
            return E_INVALIDARG;
        // A multipoint gathers its points in one part, so what is added there joins the last part.
        return Guard([&] { Append(Vertices(vertices, count), this->Type() != GeometryType::Multipoint); });
    }

    STDMETHODIMP Clear() noexcept final
    {
        Replace({});
        return S_OK;
    }

    STDMETHODIMP get_Length(double* length) noexcept final
    {
        double total = 0;
        for (const Path& part : m_parts)
            total += Kind::LengthOf(part);
        return AnswerWith(length, total);
    }

protected:
    const std::vector<Path>& Parts() const noexcept { return m_parts; }

    // Takes the parts by value, so that copying them, which may throw, happens at the caller and
    // not inside this noexcept method, where it would end the program. Empty parts go before the
    // bounds are rebuilt, because code such as PolygonShape::LengthOf reads a part's first and
    // last vertex unchecked.
    void Replace(std::vector<Path> parts) noexcept
    {
        m_parts = std::move(parts);
        std::erase_if(m_parts, [](const Path& part) { return part.empty(); });
        m_bounds.reset();
        for (const Path& part : m_parts)
            Grow(m_bounds, part);
    }

    // Puts in each part's place the parts that `change` makes of it.
    template <class Change> void ReplaceEach(Change change)
    {
        // Collected apart from m_parts, which is still being read; if `change` throws, the
        // geometry stays as it was.
        std::vector<Path> parts;
        for (const Path& part : m_parts)
            std::ranges::move(change(part), std::back_inserter(parts));
        Replace(std::move(parts));
    }

private:
    std::optional<Bounds> Extent() const noexcept final { return m_bounds; }
    long PartCount() const noexcept final { return static_cast<long>(m_parts.size()); }
    Vertices Part(long index) const noexcept final { return m_parts[index]; }

    void Reproject(const Reprojection& reprojection) final
    {
        ReplaceEach([&](const Path& part) { return Kind::Projected(reprojection, part); });
    }

    ComPtr<GeometryBase<Interface>> CopyCoordinates() const final
    {
        // Carries over the vertices alone; the spatial reference is not set here.
        auto copy = Make<Kind>();
        copy->Replace(m_parts);
        return copy;
    }

    void Append(Vertices vertices, bool asNewPart)
    {
        // Checked before anything is stored, so a single vertex without a place turns down the
        // whole call.
        ThrowUnless(std::ranges::all_of(vertices, HasPlace), E_INVALIDARG);
        if (vertices.empty())
            return;

        // The vertices may be this geometry's own, which growing would move.
        Path added(vertices.begin(), vertices.end());
        // Grown as a copy and stored last, so that if adding the vertices throws, m_bounds still
        // fits the old ones.
        auto bounds = m_bounds;
        Grow(bounds, added);
        if (asNewPart || m_parts.empty())
            m_parts.push_back(std::move(added));
        else
            m_parts.back().insert(m_parts.back().end(), added.begin(), added.end());
        m_bounds = bounds;
    }

    std::vector<Path> m_parts;
    std::optional<Bounds> m_bounds;
};

// Points have no edges between them, so the length is zero and reprojection treats them as
// separate positions.
class MultipointShape final : public VertexGeometry<MultipointShape, IVertexGeometry>
{
public:
    static double LengthOf(const Path&) noexcept { return 0; }
    static std::vector<Path> Projected(const Reprojection& reprojection, const Path& points)
    {
        return {reprojection.OfPositions(points)};
    }

    GeometryType Type() const noexcept override { return GeometryType::Multipoint; }
};

class PolylineShape final
    : public ComObject<VertexGeometry<PolylineShape, IVertexGeometry>, IGeodeticCurve, IMeasuredShape>
{
public:
    static double LengthOf(const Path& path) noexcept { return PathLength(path); }
    // One path may come back as several parts, and ReplaceEach puts them in its place.
    static std::vector<Path> Projected(const Reprojection& reprojection, const Path& path)
    {
        return reprojection.OfPath(path);
    }

    GeometryType Type() const noexcept override { return GeometryType::Polyline; }

    // Sums in metres, then divides by the size of the caller's unit: 5000 metres in a unit of 1000
    // metres give 5.
    STDMETHODIMP get_GeodeticLength(GeodeticCurveType type, ILinearUnit* unit, double* length) noexcept override
    {
        return Answer(length, [&] {
            ThrowUnless(unit, E_INVALIDARG);
            const GeodeticCurves curves(System(), type);
            double meters = 0;
            for (const Path& path : Parts())
                meters += curves.MetersAlong(path);
            return meters / Require(unit, &ILinearUnit::get_Meters);
        });
    }

    STDMETHODIMP Densify(GeodeticCurveType type, IGeometry** curve) noexcept override
    {
        return Answer(curve, [&] {
            const GeodeticCurves curves(System(), type);
            // The curve is built in a new polyline with the same system, so this one keeps its
            // vertices.
            auto copy = Make<PolylineShape>();
            Check(copy->putref_SpatialReference(System()));
            copy->Replace(Parts());
            copy->ReplaceEach([&](const Path& path) { return curves.Densified(path); });
            return copy;
        });
    }

    STDMETHODIMP GetPointsAtMeasure(double measure, double offset, IArray** points) noexcept override
    {
        return Answer(points, [&] {
            std::vector<ComPtr<IPoint>> found;
            for (const Vertex& position : PositionsAtMeasure(Parts(), measure, offset))
                found.push_back(MakePoint(position, System()));
            return MakeArray(found);
        });
    }

    // Gives a null part when nothing of the line lies between the measures. The new line is made M
    // aware, as it would otherwise withhold IMeasuredShape from its clients.
    STDMETHODIMP GetPartBetween(double from, double to, IGeometry** part) noexcept override
    {
        return Answer(part, [&] {
            const auto line = Make<PolylineShape>();
            Check(line->putref_SpatialReference(System()));
            Check(line->put_MAware(VARIANT_TRUE));
            line->Replace(PathsBetweenMeasures(Parts(), from, to));
            return line->Parts().empty() ? nullptr : line;
        });
    }

private:
    // IMeasuredShape is offered just while the shape is M aware, so the same query can fail on one
    // polyline and succeed on another.
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        const bool withheld = iid == IidOf<IMeasuredShape>() && !Get(this, &IGeometry::get_MAware);
        return withheld ? E_NOINTERFACE : ComObject::QueryOwnInterface(iid, result);
    }
};

class PolygonShape final : public VertexGeometry<PolygonShape, IPolygon>
{
public:
    // Adds the edge from the last vertex back to the first. A square of side 10 measures 40
    // whether four corners are stored (30 + 10) or a fifth closes it (40 + 0). The ring must have
    // a vertex.
    static double LengthOf(const Path& ring) noexcept
    {
        return PathLength(ring) + Separation(ring.back(), ring.front());
    }
    static std::vector<Path> Projected(const Reprojection& reprojection, const Path& ring)
    {
        return {reprojection.OfRing(ring)};
    }

    GeometryType Type() const noexcept override { return GeometryType::Polygon; }

    STDMETHODIMP get_Area(double* area) noexcept override
    {
        return Answer(area, [&] { return AreaOfRings(Parts()); });
    }

    // Rings are taken one at a time, not against each other; one may turn into several, or into
    // none when it has too few corners.
    STDMETHODIMP Simplify() noexcept override
    {
        return Guard([&] { ReplaceEach(SimpleRingsOf); });
    }

    STDMETHODIMP SetCircle(IPoint* center, double radius) noexcept override
    {
        return Guard([&] {
            const auto middle = PositionOf(center);
            ThrowUnless(middle && std::isfinite(radius) && radius >= 0, E_INVALIDARG);

            constexpr int DegreesPerEdge = 2;
            Path ring;
            // Bearings run clockwise from north: 0 puts the vertex at y + radius, 90 at x +
            // radius. The 180 edges are chords, which for a radius of 1000 run at most about 0.15
            // inside the true circle.
            for (int bearing = 0; bearing < 360; bearing += DegreesPerEdge)
                ring.push_back({middle->x + radius * std::sin(Radians(bearing)),
                                middle->y + radius * std::cos(Radians(bearing)), middle->z, middle->m});
            // Closes the ring with an exact copy; computing bearing 360 could differ by rounding.
            ring.push_back(ring.front());
            Replace({std::move(ring)});
            return putref_SpatialReference(Get(center, &IGeometry::get_SpatialReference));
        });
    }
};

class MultipatchShape final : public VertexGeometry<MultipatchShape, IVertexGeometry>
{
public:
    static double LengthOf(const Path&) noexcept { return 0; }
    static std::vector<Path> Projected(const Reprojection& reprojection, const Path& face)
    {
        return {reprojection.OfPositions(face)};
    }

    GeometryType Type() const noexcept override { return GeometryType::Multipatch; }
};

const PlatformClass multipatchClass(CLSID_Multipatch, CreateInstanceOf<MultipatchShape>);
const PlatformClass multipointClass(CLSID_Multipoint, CreateInstanceOf<MultipointShape>);
const PlatformClass polylineClass(CLSID_Polyline, CreateInstanceOf<PolylineShape>);
const PlatformClass polygonClass(CLSID_Polygon, CreateInstanceOf<PolygonShape>);

} // namespace
} // namespace zuvo::platform
