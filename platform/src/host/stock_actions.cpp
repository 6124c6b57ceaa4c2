/*
 * Performs the actions that a host offers to its commands, driven by a table that gives each
 * action code a test for one item and a function for the whole request. CanDoStockAction asks
 * whether some item passes the test; DoStockAction drops the items that fail and hands over the
 * rest. The performing functions therefore rely on what the test has established and do not check
 * it again, so a test and its function must change together. Items may be geometries, features or
 * results that stand for them, which FeatureIn and ShapeOf resolve.
 */
#include "host/stock_actions.h"

#include "core/arrays.h"
#include "framework/text.h"
#include "map/layer_tree.h"
#include "places/annotation.h"
#include "places/map_places.h"
#include "places/my_places_dialog.h"
#include "platform/find.h"
#include "platform/host_settings.h"
#include "platform/identify.h"
#include "zuvoControls/identify.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

bool HasShape(const ActionRequest&, const ActionItem& item)
{
    // Asks for bounds and not just for a shape, so an item whose shape yields no bounds is refused
    // too.
    return BoundsOf(ShapeOf(item.object)).has_value();
}

ShapeList ShapesOf(const ActionRequest& request)
{
    ShapeList shapes;
    for (const ActionItem& item : request.items)
        shapes.push_back(ShapeOf(item.object));
    return shapes;
}

void Flash(const ActionRequest& request)
{
    // The duration is read at each flash, so a changed setting takes effect with the next one.
    request.presentation->Flash(ShapesOf(request), request.settings.Number(HostSetting::FlashMilliseconds));
}

void PanTo(const ActionRequest& request)
{
    request.presentation->PanTo(ShapesOf(request));
}

void ZoomTo(const ActionRequest& request)
{
    request.presentation->ZoomTo(ShapesOf(request));
}

// The layer that came with the feature, or else the map's first that shows its table.
ComPtr<IFeatureLayerInfo> LayerOf(const ActionRequest& request, const ActionItem& item)
{
    const auto table = Get(FeatureIn(item.object), &IRow::get_Table);
    // An item without a feature table has no layer here, even if one came with it.
    if (!table)
        return nullptr;
    if (item.layer)
        return As<IFeatureLayerInfo>(item.layer);
    // Group layers are flattened first. When several layers show the same table, the first in that
    // order wins.
    for (const auto& layer : Flattened(LayersOf(request.map)))
    {
        auto featureLayer = As<IFeatureLayerInfo>(layer);
        if (SameObject(Get(featureLayer, &IFeatureLayerInfo::get_FeatureTable), table))
            return featureLayer;
    }
    return nullptr;
}

long ObjectIdOf(const ActionItem& item)
{
    return Get(FeatureIn(item.object), &IRow::get_ObjectId);
}

bool IsSelectable(const ActionRequest& request, const ActionItem& item)
{
    const auto layer = LayerOf(request, item);
    // SetSelected uses the ILayerSelection pointer without a test, so the interface must be
    // demanded here as well as the flag.
    return Is<ILayerSelection>(layer) && Get(layer, &IFeatureLayerInfo::get_Selectable);
}

bool IsSelected(const ActionRequest& request, const ActionItem& item)
{
    // Does not ask whether the layer is selectable, so features can still be unselected after that
    // has been switched off.
    return Get(As<ILayerSelection>(LayerOf(request, item)), &ILayerSelection::get_IsSelected, ObjectIdOf(item));
}

// The template argument gives both directions the plain signature that the table needs. The
// selection is shown once, after all items are set.
template <bool selected> void SetSelected(const ActionRequest& request)
{
    for (const ActionItem& item : request.items)
        Check(As<ILayerSelection>(LayerOf(request, item))->put_IsSelected(ObjectIdOf(item), ToVariantBool(selected)));
    request.presentation->ShowSelection();
}

ComPtr<IIdentifyTool> IdentifyToolOf(const ActionRequest& request)
{
    // The first enabled identify tool among the request's commands serves, and disabled ones are
    // passed over.
    const auto found = std::ranges::find_if(request.commands, [](ICommand* command) {
        return Is<IIdentifyTool>(command) && Get(command, &ICommand::get_Enabled);
    });
    return found != request.commands.end() ? As<IIdentifyTool>(*found) : nullptr;
}

bool IsIdentifiable(const ActionRequest& request, const ActionItem& item)
{
    // Identify calls the tool without a null test, so an item passes only while an enabled tool
    // exists.
    return Is<IIdentifyTarget>(item.object) && IdentifyToolOf(request);
}

