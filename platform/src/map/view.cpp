/*
 * Holds what maps and page layouts have in common: a transform kept in a display, the ways to
 * change it, and drawing in phases. `Place` and `MoveTo` copy the current state, alter it and pass
 * it to the virtual `ChangeTransform`, where a derived view can react. Drawing goes through
 * `Draw`, which calls the derived `DrawContents` for each requested phase. `DrawInto` reaches it
 * with a display made for that one drawing, so the view's own transform does not change.
 */
#include "map/view.h"

#include <cmath>

namespace zuvo::platform
{

ComPtr<View> View::From(IUnknown* object)
{
    const auto access = As<IViewAccess>(object);
    ThrowUnless(access, E_INVALIDARG);
    return &access->AsView();
}

void View::ShowOn(const std::shared_ptr<Screen>& screen) noexcept
{
    m_display->SetScreen(screen);
}

void View::Place(const RECT& frame, double resolution)
{
    // Frame and resolution go into one copy of the state, so they take effect as a single change.
    auto state = Transform().Current();
    state.frame = frame;
    state.resolution = resolution;
    ChangeTransform(std::move(state));
}

void View::MoveTo(const Bounds& extent)
{
    auto state = Transform().Current();
    state.extent = extent;
    ChangeTransform(std::move(state));
}

void View::ChangeTransform(DisplayTransform::State state)
{
    Invalidate(DrawPhaseAll);
    Transform().Change(std::move(state));
}

void View::Invalidate(long phases) const noexcept
{
    if (const auto screen = m_display->BackingScreen())
        screen->Invalidate(phases);
}

std::optional<Bounds> View::BoundsOfAll(const std::vector<ComPtr<IGeometry>>& shapes) const
{
    std::optional<Bounds> all;
    for (const auto& shape : shapes)
    {
        // Each shape is projected to the view's system first, so shapes from different systems can
        // be joined.
        const auto bounds = BoundsOf(ProjectedCopy(shape, Transform().Current().system));
        // One infinite or undefined side makes the sum not finite, and the shape is left out
        // instead of spoiling the union. The first usable shape is joined with itself.
        if (bounds && std::isfinite(bounds->Width() + bounds->Height()))
            all = Union(all.value_or(*bounds), *bounds);
    }
    return all;
}

Bounds View::WithSize(const Bounds& bounds) const noexcept
{
    // One side above zero is enough to keep the bounds, so a level line passes unchanged. A point
    // gets the present viewport, moved to centre on it.
    if (bounds.Width() > 0 || bounds.Height() > 0)
        return bounds;
    Viewport viewport = Transform().Port();
    viewport.center = bounds.Center();
    return viewport.Visible();
}

Bounds View::RequiredBounds(IEnvelope* extent) const
{
    ThrowUnless(extent, E_POINTER);
    const auto bounds = BoundsOfAll({extent});
    ThrowUnless(bounds, E_INVALIDARG);
    return WithSize(*bounds);
}

void View::Draw(ScreenDisplay& display, const Canvas& canvas, long phases, ITrackCancel* tracker)
{
    // Layers and event sinks run during the drawing and may release the view, which has to last
    // until the final phase.
    const ComPtr<View> self = this;
    const Drawing drawing(display, canvas);
    // The order is fixed, whatever the mask holds: later phases paint over earlier ones. Once the
    // tracker says stop, a phase is neither drawn nor announced.
    for (const DrawPhase phase : {DrawPhaseBackground, DrawPhaseLayers, DrawPhaseSelection, DrawPhaseGraphics})
    {
        if ((phases & phase) && KeepGoing(tracker))
        {
            DrawContents(phase, display, canvas, tracker);
            Fire(&IActiveViewEvents::OnPhaseDrawn, static_cast<IDisplay*>(&display), phase);
        }
    }
}

void View::DrawFitted(const Canvas& canvas, long phases, const Bounds& extent, const RECT& frame, double resolution,
                      ITrackCancel* tracker)
{
    // Only extent, frame and resolution differ from the view's own state; system and units are
    // kept, so the extent must be in the view's coordinates.
    const auto& own = Transform().Current();
    Draw(*MakeDisplay({extent, frame, resolution, own.system, own.units}), canvas, phases, tracker);
}

STDMETHODIMP View::get_IsActive(VARIANT_BOOL* active) noexcept
{
    return AnswerWith(active, m_display->BackingScreen() != nullptr);
}

STDMETHODIMP View::get_ScreenDisplay(IScreenDisplay** display) noexcept
{
    return AnswerWith(display, m_display);
}

STDMETHODIMP View::get_Extent(IEnvelope** extent) noexcept
{
    return Transform().get_VisibleBounds(extent);
}

STDMETHODIMP View::put_Extent(IEnvelope* extent) noexcept
{
    return Guard([&] {
        const ComPtr<View> self = this;
        // The extent is checked and projected before anything moves, so one that has no place in
        // the view's system changes nothing.
        MoveTo(RequiredBounds(extent));
        return RefreshView(this);
    });
}

STDMETHODIMP View::get_FullExtent(IEnvelope** extent) noexcept
{
    return Answer(extent, [&] {
        auto envelope = Create<IEnvelope>(CLSID_Envelope);
        // The envelope carries the view's system even when there are no bounds to put into it.
        Check(envelope->putref_SpatialReference(Transform().Current().system));
        if (const auto bounds = FullBounds())
            Check(envelope->put_Bounds(*bounds));
        return envelope;
    });
}

STDMETHODIMP View::Refresh(long phases, IUnknown* data, IEnvelope* area, double) noexcept
{
    return Guard([&] {
        Invalidate(phases);
        Fire(&IActiveViewEvents::OnViewRefreshedEvent, static_cast<IActiveView*>(this), phases,
             data ? Variant(data) : Variant(), area);
    });
}

STDMETHODIMP View::AnnounceContentsChange() noexcept
{
    return Guard([&] { Fire(&IActiveViewEvents::OnViewContentsEvent); });
}

STDMETHODIMP View::DrawInto(HDC dc, long resolution, const RECT* frame, IEnvelope* bounds,
                            ITrackCancel* tracker) noexcept
{
    return Guard([&] {
        ThrowUnless(dc && frame, E_POINTER);
        ThrowUnless(resolution > 0 && !IsRectEmpty(frame), E_INVALIDARG);
        const Bounds extent = bounds ? RequiredBounds(bounds) : Transform().Port().Visible();
        // The selection is left out unless the view's own transform reports that it matches the
        // screen; clearing its bit makes `Draw` skip that phase.
        const bool withSelection = Get(&Transform(), &ITransformOutput::get_MatchesScreen);
        DrawFitted(Canvas(dc), withSelection ? DrawPhaseAll : DrawPhaseAll & ~DrawPhaseSelection, extent, *frame,
                   resolution, tracker);
    });
}

} // namespace zuvo::platform
