// The actions that a host performs for its commands. A new one is a row in the table of stock_actions.cpp.
#pragma once

#include "host/presentation.h"
#include "host/settings.h"
#include "platform/host.h"

namespace zuvo::platform
{

// One object of a request, with the layer and the label that came with it, if any.
struct ActionItem
{
    ComPtr<IUnknown> object;
    ComPtr<ILayer> layer;
    std::wstring label;
};

struct ActionRequest
{
    std::shared_ptr<Presentation> presentation;
    ComPtr<IBasicMap> map; // the focus map, the globe or the scene
    const Settings& settings;
    std::vector<ActionItem> items;
    HWND window;
    ComPtr<IHostSite> site;
    std::vector<ComPtr<ICommand>> commands;
};

std::vector<ActionItem> ActionItemsOf(IArray* objects, IArray* layers, IStringArray* labels);

// The feature that an object is or stands for, and the shape of any object; null when it has none.
ComPtr<IFeature> FeatureIn(IUnknown* object);
ComPtr<IGeometry> ShapeOf(IUnknown* object);

bool CanDoStockAction(HookAction action, const ActionRequest& request);

// S_FALSE when the request holds nothing to act on, E_INVALIDARG for an action that the host does not have.
HRESULT DoStockAction(HookAction action, const ActionRequest& request);

} // namespace zuvo::platform
