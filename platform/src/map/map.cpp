/*
 * Implements a map as a view that holds a stack of layers, a stack of overlays, a list of tables
 * and a list of graphic elements, and registers the class under its class identifier. Adding a
 * layer or changing the spatial reference updates the lists or the transform first, then fits the
 * map to its full extent if no extent was chosen, then fires an event and refreshes. Drawing
 * arrives from the base class one phase at a time and walks copies of the same lists. The flag for
 * a chosen extent ties navigation, reprojection and the automatic fit together.
 */
#include "core/arrays.h"
#include "core/class_table.h"
#include "data/table_relations.h"
#include "display/layer_drawing.h"
#include "map/dynamic_map.h"
#include "map/layer_tree.h"
#include "map/view.h"
#include "places/map_places.h"
#include "platform/symbols.h"

#include <limits>

namespace zuvo::platform
{
namespace
{

constexpr COLORREF PaperColor = RGB(255, 255, 255);
constexpr double FirstViewMargin = 1.04;

// How many times smaller than the window the user can make the whole map.
constexpr double FarthestZoom = 64;

// Goes through `SameObject` instead of comparing pointers, because one COM object may hand out
// different pointers for its interfaces.
Layers::const_iterator Find(const Layers& layers, ILayer* layer)
{
    return std::ranges::find_if(layers, [&](const ComPtr<ILayer>& held) { return SameObject(held, layer); });
}

// The first of the list lies on top.
void PutOnTop(Layers& layers, ILayer* layer)
{
    // Null and duplicates are refused before the list is touched, so a failed call leaves it as it
    // was.
    ThrowUnless(layer, E_POINTER);
    ThrowUnless(Find(layers, layer) == layers.end(), E_INVALIDARG);
    layers.insert(layers.begin(), layer);
}

// Hands back a reference so that the layer outlives its place in the list: `RemoveLayer` still has
// to clear its owner and name it in an event. The copy is made before `erase`, which invalidates
// the iterator.
ComPtr<ILayer> TakeOut(Layers& layers, ILayer* layer)
{
    const auto found = Find(layers, layer);
    ThrowUnless(found != layers.end(), E_INVALIDARG);
    ComPtr<ILayer> taken = *found;
    layers.erase(found);
    return taken;
}

class Map final : public ComObject<View, IMap, DynamicMap, ILayerOwner, ILayerVisibilityQuery, IMapScaleInfo, MapPlaces,
                                   MapRelationships>
{
public:
    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP put_Name(const wchar_t* name) noexcept override { return Store(m_name, TextOf(name)); }

    STDMETHODIMP get_SpatialReference(ISpatialReference** system) noexcept override
    {
        return Transform().get_SpatialReference(system);
    }

    STDMETHODIMP putref_SpatialReference(ISpatialReference* system) noexcept override
    {
        return Announcing([&] {
            auto state = Transform().Current();
            // The extent is projected while `state.system` is still the old one. If it has no
            // place in the new system, the choice is dropped and the map goes back to following
            // its full extent.
            const auto samePlace = BoundsOf(ProjectedCopy(MakeEnvelope(state.extent, state.system), system));
            m_extentChosen = m_extentChosen && samePlace;
            if (m_extentChosen)
                state.extent = *samePlace;
            state.system = system;
            // Both units are set from the new system, so a distance unit that was set earlier
            // through `put_DistanceUnits` is replaced.
            state.units = m_distanceUnits = Get(system, &ISpatialReference::get_Units);
            ChangeTransform(std::move(state));
            // Must come after the transform has changed, because the full bounds are computed in
            // the coordinate system of the current transform.
            FollowFullExtent();
            Fire(&IActiveViewEvents::OnViewUnitsEvent);
            Check(RefreshView(this));
        });
    }

    STDMETHODIMP get_MapUnits(zuvoUnits* units) noexcept override { return Transform().get_Units(units); }

    STDMETHODIMP put_MapUnits(zuvoUnits units) noexcept override
    {
        return Announcing([&] {
            auto state = Transform().Current();
            // `exchange` stores the new unit and yields the old one, so setting the same unit
            // again ends here without an event.
            if (std::exchange(state.units, units) == units)
                return;
            ChangeTransform(std::move(state));
            Fire(&IActiveViewEvents::OnViewUnitsEvent);
        });
    }

    STDMETHODIMP get_DistanceUnits(zuvoUnits* units) noexcept override { return AnswerWith(units, m_distanceUnits); }

    STDMETHODIMP put_DistanceUnits(zuvoUnits units) noexcept override
    {
        return Guard([&] {
            if (std::exchange(m_distanceUnits, units) != units)
                Fire(&IActiveViewEvents::OnViewUnitsEvent);
        });
    }

    STDMETHODIMP get_LayerCount(long* count) noexcept override { return AnswerWith(count, std::ssize(m_layers)); }

    STDMETHODIMP get_Layer(long index, ILayer** layer) noexcept override
    {
        return Answer(layer, [&] { return At(m_layers, index); });
    }

    STDMETHODIMP get_Layers(IUidValue* filter, VARIANT_BOOL recursive, IEnumLayer** layers) noexcept override
    {
        return Answer(layers, [&] {
            // Without a filter the wanted interface is `IUnknown`, which COM objects have to
            // answer, so no layer is dropped.
            const IID wanted = filter ? Require(As<IUidGuid>(filter), &IUidGuid::GetGuid) : IID_IUnknown;
            Layers found = recursive ? Flattened(m_layers) : m_layers;
            std::erase_if(found, [&](const ComPtr<ILayer>& layer) {
                // The temporary pointer releases the reference that a successful query adds.
                return FAILED(layer->QueryInterface(wanted, ComPtr<IUnknown>().PutVoid()));
            });
            return EnumerationOf(std::move(found));
        });
    }

    STDMETHODIMP AddLayer(ILayer* layer) noexcept override
    {
        return Announcing([&] {
            PutOnTop(m_layers, layer);
            // The layer is already listed and owned when the event fires, so a sink that asks the
            // map about it finds it in place.
            layer->put_Owner(this);
            FollowFullExtent();
            Fire(&IActiveViewEvents::OnLayerAdded, Variant(layer));
            Check(RefreshView(this));
        });
    }

    STDMETHODIMP RemoveLayer(ILayer* layer) noexcept override
    {
        // Unlike `AddLayer`, this leaves the extent alone. The next call that follows the full
        // extent fits it again if none has been chosen by then.
        return Announcing([&] {
            const auto removed = TakeOut(m_layers, layer);
            removed->put_Owner(nullptr);
            Fire(&IActiveViewEvents::OnLayerRemoved, Variant(removed.Get()));
            Check(RefreshView(this));
        });
    }

    STDMETHODIMP get_TableCount(long* count) noexcept override { return AnswerWith(count, std::ssize(m_tables)); }

    STDMETHODIMP get_Table(long index, ITable** table) noexcept override
    {
        return Answer(table, [&] { return At(m_tables, index); });
    }

    STDMETHODIMP AddTable(ITable* table) noexcept override
    {
        return Guard([&] {
            ThrowUnless(table, E_POINTER);
            m_tables.emplace_back(table);
            Fire(&IMapEvents::OnTableAdded, table);
        });
    }

    // Overlays get no owner and fire no event. They are missing from `get_Layers` and from the
    // full extent, and within a drawing phase they lie above the layers.
    STDMETHODIMP AddOverlay(ILayer* layer) noexcept override
    {
        Invalidate(DrawPhaseAll);
        return Guard([&] { PutOnTop(m_overlays, layer); });
    }

    STDMETHODIMP RemoveOverlay(ILayer* layer) noexcept override
    {
        Invalidate(DrawPhaseAll);
        return Guard([&] { TakeOut(m_overlays, layer); });
    }

    STDMETHODIMP get_Overlays(IEnumLayer** layers) noexcept override
    {
        return Answer(layers, [&] { return EnumerationOf(m_overlays); });
    }

    STDMETHODIMP AddGraphic(IGraphicElement* element) noexcept override
    {
        return Announcing([&] {
            ThrowUnless(element, E_POINTER);
            m_graphics.emplace_back(element);
            Fire(&IActiveViewEvents::OnGraphicAdded, element);
            Check(RefreshView(this, DrawPhaseGraphics));
        });
    }

    STDMETHODIMP get_Graphics(IArray** elements) noexcept override
    {
        return Answer(elements, [&] { return MakeArray(m_graphics); });
    }

    STDMETHODIMP OnLayerChanged(ILayer*) noexcept override { return AnnounceContentsChange(); }

    STDMETHODIMP IsLayerVisible(ILayer* layer, VARIANT_BOOL* visible) noexcept override
    {
        // Answers for the scale of the map's own display. A drawing through another display, such
        // as a print, tests the layers against that display's scale and may show others.
        return Answer(visible, [&] { return IsShownAmong(m_layers, layer, Transform().Scale()); });
    }

    STDMETHODIMP get_CurrentScale(double* scale) noexcept override { return Transform().get_Scale(scale); }

    STDMETHODIMP get_FocusMap(IMap** map) noexcept override { return AnswerWith(map, static_cast<IMap*>(this)); }

    STDMETHODIMP putref_FocusMap(IMap* map) noexcept override
    {
        // A map is its own focus map, so the call accepts nothing but the map itself.
        return SameObject(map, Unknown()) ? S_OK : E_INVALIDARG;
    }

    STDMETHODIMP get_MapAt(IPoint*, IMap** map) noexcept override { return get_FocusMap(map); }

private:
    // Layers may outlive the map, so each is told that it has lost its owner. Overlays were never
    // given one.
    void FinalRelease() noexcept override
    {
        for (const auto& layer : m_layers)
            layer->put_Owner(nullptr);
    }

    // For a change that goes on after its first event, in which a sink may release the map.
    template <class Change> HRESULT Announcing(Change change) noexcept
    {
        const ComPtr<IMap> self = this;
        return Guard(change);
    }

    // `put_Extent` ends up here through the virtual call and thereby stops the map from following
    // its full extent.
    void MoveTo(const Bounds& extent) override
    {
        m_extentChosen = true;
        View::MoveTo(extent);
    }

    // A map shows all that it has until someone chooses an extent.
    void FollowFullExtent()
    {
        // Calls the base version on purpose, since the override would mark the extent as chosen. A
        // full width of 100 is shown as 104. Layers that amount to a single point have no size,
        // and `WithSize` keeps the present scale for them.
        if (const auto full = m_extentChosen ? std::nullopt : FullBounds())
            View::MoveTo(WithSize(Scaled(*full, FirstViewMargin)));
    }

    std::optional<Bounds> FullBounds() const override
    {
        std::vector<ComPtr<IGeometry>> extents;
        for (const auto& layer : Flattened(m_layers))
        {
            // Containers add no extent of their own; the flattened layers that are not containers
            // decide the bounds.
            if (!Is<ILayerContainer>(layer))
                extents.emplace_back(Get(layer, &ILayer::get_Extent));
        }
        return BoundsOfAll(extents);
    }

    std::pair<double, double> ZoomRange() const override
    {
        const auto full = FullBounds();
        // An empty map or a single point gives no size to measure against, so zooming out is left
        // without a limit.
        if (!full || full->Width() + full->Height() == 0)
            return {0, std::numeric_limits<double>::max()};
        // If the whole map fits the frame at 10 units per pixel, the user can zoom out to 640. The
        // lower end of 0 sets no limit on zooming in.
        return {0, Viewport::Fitting(*full, Transform().Current().frame).unitsPerPixel * FarthestZoom};
    }

    // The lists are copied, for a layer may run code that changes them. One that fails does not stop the others.
    void DrawContents(DrawPhase phase, ScreenDisplay& display, const Canvas& canvas, ITrackCancel* tracker) override
    {
        if (phase == DrawPhaseBackground)
            FillSolid(canvas.dc, display.Transform().Current().frame, PaperColor);

        // Overlays come second and so cover the layers. Each list is walked backwards because its
        // first entry lies on top: layers A, B are drawn as B, then A.
        for (const Layers& layers : {m_layers, m_overlays})
        {
            for (const auto& layer : Layers(layers.rbegin(), layers.rend()))
            {
                // The layer's kind is a mask of the phases in which it takes part. The tracker is
                // asked last, so layers that would not be drawn anyway do not consult it.
                if ((Get(layer, &ILayer::get_Kind) & phase) && IsShown(layer, display.Transform().Scale()) &&
                    KeepGoing(tracker))
                    DrawLayer(layer, phase, &display, tracker);
            }
        }

        if (phase == DrawPhaseGraphics)
        {
            // Elements are drawn in the order in which they were added, later ones above earlier
            // ones. The copy keeps the loop valid if an element's code changes the list.
            for (const auto& element : std::vector(m_graphics))
                element->Draw(&display, tracker);
            DrawPlaces(&display, tracker);
        }
    }

    std::wstring m_name = L"Map";
    zuvoUnits m_distanceUnits = zuvoUnits::Unknown;
    // False while the map follows its full extent. `MoveTo` sets it, and a spatial reference in
    // which the extent has no place clears it.
    bool m_extentChosen = false;
    Layers m_layers;
    Layers m_overlays;
    std::vector<ComPtr<ITable>> m_tables;
    std::vector<ComPtr<IGraphicElement>> m_graphics;
};

const PlatformClass mapClass(CLSID_Map, CreateInstanceOf<Map>);

} // namespace
} // namespace zuvo::platform
