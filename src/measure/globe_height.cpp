/*
 * Measures a height by meeting the cursor's ray with a vertical plane through the clicked base. A
 * click stores the base and forces a view update, which builds two planes from the base and the
 * observer. Cursor moves then use those planes to find the top of the line and the radius of the
 * ring. The planes count as usable only while `m_camera` is set, so a change of view drops it
 * first and restores it last.
 */
#include "measure/globe_height.h"

#include "framework/text.h"
#include "module/module.h"
#include "platform/vectors.h"
#include "resources/measure_ids.h"

#include <algorithm>
#include <cmath>

namespace zuvo
{
namespace
{

constexpr double LowestAltitude = -100000;

} // namespace

Measurement3DGlobeHeight::Measurement3DGlobeHeight() noexcept
    : Measurement3DGlobe(MeasureKind::Height, GeometryType::Multipatch)
{
    m_settings.endsOnDoubleClick = false;
    m_settings.takesVertices = false;
    m_settings.reachesIntoSky = true;
    m_settings.wantsViewChanges = true;
    m_settings.endsOnSecondClick = true;
}

HRESULT Measurement3DGlobeHeight::CreateFeedback()
{
    m_line = CreateFeedbackPair(GeometryType::Polyline, false);
    m_ring = CreateFeedbackPair(GeometryType::Polygon, false);
    Check(m_ring.record->put_Fill(MeasureFill));
    // PlaceRing only overwrites points by index, so the ring gets its full number of points here.
    for (std::size_t step = 0; step < CircleSteps; ++step)
        Check(m_ring.feedback->AddPoint({}));
    m_group = GroupOf({m_line.element, m_ring.element});
    constructCircleTrigValues(m_sines, m_cosines);
    return S_OK;
}

// The base must be set before RefreshView, because OnViewChanged builds the planes through it.
// TakeOff empties the line and unregisters the stage, so the first point and the registration come
// after it.
HRESULT Measurement3DGlobeHeight::StartMeasuring()
{
    m_height = 0;
    m_needs3DLocation = true;
    m_base = m_cursor;
    m_camera.Reset();
    Check(RefreshView());
    PlaceRing(m_base.geocentric, 0);
    Check(TakeOff(m_line.feedback, SpaceStage));
    Check(m_line.feedback->AddPoint(m_base.geocentric));
    return m_registry->Register(SpaceStage, m_group);
}

HRESULT Measurement3DGlobeHeight::OnViewChanged(IGlobeCamera* camera)
{
    // Seen from straight above, no vertical plane faces the viewer.
    m_camera.Reset();
    const WKSPointZ& base = m_base.geocentric;
    const WKSPointZ up = Normalized(base);
    WKSPointZ across;
    WKSPointZ along;
    if (FAILED(calculateNormalizedCrossProduct(&across, up, base - m_view.observer)) ||
        FAILED(calculateNormalizedCrossProduct(&along, across, up)))
        return E_FAIL;
    // `across` is level and perpendicular to the line of sight; `along` is level and points away
    // from the observer. Both planes hold the vertical through the base.
    vectorToPlaneCommon(across, &m_sightPlane.normal, base, &m_sightPlane.offset);
    vectorToPlaneCommon(along, &m_facingPlane.normal, base, &m_facingPlane.offset);
    m_camera = camera;
    return S_OK;
}

HRESULT Measurement3DGlobeHeight::SetRubberbandingValues()
{
    m_settings.movedTextOnly = false;
    if (!m_camera)
        return S_OK;
    const Ray ray = Require(m_camera, &IGlobeCamera::get_Ray, m_screenLocation.x, m_screenLocation.y);
    // Solves normal·(origin + direction * reach) + offset = 0. A ray parallel to the plane gives a
    // value that is not finite, and a plane behind the viewer a negative one; both keep the last
    // height.
    const double reach =
        -(Dot(m_facingPlane.normal, ray.origin) + m_facingPlane.offset) / Dot(m_facingPlane.normal, ray.direction);
    if (!std::isfinite(reach) || reach <= 0)
        return S_FALSE;
    const WKSPointZ cursor = ray.origin + ray.direction * reach;

    // Past the middle of the globe, the altitude would rise again.
    Vertex top = m_base.geographic;
    top.z = Dot(cursor, m_base.geocentric) > 0
                ? std::max(Require(m_camera, &IGlobeCamera::ToGeographic, cursor).z, LowestAltitude)
                : LowestAltitude;
    // The height has no sign: from a base at 200 m, a top at -50 m gives 250 m, and so does one at
    // 450 m.
    m_height = std::abs(top.z - m_base.geographic.z);
    if (m_totals)
        m_totals->setRubberbandingHeightValues(m_height);

    const WKSPointZ topPoint = Require(m_camera, &IGlobeCamera::ToGeocentric, top);
    // The sight plane holds the vertical, so the cursor's distance from it is its level distance
    // from the line, which is the ring's radius.
    PlaceRing(topPoint, std::abs(Dot(m_sightPlane.normal, cursor) + m_sightPlane.offset));
    return m_line.feedback->MoveLoosePoint(topPoint);
}

void Measurement3DGlobeHeight::PlaceRing(const WKSPointZ& center, double radius) const
{
    for (std::size_t step = 0; step < CircleSteps; ++step)
    {
        // Both normals are level unit vectors at right angles, so the ring lies flat. With cosine
        // 1 and sine 0, the point is `radius` away along the sight plane's normal.
        const WKSPointZ outward = m_sightPlane.normal * m_cosines[step] + m_facingPlane.normal * m_sines[step];
        Check(m_ring.record->put_Point(static_cast<long>(step), center + outward * radius));
    }
}

HRESULT Measurement3DGlobeHeight::SetFinalValues()
{
    m_needs3DLocation = false;
    if (IsMeasuring() && m_totals)
        m_totals->setFinalHeightValues(m_height);
    m_camera.Reset();
    return S_OK;
}

HRESULT Measurement3DGlobeHeight::RemoveFeedback()
{
    m_refreshView = true;
    return TakeOff(m_line.feedback, SpaceStage);
}

HRESULT Measurement3DGlobeHeight::GetResultText(MeasureDialogHelper* helper, BSTR* text)
{
    const ShownMeasure height = ShownLength(helper, m_height);
    return AnswerWith(text, Format(ResourceText(IDS_MEASURE_3D_HEIGHT), height.value, height.unit));
}

} // namespace zuvo
