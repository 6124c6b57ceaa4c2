#pragma once

#include "platform/cancel_tracker.h"
#include "platform/data.h"
#include "platform/display.h"

struct ISymbol;

inline constexpr CLSID CLSID_FeatureLayer = zuvo::ParseGuid("AD362F5B-F5FA-4E40-BE19-F67FC0F8A86B");
inline constexpr CLSID CLSID_GroupLayer = zuvo::ParseGuid("67CDE105-6994-4B48-BFEB-4ADF038F82E2");
inline constexpr CLSID CLSID_RasterLayer = zuvo::ParseGuid("098D0A0C-F2BC-4068-9792-01409388C102");

ZUVO_INTERFACE(ILayer, "81F7F7A6-3AD0-4EFB-94E5-79FDA4D6C03E");

// The map or group that holds a layer.
ZUVO_INTERFACE(ILayerOwner, "7791D908-B094-4649-9B01-BF8ACDE39713");
struct ILayerOwner : IUnknown
{
    // The layer's name, visibility or look has changed. A map passes it on as `OnViewContentsEvent`; it does not
    // redraw.
    ZUVO_METHOD OnLayerChanged(ILayer* layer) noexcept = 0;
};

struct ILayer : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD put_Name(BSTR name) noexcept = 0;

    // False for a layer without its data.
    ZUVO_METHOD get_Usable(VARIANT_BOOL* usable) noexcept = 0;

    // In the system of the layer's data.
    ZUVO_METHOD get_Extent(IEnvelope** extent) noexcept = 0;

    // The layer is drawn between two scale denominators: the minimum scale is the larger one. 0 sets no limit.
    ZUVO_METHOD get_MinimumScale(double* scale) noexcept = 0;
    ZUVO_METHOD put_MinimumScale(double scale) noexcept = 0;
    ZUVO_METHOD get_MaximumScale(double* scale) noexcept = 0;
    ZUVO_METHOD put_MaximumScale(double scale) noexcept = 0;
    ZUVO_METHOD get_Visible(VARIANT_BOOL* visible) noexcept = 0;
    ZUVO_METHOD put_Visible(VARIANT_BOOL visible) noexcept = 0;

    // Whether a host's layer list shows the layer.
    ZUVO_METHOD get_Listed(VARIANT_BOOL* listed) noexcept = 0;
    ZUVO_METHOD put_Listed(VARIANT_BOOL listed) noexcept = 0;

    // The display text of what lies within the tolerance of a position, in the system of the layer's data.
    ZUVO_METHOD GetTipText(double x, double y, double tolerance, BSTR* text) noexcept = 0;
    ZUVO_METHOD get_ShowTips(VARIANT_BOOL* show) noexcept = 0;
    ZUVO_METHOD put_ShowTips(VARIANT_BOOL show) noexcept = 0;

    // The `DrawPhase` bits in which the layer draws.
    ZUVO_METHOD get_Kind(long* phases) noexcept = 0;

    // Held without a reference; the owner clears it when it lets go. A layer may decline.
    ZUVO_METHOD put_Owner(ILayerOwner* owner) noexcept = 0;

    // The tracker may be null.
    ZUVO_METHOD Draw(DrawPhase phase, IDisplay* display, ITrackCancel* tracker) noexcept = 0;
};

ZUVO_INTERFACE(IEnumLayer, "282F86C5-ED99-4C9A-9579-A32C004A0824");
struct IEnumLayer : IUnknown
{
    // S_FALSE and null at the end.
    ZUVO_METHOD Next(ILayer** layer) noexcept = 0;
    ZUVO_METHOD Reset() noexcept = 0;
};

// A layer that is made of layers. Index 0 is drawn last, on top.
ZUVO_INTERFACE(IGroupLayerContents, "BA0773F4-59FE-404A-A362-5FF8D9DCC8E2");
struct IGroupLayerContents : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD get_Layer(long index, ILayer** layer) noexcept = 0;
};

