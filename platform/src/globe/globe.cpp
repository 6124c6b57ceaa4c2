/*
 * Presents the world to commands as a map and a view, in the form of a globe or a scene. Calls
 * about layers, tables and names go on to the world's own map, and those about events and
 * refreshing to the flat view of that map, so changes made here reach the same objects. What
 * depends on the sight of the globe, such as the extent and the drawing, comes from the world and
 * its camera. The two final classes add just their coordinate system and the calls of their own
 * interfaces.
 */
#include "globe/globe.h"

namespace zuvo::platform
{
namespace
{

// Its layers and their events are those of the world's map; only the view is another.
template <class... Kind>
class WorldView : public ComObject<Kind..., IBasicMap, IActiveView, IEventSource, ILayerVisibilityQuery>
{
public:
    WorldView(World* world, ISpatialReference* system)
        : m_world(world), m_system(system), m_map(world->Map()), m_flatView(View::From(m_map))
    {
    }

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return m_map->get_Name(name); }
    STDMETHODIMP put_Name(const wchar_t* name) noexcept override { return m_map->put_Name(name); }
    STDMETHODIMP get_SpatialReference(ISpatialReference** system) noexcept override
    {
        return AnswerWith(system, m_system);
    }
    STDMETHODIMP putref_SpatialReference(ISpatialReference* system) noexcept override
    {
        // Systems are compared by code, not by object. The system can't be changed, but setting an
        // equal one succeeds, so callers may write back what they have read.
        const bool same = Get(system, &ISpatialReference::get_Code) == Get(m_system, &ISpatialReference::get_Code);
        return same ? S_OK : E_INVALIDARG;
    }
    STDMETHODIMP get_LayerCount(long* count) noexcept override { return m_map->get_LayerCount(count); }
    STDMETHODIMP get_Layer(long index, ILayer** layer) noexcept override { return m_map->get_Layer(index, layer); }
    STDMETHODIMP get_Layers(IUidValue* filter, VARIANT_BOOL recursive, IEnumLayer** layers) noexcept override
    {
        return m_map->get_Layers(filter, recursive, layers);
    }
    STDMETHODIMP AddLayer(ILayer* layer) noexcept override { return m_map->AddLayer(layer); }
    STDMETHODIMP RemoveLayer(ILayer* layer) noexcept override { return m_map->RemoveLayer(layer); }
    STDMETHODIMP get_TableCount(long* count) noexcept override { return m_map->get_TableCount(count); }
    STDMETHODIMP get_Table(long index, ITable** table) noexcept override { return m_map->get_Table(index, table); }
    STDMETHODIMP AddTable(ITable* table) noexcept override { return m_map->AddTable(table); }

    STDMETHODIMP IsLayerVisible(ILayer* layer, VARIANT_BOOL* visible) noexcept override
    {
        return Answer(visible, [&] {
            // Asks for the layers the world shows, not the layer's own switch, and compares by
            // identity because a caller may hold another interface of the same layer.
            return std::ranges::any_of(m_world->ShownLayers(), [&](ILayer* shown) { return SameObject(shown, layer); });
        });
    }

    // Sinks are kept by the flat view, so they outlast this object and can be removed through
    // another one made for the same world.
    STDMETHODIMP AddSink(REFIID events, IUnknown* sink) noexcept override { return m_flatView->AddSink(events, sink); }
    STDMETHODIMP RemoveSink(REFIID events, IUnknown* sink) noexcept override
    {
        return m_flatView->RemoveSink(events, sink);
    }

    STDMETHODIMP get_IsActive(VARIANT_BOOL* active) noexcept override
    {
        // Active for as long as the world has a window.
        return AnswerWith(active, m_world->Handle() != nullptr);
    }

    // Nothing here is flat.
    STDMETHODIMP get_ScreenDisplay(IScreenDisplay** display) noexcept override { return AnswerWith(display, nullptr); }
    // Null with success, so callers must test the map they get; get_MapAt answers the same way.
    STDMETHODIMP get_FocusMap(IMap** map) noexcept override { return AnswerWith(map, nullptr); }
    STDMETHODIMP putref_FocusMap(IMap*) noexcept override { return E_INVALIDARG; }
    STDMETHODIMP get_MapAt(IPoint*, IMap** map) noexcept override { return get_FocusMap(map); }

    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override
    {
        // In degrees, whatever system the view has. Near the antimeridian the longitudes may pass
        // 180.
        return Answer(extent,
                      [&] { return MakeEnvelope(m_world->CurrentCamera().VisibleGround(), MakeSystem(Epsg::Wgs84)); });
    }