void Identify(const ActionRequest& request)
{
    std::vector<ComPtr<IUnknown>> results;
    for (const ActionItem& item : request.items)
        results.push_back(item.object);
    const auto tool = IdentifyToolOf(request);
    // Old results go first and the window comes last, so that it opens on the new ones.
    Check(tool->ClearResults());
    Check(tool->putref_Results(MakeArray(results)));
    Check(tool->ShowResultsWindow(VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE));
}

constexpr COLORREF GraphicColor = RGB(232, 112, 16);

template <Caption caption> void AddGraphics(const ActionRequest& request)
{
    const auto map = request.presentation->DrawnMap();
    const AnnotationLook look{GraphicColor, MarkerStyle::Circle, caption, caption != Caption::Callout};
    for (const ActionItem& item : request.items)
        Check(map->AddGraphic(MakeAnnotation(ShapeOf(item.object), item.label, look)));
}

// What sets one list of places apart from another. The instances are constants at namespace scope
// because AddPlaces takes them as reference template arguments, which need static storage.
struct PlaceKind
{
    PlaceList list;
    const wchar_t* title;
    COLORREF color;
    MarkerStyle marker;
};

constexpr PlaceKind Bookmark{PlaceList::Bookmarks, L"Bookmarks", GraphicColor, MarkerStyle::Circle};
constexpr PlaceKind MyPlace{PlaceList::MyPlaces, L"My Places", RGB(32, 104, 208), MarkerStyle::Diamond};
constexpr PlaceKind Stop{PlaceList::Stops, L"Stops", RGB(24, 144, 64), MarkerStyle::Circle};
constexpr PlaceKind Barrier{PlaceList::Barriers, L"Barriers", RGB(208, 32, 32), MarkerStyle::Square};
constexpr PlaceKind NetworkObject{PlaceList::NetworkObjects, L"Network objects", RGB(128, 56, 176),
                                  MarkerStyle::Square};

// Hands out a reference into the map's own list, so what the callers add or change is changed in
// the map. It outlives the interface pointer used here and relies on the map to keep the list.
std::vector<ComPtr<IGraphicElement>>& PlacesOf(const ActionRequest& request, PlaceList list)
{
    return As<IMapPlaces>(request.presentation->DrawnMap())->Places(list);
}

template <const PlaceKind& kind> void AddPlaces(const ActionRequest& request)
{
    const AnnotationLook look{kind.color, kind.marker, Caption::Beside, false};
    auto& places = PlacesOf(request, kind.list);
    std::wstring name;
    for (const ActionItem& item : request.items)
    {
        // The number is taken before the place is added: in a list of 3, two items with blank
        // labels become Place 4 and Place 5. Trim serves the test alone; a label with text is kept
        // as it came.
        name = Trim(item.label).empty() ? Format(L"Place %d", static_cast<int>(places.size()) + 1) : item.label;
        places.push_back(MakeAnnotation(ShapeOf(item.object), name, look));
    }
    // After the loop `name` is that of the last item, which is the right one only for a single
    // item. Three stops are reported as "Stops: added 3 places."
    const std::wstring added =
        request.items.size() == 1 ? name : Format(L"%d places", static_cast<int>(request.items.size()));
    // The places were added straight to the list, so the graphics phase has to be redrawn
    // explicitly.
    Check(RefreshView(As<IActiveView>(request.presentation->DrawnMap()), DrawPhaseGraphics));
    if (request.site)
        request.site->OnStatusText(Format(L"%s: added %s.", kind.title, added).c_str());
}

bool CanMoveNetworkObject(const ActionRequest& request, const ActionItem& item)
{
    // One moved object can take only one shape. The non-empty list is what allows
    // MoveNetworkObject to call back().
    return request.items.size() == 1 && HasShape(request, item) &&
           !PlacesOf(request, PlaceList::NetworkObjects).empty();
}

// The object that was added last.
void MoveNetworkObject(const ActionRequest& request)
{
    const ActionItem& item = request.items.front();
    const auto object = PlacesOf(request, PlaceList::NetworkObjects).back();
    Check(object->putref_Geometry(ShapeOf(item.object)));
    // Without a label the object keeps its name.
    if (!item.label.empty())
        Check(object->put_Name(item.label.c_str()));
    Check(RefreshView(As<IActiveView>(request.presentation->DrawnMap()), DrawPhaseGraphics));
}

bool AnyItem(const ActionRequest&, const ActionItem&)
{
    // Accepts whatever it gets, yet a request without items is still refused, because both callers
    // need at least one accepted item.
    return true;
}