// A group that only holds layers and has no data of its own.
ZUVO_INTERFACE(ILayerContainer, "6EA3C4CF-598D-4898-A143-B80BC5181EDE");
struct ILayerContainer : IUnknown
{
    // On top of the others.
    ZUVO_METHOD AddLayer(ILayer* layer) noexcept = 0;
};

// A feature layer. It also answers `ITable` and `IDataset`, for its feature table.
ZUVO_DERIVED_INTERFACE(IFeatureLayerInfo, ILayer, "3C17384D-E1D3-4F75-A27A-FA90D8C07E1E");
struct IFeatureLayerInfo : ILayer
{
    ZUVO_METHOD get_FeatureTable(IFeatureTable** table) noexcept = 0;
    ZUVO_METHOD putref_FeatureTable(IFeatureTable* table) noexcept = 0;

    // The field whose value names a feature; the first text field until it is set.
    ZUVO_METHOD get_DisplayField(BSTR* name) noexcept = 0;
    ZUVO_METHOD put_DisplayField(const wchar_t* name) noexcept = 0;
    ZUVO_METHOD get_Selectable(VARIANT_BOOL* selectable) noexcept = 0;
    ZUVO_METHOD put_Selectable(VARIANT_BOOL selectable) noexcept = 0;
    ZUVO_METHOD putref_Symbol(ISymbol* symbol) noexcept = 0;
    ZUVO_METHOD SearchFeatures(IQueryFilter* filter, IRowCursor** cursor) noexcept = 0;
};

// The selected features of a feature layer, which it draws in `DrawPhaseSelection`.
ZUVO_INTERFACE(ILayerSelection, "4A0DCD96-2FDA-40E5-B193-8E3C4EF6C2E0");
struct ILayerSelection : IUnknown
{
    ZUVO_METHOD get_SelectedCount(long* count) noexcept = 0;
    ZUVO_METHOD get_IsSelected(long objectId, VARIANT_BOOL* selected) noexcept = 0;
    ZUVO_METHOD put_IsSelected(long objectId, VARIANT_BOOL selected) noexcept = 0;
};

inline constexpr CLSID CLSID_Raster = zuvo::ParseGuid("B7F38D3D-E27A-4C8A-8EB4-9978EF7AC6F8");

// A grid of coloured cells at a place.
ZUVO_INTERFACE(IRaster, "4EB3B635-FAEF-4D88-9ED3-B111C4887AD7");
struct IRaster : IUnknown
{
    // A PNG, BMP or JPEG file.
    ZUVO_METHOD Load(const wchar_t* path) noexcept = 0;

    // Row by row from the top.
    ZUVO_METHOD SetCells(SIZE size, const COLORREF* cells) noexcept = 0;
    ZUVO_METHOD get_Size(SIZE* size) noexcept = 0;
    ZUVO_METHOD get_Cell(long column, long row, COLORREF* color) noexcept = 0;

    // One unit for each cell, from 0, 0, until it is set.
    ZUVO_METHOD get_Extent(IEnvelope** extent) noexcept = 0;
    ZUVO_METHOD putref_Extent(IEnvelope* extent) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IRasterLayer, ILayer, "744E3E8D-C82E-4863-BD84-6200A97D2630");
struct IRasterLayer : ILayer
{
    ZUVO_METHOD get_Raster(IRaster** raster) noexcept = 0;
    ZUVO_METHOD putref_Raster(IRaster* raster) noexcept = 0;
};

namespace zuvo
{

// The layers of a group; none for any other layer.
std::vector<ComPtr<ILayer>> SublayersOf(IUnknown* layer);

// What is left of an enumeration after a reset; none for null.
std::vector<ComPtr<ILayer>> LayersIn(IEnumLayer* layers);

// A scale of 0 is in every range.
bool IsScaleInRange(ILayer* layer, double scale);

} // namespace zuvo
