#include "host/stock_actions.h"

#include "map/layer_tree.h"
#include "platform/find.h"
#include "platform/host_settings.h"
#include "platform/identify.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

bool HasShape(const ActionRequest&, const ActionItem& item)
{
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
    if (!table)
        return nullptr;
    if (item.layer)
        return As<IFeatureLayerInfo>(item.layer);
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
    return Is<ILayerSelection>(layer) && Get(layer, &IFeatureLayerInfo::get_Selectable);
}

bool IsSelected(const ActionRequest& request, const ActionItem& item)
{
    return Get(As<ILayerSelection>(LayerOf(request, item)), &ILayerSelection::get_IsSelected, ObjectIdOf(item));
}

template <bool selected> void SetSelected(const ActionRequest& request)
{
    for (const ActionItem& item : request.items)
        Check(As<ILayerSelection>(LayerOf(request, item))->put_IsSelected(ObjectIdOf(item), ToVariantBool(selected)));
    request.presentation->ShowSelection();
}

struct StockAction
{
    HookAction code;
    bool (*accepts)(const ActionRequest&, const ActionItem&);
    void (*perform)(const ActionRequest&); // gets the accepted items only, and at least one
};

constexpr StockAction StockActions[] = {
    {HookAction::Flash, HasShape, Flash},
    {HookAction::FlashResults, HasShape, Flash},
    {HookAction::PanTo, HasShape, PanTo},
    {HookAction::ZoomTo, HasShape, ZoomTo},
    {HookAction::Select, IsSelectable, SetSelected<true>},
    {HookAction::Unselect, IsSelected, SetSelected<false>},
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
    for (long i = 0, count = Get(objects, &IArray::get_Count); i < count; ++i)
    {
        items.push_back({Get(objects, &IArray::get_Element, i), As<ILayer>(Get(layers, &IArray::get_Element, i)),
                         Get(labels, &IStringArray::get_Element, i)});
    }
    return items;
}

ComPtr<IFeature> FeatureIn(IUnknown* object)
{
    if (const auto result = As<IRowResult>(object))
        return As<IFeature>(Get(result, &IRowResult::get_Row));
    if (const auto result = As<IFeatureFindResult>(object))
        return Get(result, &IFeatureFindResult::get_Feature);
    return As<IFeature>(object);
}

ComPtr<IGeometry> ShapeOf(IUnknown* object)
{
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
    return action &&
           std::ranges::any_of(request.items, [&](const ActionItem& item) { return action->accepts(request, item); });
}

HRESULT DoStockAction(HookAction code, const ActionRequest& request)
{
    const StockAction* action = FindAction(code);
    ThrowUnless(action, E_INVALIDARG);
    ActionRequest accepted = request;
    std::erase_if(accepted.items, [&](const ActionItem& item) { return !action->accepts(request, item); });
    if (accepted.items.empty())
        return S_FALSE;
    action->perform(accepted);
    return S_OK;
}

} // namespace zuvo::platform
