/*
 * Adds rubber bands that grow by clicks: AddPoint passes the point to AddVertex of the base, which
 * then asks ShapeThrough for the new line or polygon. A line can also follow curves of a chosen
 * system. Since Stop uses ShapeThrough too, the shape handed out has the same curves as the one on
 * screen.
 */
#include "platform/sketch_feedback.h"

#include "core/class_table.h"
#include "display/rubber_band.h"

namespace zuvo::platform
{
namespace
{

class SketchFeedback : public ComObject<RubberBand, ISketchFeedback>
{
public:
    STDMETHODIMP AddPoint(IPoint* point) noexcept final { return AddVertex(point); }
};

class LineFeedback final : public ComObject<SketchFeedback, IGeodeticFeedback>
{
public:
    // A null system brings back straight lines. A band already on screen changes only when its
    // shape is next made.
    STDMETHODIMP FollowCurves(ISpatialReference* system, GeodeticCurveType type) noexcept override
    {
        m_curveSystem = system;
        m_curveType = type;
        return S_OK;
    }

private:
    ComPtr<IGeometry> ShapeThrough(std::span<const Vertex> vertices, ISpatialReference* system) const override
    {
        const ComPtr<IGeometry> straight = MakeShape(CLSID_Polyline, vertices, system);
        if (!m_curveSystem)
            return straight;
        // The corners are brought into the curve's system before Densify adds vertices between
        // them. If it yields no curve, the straight line stands in, so the band does not vanish.
        const auto corners = system == m_curveSystem ? straight : ProjectedCopy(straight, m_curveSystem);
        const auto curve = Get(As<IGeodeticCurve>(corners), &IGeodeticCurve::Densify, m_curveType);
        return curve ? curve : straight;
    }

    ComPtr<ISpatialReference> m_curveSystem;
    GeodeticCurveType m_curveType = GeodeticCurveType::Geodesic;
};

class PolygonFeedback final : public SketchFeedback
{
    ComPtr<IGeometry> ShapeThrough(std::span<const Vertex> vertices, ISpatialReference* system) const override
    {
        return MakeShape(CLSID_Polygon, vertices, system);
    }
};

const PlatformClass lineClass(CLSID_LineFeedback, CreateInstanceOf<LineFeedback>);
const PlatformClass polygonClass(CLSID_PolygonFeedback, CreateInstanceOf<PolygonFeedback>);

} // namespace
} // namespace zuvo::platform
