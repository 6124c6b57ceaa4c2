// Shapes. All are made empty and without a spatial reference. Reading the coordinates of an empty one gives E_FAIL.
#pragma once

#include "platform/spatial_reference.h"

enum class GeometryType : long
{
    None = 0,
    Point = 1,
    Multipoint = 2,
    Polyline = 3,
    Polygon = 4,
    Envelope = 5,
    Multipatch = 9,
};

struct Bounds
{
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double Width() const noexcept { return xMax - xMin; }
    double Height() const noexcept { return yMax - yMin; }
    Vertex Center() const noexcept { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool operator==(const Bounds&) const = default;
};

// Vertices that belong to a geometry, valid until it changes or goes.
struct VertexRun
{
    const Vertex* first = nullptr;
    long count = 0;

    const Vertex* begin() const noexcept { return first; }
    const Vertex* end() const noexcept { return first + count; }
};

inline constexpr CLSID CLSID_Point = zuvo::ParseGuid("0CA306C6-9DB3-4709-AE42-C53B5757C5BF");
inline constexpr CLSID CLSID_Multipoint = zuvo::ParseGuid("EE9135CA-C510-4200-B1ED-F239FF06F508");
inline constexpr CLSID CLSID_Polyline = zuvo::ParseGuid("F7A651E4-8E34-4AA2-BA44-F10B04EB667C");
inline constexpr CLSID CLSID_Polygon = zuvo::ParseGuid("4A60CA10-19C6-4919-AC53-1B656E37BAEC");
inline constexpr CLSID CLSID_Envelope = zuvo::ParseGuid("7D2390C8-7FE9-4EC2-9203-2800B5144573");

// Faces in space: an `IVertexGeometry` whose parts are flat rings, with heights above the ground in metres.
inline constexpr CLSID CLSID_Multipatch = zuvo::ParseGuid("ACCCBEAB-BF3B-44C8-B03F-89CD296314EF");

ZUVO_INTERFACE(IGeometry, "F102488C-D64B-43DA-A358-ACEEA7889D67");
ZUVO_DERIVED_INTERFACE(IEnvelope, IGeometry, "1D25718B-9F16-4F38-A1CA-19215119B3EC");

struct IGeometry : IUnknown
{
    ZUVO_METHOD get_Type(GeometryType* type) noexcept = 0;
    ZUVO_METHOD get_IsEmpty(VARIANT_BOOL* empty) noexcept = 0;
    ZUVO_METHOD get_ZAware(VARIANT_BOOL* aware) noexcept = 0;
    ZUVO_METHOD put_ZAware(VARIANT_BOOL aware) noexcept = 0;
    ZUVO_METHOD get_MAware(VARIANT_BOOL* aware) noexcept = 0;
    ZUVO_METHOD put_MAware(VARIANT_BOOL aware) noexcept = 0;

    // Setting it changes no coordinate.
    ZUVO_METHOD get_SpatialReference(ISpatialReference** system) noexcept = 0;
    ZUVO_METHOD putref_SpatialReference(ISpatialReference* system) noexcept = 0;

    // In place. A geometry without a known system just takes the target; a null target changes nothing. Vertices
    // that have no place in the target are dropped, which may leave the geometry empty.
    ZUVO_METHOD Project(ISpatialReference* target) noexcept = 0;
    ZUVO_METHOD Clone(IGeometry** copy) noexcept = 0;

    ZUVO_METHOD get_Bounds(Bounds* bounds) noexcept = 0;

    // A new envelope in the same system; empty for an empty geometry.
    ZUVO_METHOD get_Envelope(IEnvelope** envelope) noexcept = 0;

    // A point or multipoint is one part, a polyline its paths, a polygon its rings, an envelope one ring. A ring's
    // last vertex need not repeat its first. A ring inside an odd number of others is a hole.
    ZUVO_METHOD get_PartCount(long* count) noexcept = 0;
    ZUVO_METHOD get_Part(long index, VertexRun* vertices) noexcept = 0;

    // In the plane of this geometry's system; `other` is compared as if projected into it. Touching counts, and so
    // does lying inside a polygon or an envelope, also one without width or height.
    ZUVO_METHOD Intersects(IGeometry* other, VARIANT_BOOL* intersects) noexcept = 0;
    ZUVO_METHOD DistanceTo(IGeometry* other, double* distance) noexcept = 0;
};

struct IEnvelope : IGeometry
{
    // The corners may come in any order.
    ZUVO_METHOD put_Bounds(Bounds bounds) noexcept = 0;

    // Grows to hold `other` too.
    ZUVO_METHOD Include(IGeometry* other) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IPoint, IGeometry, "580FC215-BCF8-40CB-B102-BF7AD36497E2");
struct IPoint : IGeometry
{
    // A NaN in x or y empties the point.
    ZUVO_METHOD get_Position(Vertex* position) noexcept = 0;
    ZUVO_METHOD put_Position(Vertex position) noexcept = 0;

    // By x, then y: -1, 0 or 1.
    ZUVO_METHOD Compare(IPoint* other, long* order) noexcept = 0;
};

// Multipoints, polylines and polygons.
ZUVO_DERIVED_INTERFACE(IVertexGeometry, IGeometry, "5A7524D4-647D-4846-BE24-77BFAA4CBD7A");
struct IVertexGeometry : IGeometry
{
    // Counted through all parts.
    ZUVO_METHOD get_VertexCount(long* count) noexcept = 0;
    ZUVO_METHOD get_Vertex(long index, Vertex* vertex) noexcept = 0;

    // Appends to the last part, and starts the first when there is none.
    ZUVO_METHOD AddVertex(Vertex vertex) noexcept = 0;
    ZUVO_METHOD AddPart(long count, const Vertex* vertices) noexcept = 0;
    ZUVO_METHOD Clear() noexcept = 0;

    // In the plane: the perimeter for a polygon, 0 for a multipoint.
    ZUVO_METHOD get_Length(double* length) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IPolygon, IVertexGeometry, "02CEB18F-721C-451A-8400-FCC531261908");
struct IPolygon : IVertexGeometry
{
    // In the plane, less the holes, whichever way the rings wind. Right for rings that do not cross themselves.
    ZUVO_METHOD get_Area(double* area) noexcept = 0;

    // Closes the rings, drops repeated vertices and splits rings where they cross themselves.
    ZUVO_METHOD Simplify() noexcept = 0;

    // Takes the centre's spatial reference.
    ZUVO_METHOD SetCircle(IPoint* center, double radius) noexcept = 0;
};

// Conveniences over the interfaces above; all throw on failure.
namespace zuvo
{

ComPtr<IPoint> MakePoint(Vertex position, ISpatialReference* system = nullptr);
ComPtr<IEnvelope> MakeEnvelope(const Bounds& bounds, ISpatialReference* system = nullptr);

// A multipoint, polyline or polygon of one part.
ComPtr<IVertexGeometry> MakeShape(REFCLSID kind, std::span<const Vertex> vertices, ISpatialReference* system = nullptr);

// Null for null.
template <class Interface> ComPtr<Interface> CopyOf(Interface* geometry)
{
    return geometry ? As<Interface>(Require(geometry, &IGeometry::Clone)) : nullptr;
}

// Leaves the original alone, as the shape of a feature requires. Null for null.
ComPtr<IGeometry> ProjectedCopy(IGeometry* geometry, ISpatialReference* target);

// Nothing for a null or empty geometry.
std::optional<Vertex> PositionOf(IPoint* point) noexcept;
std::optional<Bounds> BoundsOf(IGeometry* geometry) noexcept;

} // namespace zuvo
