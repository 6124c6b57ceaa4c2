/*
 * Supplies what the globe measurements share: tracking of the view, distances to the cursor, and
 * the objects that draw the rubber band. Initialize must come first, because it stores the display
 * and registry that the rest relies on. View updates compare the camera with the stored state and
 * call the derived class only on a change or on request. Creation and property calls that fail
 * throw.
 */
#include "measure/globe_measurement.h"

#include "framework/gdi.h"
#include "platform/geodesy.h"
#include "platform/vectors.h"

namespace zuvo
{
namespace
{

template <class Interface> ComPtr<Interface> CreateOrFail(REFCLSID kind)
{
    auto object = TryCreate<Interface>(kind);
    ThrowUnless(object);
    return object;
}

// The size of the viewport is part of the state, so resizing the window counts as a change of
// view.
MeasureLocation3D StateOf(IGlobeCamera* camera)
{
    const CameraPose pose = Require(camera, &IGlobeCamera::get_Pose);
    const RECT viewport = Require(camera, &ICamera::get_Viewport);
    return {pose.observer, pose.target, pose.up, Width(viewport), Height(viewport)};
}

} // namespace

Measurement3DGlobe::Measurement3DGlobe(MeasureKind kind, GeometryType geometryType) noexcept
{
    m_kind = kind;
    m_geometryType = geometryType;
}

HRESULT Measurement3DGlobe::Initialize(IGlobeDisplay* display, IDrawRegistry* registry)
{
    m_display = display;
    m_registry = registry;
    // The unset state equals nothing, so the first view update is taken as a change.
    m_view = {};
    return CreateFeedback();
}

// Failures are swallowed: the caller gets S_OK even when there is no camera or OnViewChanged
// fails.
HRESULT Measurement3DGlobe::UpdateViewState(ISceneViewer* viewer, MeasureDialogHelper* helper) noexcept
{
    Guard([&] {
        const auto camera = CameraOf(viewer);
        const MeasureLocation3D view = StateOf(camera);
        // The exchange comes first, so a requested refresh is used up here even if the view has
        // changed as well.
        if (!std::exchange(m_refreshView, false) && view == m_view)
            return;
        // Stored before the call, because overrides of OnViewChanged read the observer from
        // `m_view`.
        m_view = view;
        OnViewChanged(camera);
        if (helper)
            ShowMeasurement(helper);
    });
    return S_OK;
}

HRESULT Measurement3DGlobe::RefreshView()
{
    const auto viewer = Require(m_display, &IGlobeDisplay::get_Viewer);
    m_refreshView = true;
    // Without a helper, the planes or other view data are renewed but no text is shown.
    return UpdateViewState(viewer, nullptr);
}

void Measurement3DGlobe::LoadEllipsoid()
{
    const Spheroid spheroid = Require(As<IGeographicSystem>(MakeSystem(Epsg::Wgs84)), &IGeographicSystem::get_Spheroid);
    m_semiMajorAxis = spheroid.semiMajorAxis;
    m_eccentricitySquared = spheroid.EccentricitySquared();
}

double Measurement3DGlobe::GlobeRadius() const
{
    return Require(As<IGlobeGround>(m_display), &IGlobeGround::get_Radius);
}

// Needs LoadEllipsoid to have run; until then both ellipsoid values are zero.
double Measurement3DGlobe::GroundDistance(const Vertex& from) const noexcept
{
    return GeodesicDistance(from.x, from.y, m_cursor.geographic.x, m_cursor.geographic.y, zuvoUnits::Meters, nullptr,
                            nullptr, m_semiMajorAxis, m_eccentricitySquared);
}

double Measurement3DGlobe::DirectDistance(const WKSPointZ& from) const
{
    // Geocentric coordinates are in globe radii. With a radius of 6,371,000 m, a length of 0.001
    // becomes 6,371 m.
    return Length(m_cursor.geocentric - from) * GlobeRadius();
}

Measurement3DGlobe::FeedbackPair Measurement3DGlobe::CreateFeedbackPair(GeometryType type, bool draped)
{
    const auto feedback = CreateOrFail<IGlobeFeedback>(CLSID_GlobeFeedback);
    Check(feedback->put_Type(type));
    const auto record = Require(feedback, &IGlobeFeedback::get_Record);
    Check(record->put_Draped(ToVariantBool(draped)));
    const auto element = CreateOrFail<IDrawElement>(CLSID_DrawElement);
    // The element draws the feedback's own record, so the two share one geometry.
    Check(element->putref_Record(record));
    return {feedback, record, element};
}

ComPtr<IDrawGroup> Measurement3DGlobe::GroupOf(std::initializer_list<IDrawElement*> elements)
{
    auto group = CreateOrFail<IDrawGroup>(CLSID_DrawGroup);
    const auto list = Require(group, &IDrawGroup::get_Elements);
    ThrowUnless(list);
    for (IDrawElement* element : elements)
        Check(list->Add(element));
    return group;
}

// The result of Unregister is ignored, so this also serves to clear a stage before its first
// registration.
HRESULT Measurement3DGlobe::TakeOff(IGlobeFeedback* feedback, const wchar_t* stage) const
{
    Check(feedback->Clear());
    m_registry->Unregister(stage);
    return S_OK;
}

} // namespace zuvo
