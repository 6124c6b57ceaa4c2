/*
 * Finds the feature under a click on a map and turns it into the title and values of a measuring
 * step. FindFeature searches the layers with a circle around the click and ranks what it gets by
 * dimension, then by distance. MeasureFeature reads the values off the chosen shape, on the
 * spheroid for lines if the ruler works there and in the plane otherwise.
 */
#include "measure/feature_measure.h"

#include "framework/window.h"
#include "module/module.h"
#include "platform/identify.h"

namespace zuvo
{
namespace
{

using Shapes = std::vector<ComPtr<IGeometry>>;

// Not every result that has a place: a raster cell is no point feature.
ComPtr<IGeometry> MeasurableShapeOf(IUnknown* result)
{
    // A row result is settled here: if its row is no feature the answer is null, and the nested
    // content is not tried. SearchLayer drops null answers.
    if (const auto row = As<IRowResult>(result))
    {
        const auto feature = As<IFeature>(Require(row, &IRowResult::get_Row));
        return feature ? Require(feature, &IFeature::get_Shape) : nullptr;
    }
    const auto nested = As<INestedResult>(result);
    const auto content = nested ? Require(nested, &INestedResult::get_Content) : nullptr;
    return content ? Require(content, &INestedContent::get_Geometry) : nullptr;
}

void SearchLayer(ILayer* layer, IPolygon* area, Shapes& shapes)
{
    const auto identify = As<ILayerIdentify>(layer);
    if (!Require(layer, &ILayer::get_Visible) || !identify || !Require(layer, &ILayer::get_Usable))
        return;
    // The target system comes from the search polygon, so FindFeature must project that polygon
    // before it searches.
    const auto system = Get(area, &IGeometry::get_SpatialReference);
    for (const auto& result : ElementsOf(Require(identify, &ILayerIdentify::Identify, area)))
    {
        if (auto shape = ProjectedCopy(MeasurableShapeOf(result), system); BoundsOf(shape))
            shapes.push_back(std::move(shape));
    }
}

Shapes SearchMap(IMap* map, IPolygon* area)
{
    Shapes shapes;
    for (const auto& layer : LayersOf(map))
    {
        const HRESULT searched = Guard([&] { SearchLayer(layer, area, shapes); });
        // An abort ends the search without an error, and the shapes gathered until then still
        // count. Any other failure in a layer throws and loses them.
        if (searched == E_ABORT)
            break;
        Check(searched);
    }
    return shapes;
}

// The first half of the rank in FindFeature, where the lower number wins. Types other than these
// four throw.
int DimensionOf(GeometryType type)
{
    if (type == GeometryType::Point || type == GeometryType::Multipoint)
        return 0;
    ThrowUnless(type == GeometryType::Polyline || type == GeometryType::Polygon, E_INVALIDARG);
    return type == GeometryType::Polyline ? 1 : 2;
}

double PlaneLength(IGeometry* shape)
{
    return Require(As<IVertexGeometry>(shape), &IVertexGeometry::get_Length);
}

// As a line drawn on the same map would be measured.
void MeasureLine(IGeometry* line, const MapRuler::Setup& setup, MeasureStep& step)
{
    const MapRuler ruler(setup);
    step.title = ResourceText(IDS_MEASURE_TITLE_LINE_FEATURE);
    AppendMeasureTypeName(step.title, ruler.Type());
    // The plane length stays in the map units that MeasureFeature has put into the step. Only a
    // length on the spheroid brings its own unit, so value and unit must be set together.
    if (!ruler.IsOnSpheroid())
    {
        step.length = PlaneLength(line);
        return;
    }
    const auto length = ruler.CurveLength(line);
    ThrowUnless(length);
    step.length = *length;
    step.linearUnit = ruler.Units();
}

} // namespace

// Scales by the share of the frame's width: with 1000 pixels showing 5000 map units, 4 pixels give
// 4 * 5000 / 1000 = 20. A frame without width throws before the division.
double PixelsToMapDistance(IActiveView* view, long pixels)
{
    const auto transform = Require(Require(view, &IActiveView::get_ScreenDisplay), &IDisplay::get_Transform);
    const long deviceWidth = Width(Require(transform, &IDisplayTransform::get_DeviceFrame));
    const Bounds visible = Require(Require(transform, &IDisplayTransform::get_VisibleBounds), &IGeometry::get_Bounds);
    ThrowUnless(deviceWidth > 0);
    return pixels * visible.Width() / deviceWidth;
}

ComPtr<IGeometry> FindFeature(IMap* map, IPoint* click, double radius)
{
    const auto system = Require(map, &IMap::get_SpatialReference);
    const auto circle = Create<IPolygon>(CLSID_Polygon);
    Check(circle->SetCircle(click, radius));
    Check(circle->Project(system));

    ComPtr<IGeometry> best;
    std::pair<int, double> bestRank;
    for (const auto& shape : SearchMap(map, circle))
    {
        const GeometryType type = Require(shape, &IGeometry::get_Type);
        if (type == GeometryType::Polygon && Is<IGeographicSystem>(system))
            continue;
        const std::pair rank{DimensionOf(type), Require(click, &IGeometry::DistanceTo, shape)};
        if (!best || rank < bestRank)
        {
            best = shape;
            bestRank = rank;
        }
    }
    return best;
}

MeasureStep MeasureFeature(IGeometry* shape, const MapRuler::Setup& setup)
{
    MeasureStep step{.linearUnit = setup.mapUnits, .areaUnit = GetMatchingAreaUnit(setup.mapUnits), .isFinal = true};
    switch (Require(shape, &IGeometry::get_Type))
    {
    // A single point adds its position and whether it has a height, then shares the title with
    // multipoints, which get no position.
    case GeometryType::Point:
        step.point = Require(As<IPoint>(shape), &IPoint::get_Position);
        step.hasHeight = Require(shape, &IGeometry::get_ZAware);
        [[fallthrough]];
    case GeometryType::Multipoint:
        step.title = ResourceText(IDS_MEASURE_TITLE_POINT_FEATURE);
        break;
    case GeometryType::Polyline:
        MeasureLine(shape, setup, step);
        break;
    case GeometryType::Polygon:
        step.title = ResourceText(IDS_MEASURE_TITLE_POLYGON_FEATURE);
        step.isArea = true;
        // For a polygon the length is its perimeter, in the plane like the area.
        step.length = PlaneLength(shape);
        step.area = Require(As<IPolygon>(shape), &IPolygon::get_Area);
        break;
    default:
        Throw(E_INVALIDARG);
    }
    // Added after the switch, because MeasureLine is still extending the title with the measure
    // type.
    step.title += L"\r\n";
    return step;
}

} // namespace zuvo
