// What the attribute pane lists for an identify result or a row.
#pragma once

#include "platform/identify.h"

namespace zuvo
{

// An object that the pane shows, taken apart. Any member may be null.
struct ShownObject
{
    ShownObject() = default;
    ShownObject(IUnknown* object, ITable* shownThrough);

    // Whether the result presents itself in a window of its own, if it has one, in place of a list.
    bool WantsOwnWindow() const noexcept;

    // What hidden fields are remembered for.
    IUnknown* LayerOrTable() const noexcept { return layer ? static_cast<IUnknown*>(layer) : table; }

    ComPtr<IIdentifyTarget> result;
    ComPtr<ILayer> layer;
    ComPtr<IRow> row;
    ComPtr<ITable> table;

    // The map's layer or table whose field settings hold where the layer has none.
    ComPtr<ITable> nodeTable;
};

struct FieldRow
{
    std::wstring label;
    std::wstring text = {};
    Variant value = {};
    bool isHyperlink = false;
    bool isRaster = false;
    bool isHighlighted = false;

    // Whether a click on the value opens it.
    bool IsLink() const noexcept { return isHyperlink || isRaster; }
};

struct FieldOptions
{
    std::wstring hyperlinkBase = {};
    bool rasterViewerAllowed = false;

    // Without an item view window, a raster pair that stands for the row's raster is left out.
    bool hasItemView = false;
};

// The visible fields of the row in the layer's order, or else the result's names and values.
std::vector<FieldRow> FieldRowsOf(const ShownObject& shown, const FieldOptions& options);

} // namespace zuvo
