/*
 * Holds the view of a display as a state and the viewport derived from it. The state is replaced
 * only as a whole: to alter one value, copy `Current()`, edit the copy and pass it to `Change`,
 * which keeps the viewport in step and notifies the sinks.
 */
#pragma once

#include "core/class_table.h"
#include "core/event_source.h"
#include "display/viewport.h"
#include "platform/export.h"

namespace zuvo::platform
{

// In pixels per inch, as `Scale` multiplies it by a length in inches.
inline constexpr double ScreenResolution = 96;

class DisplayTransform final : public ComObject<IDisplayTransform, ITransformOutput, EventSource<ITransformEvents>>
{
public:
    struct State
    {
        Bounds extent{0, 0, 1, 1}; // kept in view whatever the frame; the visible bounds are wider or higher
        RECT frame{0, 0, 640, 480};
        double resolution = ScreenResolution;
        ComPtr<ISpatialReference> system;
        // While the units are unknown, `Scale` gives 0.
        zuvoUnits units = zuvoUnits::Unknown;
    };

    explicit DisplayTransform(State state) noexcept;

    // Refers to the live state, which `Change` overwrites; copy what has to outlast that call.
    const State& Current() const noexcept { return m_state; }
    const Viewport& Port() const noexcept { return m_viewport; }
    double Scale() const noexcept;

    // Fires an event for each thing that differs, once all of them are in place.
    void Change(State state);

    STDMETHODIMP get_DeviceFrame(RECT* frame) noexcept override;
    STDMETHODIMP get_VisibleBounds(IEnvelope** bounds) noexcept override;
    STDMETHODIMP get_SpatialReference(ISpatialReference** system) noexcept override;
    STDMETHODIMP get_Units(zuvoUnits* units) noexcept override;
    STDMETHODIMP get_Resolution(double* resolution) noexcept override;
    STDMETHODIMP get_Scale(double* scale) noexcept override;
    STDMETHODIMP TransformPoints(long count, POINT* device, Vertex* map, TransformOption option) noexcept override;
    STDMETHODIMP TransformRect(RECT* device, IEnvelope* map, TransformOption option) noexcept override;

    STDMETHODIMP get_MatchesScreen(VARIANT_BOOL* matches) noexcept override
    {
        return AnswerWith(matches, m_matchesScreen);
    }
    STDMETHODIMP put_MatchesScreen(VARIANT_BOOL matches) noexcept override { return Store(m_matchesScreen, matches); }

private:
    // Not part of the state, so `Change` leaves it alone.
    bool m_matchesScreen = false;
    // Must stay ahead of `m_viewport`, which is initialized from it.
    State m_state;
    Viewport m_viewport;
};

} // namespace zuvo::platform
