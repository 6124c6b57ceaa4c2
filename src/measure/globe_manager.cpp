/*
 * Routes mouse events to the current globe measurement and creates the measurement and its dialog
 * helper. A press or move first checks that the measurement still belongs to the displayed globe,
 * then turns the pixel into a place. The place and any change of view reach the measurement before
 * its own mouse handler runs, because the handlers compute from both. The text is refreshed last.
 */
#include "measure/globe_manager.h"

#include "measure/globe_area.h"
#include "measure/globe_distance.h"
#include "measure/globe_height.h"
#include "measure/globe_readouts.h"

#include <memory>
#include <utility>

namespace zuvo
{
namespace
{

// A kind outside these cases ends in a thrown E_FAIL, so the caller never gets a null measurement.
std::unique_ptr<Measurement3DGlobe> MeasurementOf(MeasureKind kind)
{
    switch (kind)
    {
    case MeasureKind::GroundDistance:
        return std::make_unique<Measurement3DGlobeDrapedDistance>();
    case MeasureKind::DirectDistance:
        return std::make_unique<Measurement3DGlobeDirectDistance>();
    case MeasureKind::Height:
        return std::make_unique<Measurement3DGlobeHeight>();
    case MeasureKind::MouseLocation:
        return std::make_unique<Measurement3DGlobeMouse>();
    case MeasureKind::Area:
        return std::make_unique<Measurement3DGlobeArea>();
    case MeasureKind::Feature:
        return std::make_unique<Measurement3DGlobeFeature>();
    }
    Throw(E_FAIL);
}

} // namespace

HRESULT MeasureManagerGlobe::ResetLastLocation() noexcept
{
    if (!m_helper)
        return E_FAIL;
    ToolChanged();
    resetLastLocation();
    return m_helper->ShowDialog(true);
}

HRESULT MeasureManagerGlobe::CreateDialogHelper(IDispatch* hook)
{
    auto helper = std::make_unique<MeasureDialogHelperGlobe>();
    Check(helper->SetHook(hook));
    // The helper replaces the old one only once it has accepted the hook.
    m_helper = std::move(helper);
    return S_OK;
}

// The measurement stays owned here until Initialize has succeeded, so a failure destroys it. After
// that, release() hands ownership to the caller.
HRESULT MeasureManagerGlobe::CreateMeasurement(MeasureKind kind, Measurement3D** measurement)
{
    return Answer(measurement, [&] {
        auto created = MeasurementOf(kind);
        const auto display = Helper().GlobeDisplay();
        Check(created->Initialize(display, Require(As<IGlobeDrawing>(display), &IGlobeDrawing::get_DrawRegistry)));
        return created.release();
    });
}

HRESULT MeasureManagerGlobe::RefreshDisplay()
{
    const auto drawing = As<IGlobeDrawing>(Helper().GlobeDisplay());
    return drawing ? drawing->RedrawViewers() : E_FAIL;
}

HRESULT MeasureManagerGlobe::ResetMeasurement()
{
    Current().ReInitialize();
    Helper().ShowHint();
    return S_OK;
}

// A new document comes with a globe of its own, on which the measurement starts anew.
void MeasureManagerGlobe::FollowDocument()
{
    if (!SameObject(Current().Display(), Helper().GlobeDisplay()))
        Check(ToolChanged());
}

// Ground distance and area take the terrain point, which comes in geocentric form and is converted
// by the camera; the other kinds use the helper's pick. Callers compare with S_OK, so S_FALSE
// counts as off the globe just as an error does.
HRESULT MeasureManagerGlobe::LocatePoint(long x, long y) noexcept
{
    if (!m_measurement || !Current().PicksGround())
        return Helper().PickLocation(x, y, &m_location);
    return Guard([&] {
        const auto camera = CameraOf(Require(m_helper.get(), &MeasureDialogHelper::GetActiveViewer));
        const auto ground = As<IGlobeGround>(Helper().GlobeDisplay());
        ThrowUnless(camera && ground);
        const HRESULT result = ground->get_GroundPoint(x, y, &m_location.geocentric);
        return result == S_OK ? camera->ToGeographic(m_location.geocentric, &m_location.geographic) : result;
    });
}

void MeasureManagerGlobe::ApplyViewChange()
{
    if (Current().WantsViewChanges())
        Current().UpdateViewState(Require(m_helper.get(), &MeasureDialogHelper::GetActiveViewer), m_helper.get());
}

HRESULT MeasureManagerGlobe::OnMouseDownAt(long button, long shift, long x, long y)
{
    FollowDocument();
    Current().SetScreenLocation(x, y);
    m_outOfBounds = LocatePoint(x, y) != S_OK;
    // Other buttons, or a press with a shift key, update the screen position and the bounds state
    // but do not reach the measurement's handler.
    if (button != LeftButton || shift != NoShiftKey)
        return S_OK;

    Current().SetOutOfBounds(m_outOfBounds);
    if (!m_outOfBounds)
    {
        Current().SetLocation(m_location);
        // The view comes before the click, so that the measurement starts with the camera as it is
        // now.
        ApplyViewChange();
        Check(Current().OnMouseDown());
    }
    Helper().ShowDialog(true);
    return ShowMeasurement();
}

HRESULT MeasureManagerGlobe::OnMouseMoveAt(long button, long shift, long x, long y)
{
    FollowDocument();
    m_outOfBounds = LocatePoint(x, y) != S_OK;
    if (button != NoButton || shift != NoShiftKey)
        return S_OK;

    Current().SetOutOfBounds(m_outOfBounds);
    // A measurement that works from the pixel alone goes on beyond the globe's edge. The manager's
    // own flag is then cleared, while the measurement has already been told the real state.
    if (!m_outOfBounds || Current().WantsScreenEvenIfOutOfBounds())
    {
        m_outOfBounds = false;
        Current().SetScreenLocation(x, y);
        // Otherwise the measurement keeps the place it was last given.
        if (Current().Needs3DLocationDuringRubberbanding())
            Current().SetLocation(m_location);
        ApplyViewChange();
        Check(Current().OnMouseMove());
    }
    return ShowMeasurement();
}

HRESULT MeasureManagerGlobe::OnMouseUpAt(long, long, long x, long y)
{
    // The wait cursor lasts through ShowMeasurement, since a feature is picked only when its text
    // is asked for. That pick uses the screen position stored here.
    const WaitCursor waiting;
    Current().SetScreenLocation(x, y);
    Check(Current().OnMouseUp());
    return ShowMeasurement();
}

} // namespace zuvo
