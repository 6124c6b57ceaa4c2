/*
 * Produces the text for the two measurements that draw nothing. The cursor readout computes its
 * distance on each move and formats it with the place when the text is asked for. The feature
 * readout only raises a flag on a click; the request for text then does the pick, because only
 * there is a helper at hand. Its two measured values change their meaning with the type of
 * geometry, so they must be read together with `m_geometryType`.
 */
#include "measure/globe_readouts.h"

#include "framework/text.h"
#include "module/module.h"
#include "resources/measure_ids.h"

#include <utility>

namespace zuvo
{
namespace
{

// Text ready to show; both coordinates share the unit.
struct ShownPlace
{
    std::wstring longitude;
    std::wstring latitude;
    std::wstring unit;
};

ShownPlace InDegrees(MeasureDialogHelper* helper, double longitude, double latitude)
{
    constexpr long Degrees = static_cast<long>(zuvoUnits::DecimalDegrees);
    Bstr x;
    Bstr y;
    Check(helper->FormatLongitudeLatitude(longitude, latitude, Degrees, x.Put(), y.Put(), nullptr));
    return {x.Text(), y.Text(),
            Require(helper, &MeasureDialogHelper::GetLinearUnitText, Degrees, LetterCase::Title, VARIANT_TRUE)};
}

} // namespace

Measurement3DGlobeMouse::Measurement3DGlobeMouse() noexcept
    : Measurement3DGlobe(MeasureKind::MouseLocation, GeometryType::None)
{
    m_settings.takesVertices = false;
    m_settings.silentBeforeClick = false;
    m_settings.wantsViewChanges = true;
}

// Also serves as StartMeasuring, so a click blanks the readout until the next move.
HRESULT Measurement3DGlobeMouse::SetFinalValues()
{
    m_hasLocation = false;
    return S_OK;
}

HRESULT Measurement3DGlobeMouse::SetRubberbandingValues()
{
    m_settings.movedTextOnly = true;
    // The manager brings `m_view` up to date before each move, so the observer is the current one.
    m_distance = DirectDistance(m_view.observer);
    m_hasLocation = true;
    return S_OK;
}

HRESULT Measurement3DGlobeMouse::GetResultText(MeasureDialogHelper* helper, BSTR* text)
{
    // With no location, S_FALSE leaves `text` untouched.
    if (!m_hasLocation)
        return S_FALSE;
    const ShownPlace place = InDegrees(helper, m_cursor.geographic.x, m_cursor.geographic.y);
    const ShownMeasure elevation = ShownLength(helper, m_cursor.geographic.z);
    const ShownMeasure distance = ShownLength(helper, m_distance);
    return AnswerWith(text, Format(ResourceText(IDS_MEASURE_3D_MOUSE), place.longitude, place.unit, place.latitude,
                                   place.unit, elevation.value, elevation.unit, distance.value, distance.unit));
}

Measurement3DGlobeFeature::Measurement3DGlobeFeature() noexcept
    : Measurement3DGlobe(MeasureKind::Feature, GeometryType::Point)
{
    m_settings.takesVertices = false;
    m_settings.followsCursor = false;
    m_settings.startsOnRelease = true;
    m_settings.silentBeforeClick = false;
    m_settings.wantsViewChanges = true;
}

HRESULT Measurement3DGlobeFeature::StartMeasuring()
{
    // The pick needs the dialog helper, which GetResultText receives.
    m_pickPending = true;
    return S_OK;
}

HRESULT Measurement3DGlobeFeature::SetFinalValues()
{
    m_pickPending = false;
    return S_OK;
}

HRESULT Measurement3DGlobeFeature::GetResultText(MeasureDialogHelper* helper, BSTR* text)
{
    // A feature is told once for each click. Only a restatement, which adds nothing to the totals, tells it again.
    m_toldFeature = m_toldFeature && IsRestating();
    HRESULT result = S_OK;
    // The flag is cleared before the pick, so a failed pick is not tried again by the next request
    // for text.
    if (std::exchange(m_pickPending, false))
    {
        result = Guard([&] { return Pick(helper); });
        m_toldFeature = result == S_OK;
    }
    // The text is set even if the pick failed; the error is returned after it.
    Check(AnswerWith(text, m_toldFeature ? FeatureText(helper) : ResourceText(IDS_MEASURE_3D_NO_FEATURE)));
    return FAILED(result) ? result : S_OK;
}

// S_FALSE means that nothing was hit. The type is set to None first and filled in only after the
// measuring has succeeded, so a failure leaves no type of an earlier feature behind.
HRESULT Measurement3DGlobeFeature::Pick(MeasureDialogHelper* helper)
{
    m_geometryType = GeometryType::None;
    ComPtr<IGeometry> shape;
    if (Check(helper->GetMeasureGeometry(m_screenLocation.x, m_screenLocation.y, shape.Put())) != S_OK || !shape)
        return S_FALSE;
    const GeometryType type = Require(shape, &IGeometry::get_Type);
    // A point's two measures are shown as longitude and latitude, so a point in any other kind of
    // system is projected to WGS84 first. A point in a geographic system keeps its own.
    if (type == GeometryType::Point && !Is<IGeographicSystem>(Get(shape, &IGeometry::get_SpatialReference)))
        shape = ProjectedCopy(shape, MakeSystem(Epsg::Wgs84));
    Check(helper->MeasureGeometry(shape, static_cast<long>(m_measures.size()), m_measures.data()));
    m_geometryType = type;
    if (m_totals)
        AddToTotals();
    return S_OK;
}

// Points add nothing. Pick has already checked `m_totals`.
void Measurement3DGlobeFeature::AddToTotals() const noexcept
{
    const auto [first, second] = m_measures;
    if (m_geometryType == GeometryType::Polyline)
        m_totals->setFinalLineValues(first);
    else if (m_geometryType == GeometryType::Polygon)
        m_totals->setFinalAreaValues(first, second);
    else if (m_geometryType == GeometryType::Multipatch)
        m_totals->setFinalHeightValues(first);
}

// For a polygon with measures 400 and 10000, the length is made from 400 and the area from 10000.
// For a point, the same two slots hold longitude and latitude.
std::wstring Measurement3DGlobeFeature::FeatureText(MeasureDialogHelper* helper) const
{
    const auto [first, second] = m_measures;
    if (m_geometryType == GeometryType::Point)
    {
        const ShownPlace place = InDegrees(helper, first, second);
        return Format(ResourceText(IDS_MEASURE_3D_POINT_FEATURE), place.longitude, place.unit, place.latitude,
                      place.unit);
    }
    const ShownMeasure length = ShownLength(helper, first);
    if (m_geometryType == GeometryType::Polygon)
    {
        const ShownMeasure area = ShownArea(helper, second);
        return Format(ResourceText(IDS_MEASURE_3D_POLYGON_FEATURE), length.value, length.unit, area.value, area.unit);
    }
    // Whatever is not a point, polygon or line is worded as a solid.
    const bool isLine = m_geometryType == GeometryType::Polyline;
    return Format(ResourceText(isLine ? IDS_MEASURE_3D_LINE_FEATURE : IDS_MEASURE_3D_SOLID_FEATURE), length.value,
                  length.unit);
}

} // namespace zuvo
