// Maps, page layouts and their views.
#pragma once

#include "platform/collections.h"
#include "platform/layers.h"

struct IGraphicElement;

inline constexpr CLSID CLSID_Map = zuvo::ParseGuid("68AE6B6E-627C-438B-B436-4D58F2BB9A17");

// What maps, globes and scenes have in common. Layer 0 is drawn last, on top.
ZUVO_INTERFACE(IBasicMap, "156CD51B-45BE-4430-B6A2-E777EC521883");
struct IBasicMap : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD put_Name(const wchar_t* name) noexcept = 0;

    // May be null. Setting it also sets the units, and keeps the same place in view.
    ZUVO_METHOD get_SpatialReference(ISpatialReference** system) noexcept = 0;
    ZUVO_METHOD putref_SpatialReference(ISpatialReference* system) noexcept = 0;

    ZUVO_METHOD get_LayerCount(long* count) noexcept = 0;
    ZUVO_METHOD get_Layer(long index, ILayer** layer) noexcept = 0;

    // The layers that answer the filter's interface, or all for null; when recursive, each group before its layers.
    ZUVO_METHOD get_Layers(IUidValue* filter, VARIANT_BOOL recursive, IEnumLayer** layers) noexcept = 0;

    // On top of the others.
    ZUVO_METHOD AddLayer(ILayer* layer) noexcept = 0;
    ZUVO_METHOD RemoveLayer(ILayer* layer) noexcept = 0;

    // Tables that belong to no layer.
    ZUVO_METHOD get_TableCount(long* count) noexcept = 0;
    ZUVO_METHOD get_Table(long index, ITable** table) noexcept = 0;
    ZUVO_METHOD AddTable(ITable* table) noexcept = 0;
};

// A flat map. It also answers `IActiveView`, `ILayerVisibilityQuery` and `IMapScaleInfo`, and is a source of
// `IActiveViewEvents` and `IMapEvents`.
ZUVO_DERIVED_INTERFACE(IMap, IBasicMap, "46868D1E-3069-48F4-8330-1AC973D57103");
struct IMap : IBasicMap
{
    // Of the coordinates, and the ones in which the user wants to read distances.
    ZUVO_METHOD get_MapUnits(zuvoUnits* units) noexcept = 0;
    ZUVO_METHOD put_MapUnits(zuvoUnits units) noexcept = 0;
    ZUVO_METHOD get_DistanceUnits(zuvoUnits* units) noexcept = 0;
    ZUVO_METHOD put_DistanceUnits(zuvoUnits units) noexcept = 0;

    // A tool's own layer: drawn above the others, but not counted, listed or announced.
    ZUVO_METHOD AddOverlay(ILayer* layer) noexcept = 0;
    ZUVO_METHOD RemoveOverlay(ILayer* layer) noexcept = 0;
    ZUVO_METHOD get_Overlays(IEnumLayer** layers) noexcept = 0;

    // Drawn in `DrawPhaseGraphics`.
    ZUVO_METHOD AddGraphic(IGraphicElement* element) noexcept = 0;
    ZUVO_METHOD get_Graphics(IArray** elements) noexcept = 0;
};

ZUVO_INTERFACE(ILayerVisibilityQuery, "C56734CE-8C5E-4C95-AAA4-F982C63E7F0C");
struct ILayerVisibilityQuery : IUnknown
{
    // True when the layer and every group around it is switched on and within its scale range.
    ZUVO_METHOD IsLayerVisible(ILayer* layer, VARIANT_BOOL* visible) noexcept = 0;
};

ZUVO_INTERFACE(IMapScaleInfo, "501134CB-1F0A-4F34-AEE3-CD687C5352C5");
struct IMapScaleInfo : IUnknown
{
    ZUVO_METHOD get_CurrentScale(double* scale) noexcept = 0;
};

// A map, page layout, globe or scene as something shown.
ZUVO_INTERFACE(IActiveView, "5D579A94-4549-435C-9E8F-1F72D4164927");
struct IActiveView : IUnknown
{
    // Whether a window shows the view.
    ZUVO_METHOD get_IsActive(VARIANT_BOOL* active) noexcept = 0;
    ZUVO_METHOD get_ScreenDisplay(IScreenDisplay** display) noexcept = 0;

    // A map is its own focus map. A map that the view does not hold gives E_INVALIDARG.
    ZUVO_METHOD get_FocusMap(IMap** map) noexcept = 0;
    ZUVO_METHOD putref_FocusMap(IMap* map) noexcept = 0;

    // The map under a point in the view's own coordinates, or null.
    ZUVO_METHOD get_MapAt(IPoint* point, IMap** map) noexcept = 0;

    // Setting the extent, in any system, fits it into the device frame and refreshes the view.
    ZUVO_METHOD get_Extent(IEnvelope** extent) noexcept = 0;
    ZUVO_METHOD put_Extent(IEnvelope* extent) noexcept = 0;
    ZUVO_METHOD get_FullExtent(IEnvelope** extent) noexcept = 0;

    // Has the `DrawPhase` bits drawn again at the next paint, and fires `OnViewRefreshedEvent` at once. `data` and
    // `area` may be null; the margin is how far symbols reach beyond the area, in points.
    ZUVO_METHOD Refresh(long phases, IUnknown* data, IEnvelope* area, double margin) noexcept = 0;

    // Fires `OnViewContentsEvent`.
    ZUVO_METHOD AnnounceContentsChange() noexcept = 0;

    // Draws the view somewhere else than in its window. Null bounds mean the current extent; the tracker may be null.
    ZUVO_METHOD DrawInto(HDC dc, long resolution, const RECT* frame, IEnvelope* bounds,
                         ITrackCancel* tracker) noexcept = 0;
};

// A page with map frames; its coordinates are inches. It also answers `IActiveView`, is a source of
// `IActiveViewEvents`, and is no map.
ZUVO_INTERFACE(IPageLayout, "08A9AE47-BE7F-4F33-A076-2543D1570459");
struct IPageLayout : IUnknown
{
};

namespace zuvo
{

// The top-level layers; none for null.
std::vector<ComPtr<ILayer>> LayersOf(IBasicMap* map);

// The transformation of a view's screen display; null when any step gives nothing.
ComPtr<IDisplayTransform> TransformOf(IUnknown* view);

inline HRESULT RefreshView(IActiveView* view, long phases = DrawPhaseAll) noexcept
{
    return view ? view->Refresh(phases, nullptr, nullptr, 0) : S_FALSE;
}

} // namespace zuvo
