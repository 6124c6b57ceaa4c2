// Rasters that belong to rows.
#pragma once

#include "platform/layers.h"

inline constexpr CLSID CLSID_RasterValue = zuvo::ParseGuid("2FB6FC44-CD5B-4612-A609-A4E8AE4C8873");
inline constexpr CLSID CLSID_CatalogItemViewWindow = zuvo::ParseGuid("D1539E23-0D70-4F6F-902A-5F3889193311");

// The value of a raster field.
ZUVO_INTERFACE(IRasterHolder, "47B58195-3FC5-428F-A50E-C520F87DB608");
struct IRasterHolder : IUnknown
{
    ZUVO_METHOD get_Raster(IRaster** raster) noexcept = 0;
    ZUVO_METHOD putref_Raster(IRaster* raster) noexcept = 0;
};

// Answered by a table. A catalog is a table whose rows stand for the rasters in one of its fields, its items.
ZUVO_INTERFACE(IRasterCatalog, "DA39880A-5916-46C1-8E1E-57DD7364FCCE");
struct IRasterCatalog : IUnknown
{
    // `NoField` for a table that is no catalog.
    ZUVO_METHOD get_ItemField(long* field) noexcept = 0;
    ZUVO_METHOD put_ItemField(long field) noexcept = 0;
};

// A window for one item at a time of a catalog's layer. It keeps its object alive until the user closes it.
ZUVO_INTERFACE(ICatalogItemView, "F6258AB8-1825-473B-9E03-98F388B37CDC");
struct ICatalogItemView : IUnknown
{
    ZUVO_METHOD CanShow(ILayer* layer, VARIANT_BOOL* can) noexcept = 0;

    // The view, this or another, whose window shows an item of the layer; null when there is none.
    ZUVO_METHOD get_WindowFor(ILayer* layer, ICatalogItemView** view) noexcept = 0;
    ZUVO_METHOD ShowItem(ILayer* layer, IRow* row) noexcept = 0;
    ZUVO_METHOD put_Visible(VARIANT_BOOL visible) noexcept = 0;

    // Null before the first item.
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;
};
