/*
 * Gives a map a dynamic mode, in which a timer on its window fires frame events at listeners and
 * one layer at a time can be clipped to an area. The map owns the display object only while the
 * mode is on, and the display points back without owning. ClipLayer changes the clip and tells the
 * listeners; the picture follows when Redraw is called. Frames stop when nobody listens and start
 * again with the next Advise.
 */
#include "map/dynamic_map.h"

#include "framework/window.h"
#include "map/view.h"

namespace zuvo::platform
{
namespace
{

constexpr UINT_PTR FrameTimerId = 0x5A10; // tools put their own timers on the window, with low numbers
constexpr UINT FrameMilliseconds = 20;

UniqueRegion RegionOf(IPolygon* area)
{
    std::vector<POINT> corners;
    std::vector<int> counts;
    for (long part = 0, parts = Require(area, &IGeometry::get_PartCount); part < parts; ++part)
    {
        const VertexRun ring = Require(area, &IGeometry::get_Part, part);
        counts.push_back(ring.count);
        // The vertices are taken as pixel positions, without any map transformation.
        for (const Vertex& vertex : ring)
            corners.push_back(Rounded({vertex.x, vertex.y}));
    }
    // ALTERNATE makes a ring inside another ring a hole. An area without parts becomes an empty
    // region.
    UniqueRegion region(counts.empty() ? CreateRectRgn(0, 0, 0, 0)
                                       : CreatePolyPolygonRgn(corners.data(), counts.data(),
                                                              static_cast<int>(counts.size()), ALTERNATE));
    ThrowUnless(region, E_OUTOFMEMORY);
    return region;
}

bool SameClip(const LayerClip* a, const LayerClip* b) noexcept
{
    // Two missing clips are the same; a missing one and a present one differ.
    return a && b ? SameObject(a->layer, b->layer) && EqualRgn(a->region, b->region) : a == b;
}

} // namespace

class DynamicDisplay final : public ComObject<IDynamicDisplay, ILayerClip>
{
public:
    explicit DynamicDisplay(DynamicMap& map) noexcept : m_map(&map) {}

    // A tool may hold the display after its map has gone.
    void LeaveMap() noexcept
    {
        // From here on MapView throws, so calls on a display still held by a tool fail instead of
        // reaching the former map.
        m_map = nullptr;
        m_frames.Stop();
    }

    void StartFrames()
    {
        m_frames.Start(Get(&MapView()->Display(), &IScreenDisplay::get_hWnd), FrameTimerId, FrameMilliseconds,
                       [this] { RunFrame(); });
    }

    // Without a layer or an area the present clip is removed.
    STDMETHODIMP ClipLayer(ILayer* layer, IPolygon* area, VARIANT_BOOL inside) noexcept override
    {
        return Guard([&] {
            const auto view = MapView();
            const auto clip = layer && area ? std::make_shared<LayerClip>(LayerClip{layer, RegionOf(area)}) : nullptr;
            if (clip && !inside)
            {
                // To hide the inside, the region becomes the view's frame minus the area.
                const UniqueRegion frame(CreateRectRgnIndirect(&view->Transform().Current().frame));
                CombineRgn(clip->region, frame, clip->region, RGN_DIFF);
            }

            const auto before = view->Display().BackingClip();
            // An unchanged clip causes neither events nor a later redraw.
            if (SameClip(clip.get(), before.get()))
                return;
            view->Display().SetClip(clip);
            m_changed = true;
            // The new state is complete before the events go out, so a listener that calls back
            // meets it. The former area is kept for the unclip event, which comes first.
            const auto formerArea = std::exchange(m_area, area);
            if (before)
                Fire(&IDynamicMapEvents::OnLayerUnclipped, before->layer, formerArea);
            if (clip)
                Fire(&IDynamicMapEvents::OnLayerClipped, layer, area);
        });
    }

    STDMETHODIMP Redraw() noexcept override
    {
        return Guard([&] {
            const auto screen = MapView()->Display().BackingScreen();
            // The mark is cleared only if there is a screen; otherwise the change waits for a
            // later call.
            if (screen && std::exchange(m_changed, false))
            {
                screen->Invalidate(DrawPhaseAll);
                // Paints at once instead of waiting for the next paint message.
                UpdateWindow(screen->Handle());
            }
        });
    }

private:
    ComPtr<View> MapView() const
    {
        ThrowUnless(m_map, E_UNEXPECTED);
        return View::From(static_cast<IDynamicMap*>(m_map));
    }

    template <class Event, class... Arguments> void Fire(Event event, const Arguments&... arguments)
    {
        if (m_map)
            m_map->Listeners().Fire(event, static_cast<IDynamicDisplay*>(this), arguments...);
    }

    void RunFrame()
    {
        // A listener may switch the dynamic mode off or let go of the map during an event. These
        // references keep both objects alive to the end of the frame, and Fire does nothing once
        // the map is left.
        const ComPtr<IDynamicDisplay> self = this;
        const auto map = MapView();
        if (m_map->Listeners().IsEmpty())
            return m_frames.Stop();
        Fire(&IDynamicMapEvents::OnFrameStarted, ++m_frame);
        Fire(&IDynamicMapEvents::OnFrameFinished, m_frame);
    }

    // Not counted: the map holds this display, and a counted pointer back would keep both alive
    // for good.
    DynamicMap* m_map;
    ComPtr<IPolygon> m_area;
    bool m_changed = false;
    long m_frame = 0;
    Timer m_frames;
};

// Defined here because the header only declares DynamicDisplay, and the member pointer needs the
// whole type.
DynamicMap::DynamicMap() noexcept = default;

DynamicMap::~DynamicMap()
{
    DropDisplay();
}

void DynamicMap::DropDisplay() noexcept
{
    if (const auto display = std::move(m_dynamicDisplay))
        display->LeaveMap();
}

STDMETHODIMP DynamicMap::get_IsDynamic(VARIANT_BOOL* dynamic) noexcept
{
    return AnswerWith(dynamic, m_dynamicDisplay != nullptr);
}

STDMETHODIMP DynamicMap::put_IsDynamic(VARIANT_BOOL dynamic) noexcept
{
    return Guard([&] {
        // Holds the display through the calls below, even if a listener switches the mode
        // meanwhile.
        const auto display = m_dynamicDisplay;
        if (dynamic && !display)
        {
            m_dynamicDisplay = Make<DynamicDisplay>(*this);
            m_dynamicDisplay->StartFrames();
        }
        else if (!dynamic && display)
        {
            // The clip must go, and be redrawn, before DropDisplay, since both calls need the map.
            display->ClipLayer(nullptr, nullptr, VARIANT_TRUE);
            display->Redraw();
            DropDisplay();
        }
    });
}

STDMETHODIMP DynamicMap::get_DynamicDisplay(IDynamicDisplay** display) noexcept
{
    return AnswerWith(display, m_dynamicDisplay);
}

STDMETHODIMP DynamicMap::Advise(IUnknown* listener, DWORD* cookie) noexcept
{
    return Guard([&] {
        // RunFrame stops the timer when there are no listeners, so each new one starts it again.
        // Should Advise fail, the next frame stops it once more.
        if (m_dynamicDisplay)
            m_dynamicDisplay->StartFrames();
        return ConnectionPoint::Advise(listener, cookie);
    });
}

} // namespace zuvo::platform