void ShowMyPlaces(const ActionRequest& request)
{
    // Over the window from which the user asked for it.
    const HWND active = GetActiveWindow();
    // The callback refers to the request, so it must not be kept beyond this call.
    ManageMyPlaces(active ? active : request.window, request.presentation->DrawnMap(),
                   [&](IGeometry* shape) { request.presentation->ZoomTo({shape}); });
}

struct StockAction
{
    HookAction code;
    bool (*accepts)(const ActionRequest&, const ActionItem&);
    void (*perform)(const ActionRequest&); // gets the accepted items only, and at least one
};

// FindAction takes the first row with a code, so a second row for the same code would have no
// effect.
constexpr StockAction StockActions[] = {
    {HookAction::Flash, HasShape, Flash},
    {HookAction::FlashResults, HasShape, Flash},
    {HookAction::PanTo, HasShape, PanTo},
    {HookAction::ZoomTo, HasShape, ZoomTo},
    {HookAction::Select, IsSelectable, SetSelected<true>},
    {HookAction::Unselect, IsSelected, SetSelected<false>},
    {HookAction::Identify, IsIdentifiable, Identify},
    {HookAction::AddGraphic, HasShape, AddGraphics<Caption::None>},
    {HookAction::AddLabeledGraphic, HasShape, AddGraphics<Caption::Beside>},
    {HookAction::AddCallout, HasShape, AddGraphics<Caption::Callout>},
    {HookAction::CreateBookmark, HasShape, AddPlaces<Bookmark>},
    {HookAction::AddToMyPlaces, HasShape, AddPlaces<MyPlace>},
    {HookAction::ManageMyPlaces, AnyItem, ShowMyPlaces},
    {HookAction::AddStop, HasShape, AddPlaces<Stop>},
    {HookAction::AddBarrier, HasShape, AddPlaces<Barrier>},
    {HookAction::AddNetworkObject, HasShape, AddPlaces<NetworkObject>},
    {HookAction::MoveNetworkObject, CanMoveNetworkObject, MoveNetworkObject},
};

const StockAction* FindAction(HookAction code) noexcept
{
    const auto found = std::ranges::find(StockActions, code, &StockAction::code);
    return found != std::end(StockActions) ? found : nullptr;
}

} // namespace

std::vector<ActionItem> ActionItemsOf(IArray* objects, IArray* layers, IStringArray* labels)
{
    std::vector<ActionItem> items;
    // The objects alone set the count; layers and labels are matched to them by index.
    for (long i = 0, count = Get(objects, &IArray::get_Count); i < count; ++i)
    {
        items.push_back({Get(objects, &IArray::get_Element, i), As<ILayer>(Get(layers, &IArray::get_Element, i)),
                         Get(labels, &IStringArray::get_Element, i)});
    }
    return items;
}

ComPtr<IFeature> FeatureIn(IUnknown* object)
{
    // Results are unwrapped before the object itself is tried. A row result whose row is no
    // feature gives null at once.
    if (const auto result = As<IRowResult>(object))
        return As<IFeature>(Get(result, &IRowResult::get_Row));
    if (const auto result = As<IFeatureFindResult>(object))
        return Get(result, &IFeatureFindResult::get_Feature);
    return As<IFeature>(object);
}

ComPtr<IGeometry> ShapeOf(IUnknown* object)
{
    // From the most direct source to the least: the geometry itself, a feature's shape, a find
    // result's shape, then the other results. A feature ends the search even if its shape is null.
    if (auto geometry = As<IGeometry>(object))
        return geometry;
    if (const auto feature = FeatureIn(object))
        return Get(feature, &IFeature::get_Shape);
    if (const auto result = As<IShapeFindResult>(object))
        return Get(result, &IShapeFindResult::get_Shape);
    return ShapeOfResult(object);
}

bool CanDoStockAction(HookAction code, const ActionRequest& request)
{
    const StockAction* action = FindAction(code);
    // False for an unknown code, where DoStockAction reports an error instead.
    return action &&
           std::ranges::any_of(request.items, [&](const ActionItem& item) { return action->accepts(request, item); });
}

HRESULT DoStockAction(HookAction code, const ActionRequest& request)
{
    const StockAction* action = FindAction(code);
    ThrowUnless(action, E_INVALIDARG);
    ActionRequest accepted = request;
    // The tests see the request as it came, not the shrinking copy. CanMoveNetworkObject thus
    // counts all the items: of two, one without a shape, neither is accepted.
    std::erase_if(accepted.items, [&](const ActionItem& item) { return !action->accepts(request, item); });
    if (accepted.items.empty())
        return S_FALSE;
    action->perform(accepted);
    return S_OK;
}

} // namespace zuvo::platform