    STDMETHODIMP put_Extent(IEnvelope* extent) noexcept override
    {
        return Guard([&] {
            // The corners of an extent that goes far around the globe say nothing about its middle.
            constexpr double WidestFitted = 120;
            // Empty bounds give no place to look at and are refused before the camera moves.
            const auto bounds = BoundsOf(ProjectedCopy(extent, MakeSystem(Epsg::Wgs84)));
            ThrowUnless(bounds, E_INVALIDARG);
            Camera::Placement placement = m_world->Showing({extent});
            // Bounds from -170 to 170 are 340 wide: their corners lie close together on the far
            // side, and the camera would turn there. It looks at the middle, 0, from the default
            // distance instead, and keeps the size of the window. A width of exactly 120 is still
            // fitted.
            if (bounds->Width() > WidestFitted)
                placement = {bounds->Center().x, bounds->Center().y, Camera::Placement().distance, 0,
                             placement.viewport};
            // The camera moves before the refresh, so that whoever hears of the refresh finds the
            // new view.
            m_world->MoveCamera(placement);
            return RefreshView(this);
        });
    }

    // That of the flat map, unlike get_Extent, which follows the camera.
    STDMETHODIMP get_FullExtent(IEnvelope** extent) noexcept override { return m_flatView->get_FullExtent(extent); }
    STDMETHODIMP Refresh(long phases, IUnknown* data, IEnvelope* area, double margin) noexcept override
    {
        return m_flatView->Refresh(phases, data, area, margin);
    }
    STDMETHODIMP AnnounceContentsChange() noexcept override { return m_flatView->AnnounceContentsChange(); }

    // Always as the camera sees it.
    STDMETHODIMP DrawInto(HDC dc, long, const RECT* frame, IEnvelope*, ITrackCancel*) noexcept override
    {
        // The resolution, extent and tracker are ignored. The world's picture is stretched to the
        // frame, so a frame of other proportions distorts it.
        return Guard([&] {
            ThrowUnless(dc && frame, E_POINTER);
            const auto picture = ComPtr(m_world)->Picture(false);
            ThrowUnless(StretchBlt(dc, frame->left, frame->top, Width(*frame), Height(*frame), *picture, 0, 0,
                                   picture->Size().cx, picture->Size().cy, SRCCOPY));
        });
    }

private:
    // Holds the world, so a command may keep this object for as long as it likes.
    const ComPtr<World> m_world;
    const ComPtr<ISpatialReference> m_system;
    // Must stay ahead of m_flatView: members are built in this order, and the view is made from
    // the map.
    const ComPtr<IMap> m_map;
    const ComPtr<View> m_flatView;
};

class Globe final : public WorldView<IGlobe, IGlobeUnits>
{
public:
    // Positions on the globe are in degrees, while get_LinearUnit speaks of lengths.
    explicit Globe(World* world) : WorldView(world, MakeSystem(Epsg::Wgs84)) {}

    STDMETHODIMP get_LinearUnit(zuvoUnits* unit) noexcept override { return AnswerWith(unit, zuvoUnits::Meters); }
};

// Unlike the globe, takes its system from the caller, along with the graph to which it belongs.
class Scene final : public WorldView<IPlainScene>
{
public:
    Scene(World* world, ISpatialReference* system, ISceneGraph* graph) : WorldView(world, system), m_graph(graph) {}

    STDMETHODIMP get_Graph(ISceneGraph** graph) noexcept override { return AnswerWith(graph, m_graph); }

private:
    const ComPtr<ISceneGraph> m_graph;
};

} // namespace

ComPtr<IGlobe> MakeGlobe(World* world)
{
    return Make<Globe>(world);
}

ComPtr<IPlainScene> MakeScene(World* world, ISpatialReference* system, ISceneGraph* graph)
{
    return Make<Scene>(world, system, graph);
}

} // namespace zuvo::platform
