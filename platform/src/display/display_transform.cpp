/*
 * Converts between map and device coordinates and tells listeners what changed in the view. The
 * viewport is derived from the extent and frame of the state, so the constructor and `Change` fit
 * it anew whenever they set the state. The conversions go through that viewport, and the scale is
 * worked out from it on each request.
 */
#include "display/display_transform.h"

namespace zuvo::platform
{
namespace
{

bool WritesMap(TransformOption option)
{
    // Refuses other values before a caller has written anything.
    ThrowUnless(option == TransformOption::DeviceToMap || option == TransformOption::MapToDevice, E_INVALIDARG);
    return option == TransformOption::DeviceToMap;
}

} // namespace

// The viewport reads `m_state`, so that member has to be declared, and thus initialized, first.
DisplayTransform::DisplayTransform(State state) noexcept
    : m_state(std::move(state)), m_viewport(Viewport::Fitting(m_state.extent, m_state.frame))
{
}

double DisplayTransform::Scale() const noexcept
{
    if (m_state.units == zuvoUnits::Unknown)
        return 0;
    // Inches of map per pixel times pixels per inch. At 6.35 metres, or 250 inches, per pixel and
    // a resolution of 96, the scale is 24000.
    return ConvertLength(m_viewport.unitsPerPixel, m_state.units, zuvoUnits::Inches) * m_state.resolution;
}

void DisplayTransform::Change(State state)
{
    // A sink may release the last outside reference while the events are being fired.
    const ComPtr<IDisplayTransform> self = this;
    // Scale and visible bounds are derived, so their old values must be taken before the state is
    // replaced.
    const double scaleBefore = Scale();
    const Bounds visibleBefore = m_viewport.Visible();
    const State before = std::exchange(m_state, std::move(state));
    m_viewport = Viewport::Fitting(m_state.extent, m_state.frame);

    // All comparisons are made before the first event, so a sink that calls `Change` again cannot
    // alter which events this call fires. One change may fire several: a new resolution also
    // changes the scale if the units are known.
    const std::pair<bool, decltype(&ITransformEvents::OnScaleEvent)> events[] = {
        {m_state.system != before.system, &ITransformEvents::OnSystemEvent},
        {m_state.resolution != before.resolution, &ITransformEvents::OnResolutionEvent},
        {m_viewport.Visible() != visibleBefore, &ITransformEvents::OnVisibleBoundsEvent},
        {!EqualRect(&m_state.frame, &before.frame), &ITransformEvents::OnDeviceFrameEvent},
        {Scale() != scaleBefore, &ITransformEvents::OnScaleEvent},
        {m_state.units != before.units, &ITransformEvents::OnUnitsEvent},
    };
    for (const auto& [changed, event] : events)
    {
        if (changed)
            Fire(event, self.Get());
    }
}

STDMETHODIMP DisplayTransform::get_DeviceFrame(RECT* frame) noexcept
{
    return AnswerWith(frame, m_state.frame);
}

STDMETHODIMP DisplayTransform::get_VisibleBounds(IEnvelope** bounds) noexcept
{
    return Answer(bounds, [&] { return MakeEnvelope(m_viewport.Visible(), m_state.system); });
}

STDMETHODIMP DisplayTransform::get_SpatialReference(ISpatialReference** system) noexcept
{
    return AnswerWith(system, m_state.system);
}

STDMETHODIMP DisplayTransform::get_Units(zuvoUnits* units) noexcept
{
    return AnswerWith(units, m_state.units);
}

STDMETHODIMP DisplayTransform::get_Resolution(double* resolution) noexcept
{
    return AnswerWith(resolution, m_state.resolution);
}

STDMETHODIMP DisplayTransform::get_Scale(double* scale) noexcept
{
    return AnswerWith(scale, Scale());
}

STDMETHODIMP DisplayTransform::TransformPoints(long count, POINT* device, Vertex* map, TransformOption option) noexcept
{
    return Guard([&] {
        // Both arrays are needed in either direction, even for a count of zero, and must hold
        // `count` elements.
        ThrowUnless(device && map, E_POINTER);
        const bool writesMap = WritesMap(option);
        for (long i = 0; i < count; ++i)
        {
            if (writesMap)
                map[i] = m_viewport.ToMap(device[i]);
            else
                device[i] = Rounded(m_viewport.ToDevice(map[i]));
        }
    });
}

STDMETHODIMP DisplayTransform::TransformRect(RECT* device, IEnvelope* map, TransformOption option) noexcept
{
    return Guard([&] {
        ThrowUnless(device && map, E_POINTER);
        if (WritesMap(option))
        {
            // The bounds written next are in the transform's system, so the envelope is given that
            // system too.
            Check(map->putref_SpatialReference(m_state.system));
            Check(map->put_Bounds(m_viewport.ToMap(*device)));
        }
        else
        {
            *device = m_viewport.ToDevice(Require(ProjectedCopy(map, m_state.system), &IGeometry::get_Bounds));
        }
    });
}

} // namespace zuvo::platform
