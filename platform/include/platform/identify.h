// Asking a layer what lies at a place, and the results that it gives.
#pragma once

#include "platform/map.h"

inline constexpr CLSID CLSID_FeatureIdentifyObject = zuvo::ParseGuid("BEA6436C-0A0E-4811-AE86-CEA6184398B8");
inline constexpr CLSID CLSID_RowIdentifyObject = zuvo::ParseGuid("51CEB89A-7CBC-4B41-BEEF-A9ABF9FE72C0");

// The area may be in any system, and the results answer `IIdentifyTarget`. A feature layer gives the features that
// touch the area, a raster layer the cell at its centre, and a group what its visible layers give, from the top.
ZUVO_INTERFACE(ILayerIdentify, "C5295759-16B9-4E90-B9D8-E30D709B3632");
struct ILayerIdentify : IUnknown
{
    ZUVO_METHOD Identify(IGeometry* area, IArray** results) noexcept = 0;
};

ZUVO_INTERFACE(ITrackedIdentify, "38685E56-D10E-4D12-9C30-A217C22337DB");
struct ITrackedIdentify : IUnknown
{
    // Asks the tracker, which may be null, once before it takes each result. Being told to stop is no failure: the
    // results so far are the answer.
    ZUVO_METHOD IdentifyTracked(IGeometry* area, ITrackCancel* tracker, IArray** results) noexcept = 0;

    // The scale at which the user sees the map, for the next `IdentifyTracked` alone. A group leaves out the layers
    // that are not drawn at it.
    ZUVO_METHOD put_IdentifyScale(double scale) noexcept = 0;
};

// A layer whose results depend on how it is drawn.
ZUVO_INTERFACE(IDisplayIdentify, "4BF0F903-3066-4632-B858-E0AAE40B083A");
struct IDisplayIdentify : IUnknown
{
    ZUVO_METHOD IdentifyOnDisplay(IScreenDisplay* display, IGeometry* area, ITrackCancel* tracker,
                                  IArray** results) noexcept = 0;
};

// Marks a layer whose results count as its own, whichever layer they name. So do those of an `IRasterLayer`.
ZUVO_INTERFACE(IUndividedLayer, "97F33700-1E4F-4C2C-A559-57218E64180B");
struct IUndividedLayer : IUnknown
{
};

// Marks a layer that, like an `ILayerContainer`, stands only for its sublayers, but takes no further ones.
ZUVO_INTERFACE(IFixedLayerContainer, "38C92517-9424-4C98-807C-CFDD32059899");
struct IFixedLayerContainer : IUnknown
{
};

// An error object (`IErrorInfo`) that has several things to say.
ZUVO_INTERFACE(IErrorMessages, "E99BC055-7131-4792-9265-B76794CCA598");
struct IErrorMessages : IUnknown
{
    ZUVO_METHOD get_MessageCount(long* count) noexcept = 0;
    ZUVO_METHOD get_Message(long index, BSTR* message) noexcept = 0;
};

// Every identify result. The interfaces below tell its kinds apart.
ZUVO_INTERFACE(IIdentifyTarget, "9B80721C-86D5-42A1-B4D4-EB17DCBA6C23");
struct IIdentifyTarget : IUnknown
{
    // Whether the object can stand for something of that layer, which then becomes its layer.
    ZUVO_METHOD AcceptsLayer(ILayer* layer, VARIANT_BOOL* accepts) noexcept = 0;

    // A window that presents the result, or null. Whoever shows it adopts it and destroys it.
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Layer(ILayer** layer) noexcept = 0;
};

// A result that has no shape to give, and shows where it lies by itself.
ZUVO_INTERFACE(ISelfFlashingResult, "1882873D-0533-4D7E-A4B1-58EBA2BAE7F7");
struct ISelfFlashingResult : IUnknown
{
    ZUVO_METHOD FlashOn(IScreenDisplay* display) noexcept = 0;
};

// A class of `CATID_IdentifyObjects` that can become the result for an object picked in a layer.
ZUVO_INTERFACE(IResultResolver, "E0AC5811-6818-41EC-8EC3-19B564BB8890");
struct IResultResolver : IUnknown
{
    ZUVO_METHOD Resolve(ILayer* layer, IUnknown* picked, VARIANT_BOOL* taken) noexcept = 0;
};

ZUVO_INTERFACE(IRowResult, "3A2DB435-2865-47EE-8DA6-9C2A4CAED19E");
struct IRowResult : IUnknown
{
    ZUVO_METHOD putref_Row(IRow* row) noexcept = 0;
    ZUVO_METHOD get_Row(IRow** row) noexcept = 0;
};

// The feature is read back through `IRowResult`.
ZUVO_INTERFACE(IFeatureResult, "E7CC8A19-E8A8-4702-A7DB-67733399AA0B");
struct IFeatureResult : IUnknown
{
    ZUVO_METHOD putref_Feature(IFeature* feature) noexcept = 0;
};

// A result that is a place, such as the centre of a raster cell.
ZUVO_INTERFACE(ILocatedResult, "03CC7396-E3EB-49DC-81F9-7DADF4C80076");
struct ILocatedResult : IUnknown
{
    ZUVO_METHOD get_Location(IPoint** location) noexcept = 0;
};

// A result that is a record of named values.
ZUVO_INTERFACE(IPropertyResult, "83982227-3136-469D-B4BB-187CE74E7EF1");
struct IPropertyResult : IUnknown
{
    ZUVO_METHOD get_Properties(IPropertySet** properties) noexcept = 0;
};

// A result that is a list of texts. Reading past the last pair fails.
ZUVO_INTERFACE(IPairResult, "910F89F4-4D20-4032-B407-DBF28A880028");
struct IPairResult : IUnknown
{
    // Comes before each reading of the list.
    ZUVO_METHOD ResetPairs() noexcept = 0;
    ZUVO_METHOD GetPair(long index, BSTR* name, BSTR* value) noexcept = 0;
};

// The value of a raster pair that stands for the raster of the result's row.
inline constexpr wchar_t RasterValuePlaceholder[] = L"<Placeholder::RasterValue>";

// What a raster holds at a place. Reading past the last pair fails.
ZUVO_INTERFACE(IRasterPairResult, "605F1B4D-85BE-4145-B371-4B79B6BDFE65");
struct IRasterPairResult : IUnknown
{
    ZUVO_METHOD GetRasterPair(long index, BSTR* name, BSTR* value) noexcept = 0;
};

// A result that decides for itself whether its window is shown in place of a list of its values.
ZUVO_INTERFACE(IWindowResult, "CB52B80B-4998-4B37-8F19-ECB4588F66F4");
struct IWindowResult : IUnknown
{
    ZUVO_METHOD get_MayShowWindow(VARIANT_BOOL* may) noexcept = 0;
};

// Marks a result that is shown as a list although it has neither row nor pairs.
ZUVO_INTERFACE(IListedResult, "697342A1-99E0-42DB-A7C2-6269B1D63D16");
struct IListedResult : IUnknown
{
};

// These two mark a property result that is shown in its own window, as a form or as a picture.
ZUVO_INTERFACE(IFormResult, "59A664D3-061A-47A8-AF3C-4ADB2DBE7968");
struct IFormResult : IUnknown
{
};

ZUVO_INTERFACE(IPictureResult, "C8669727-9144-4C32-82D1-CB09332260EB");
struct IPictureResult : IUnknown
{
};

// Four more ways in which a host's own result tells where it lies, in the order in which they are asked. The first and
// the last hand out an object that may or may not be a geometry.
ZUVO_INTERFACE(ISubjectResult, "0BC76D45-8BA5-45E3-9204-3D08EA878F82");
struct ISubjectResult : IUnknown
{
    ZUVO_METHOD get_Subject(IUnknown** subject) noexcept = 0;
};

ZUVO_INTERFACE(IOutlineResult, "BCDC086E-5702-4D58-B892-CA9A3D110F0E");
struct IOutlineResult : IUnknown
{
    ZUVO_METHOD get_Outline(IGeometry** outline) noexcept = 0;
};

ZUVO_INTERFACE(IFootprintResult, "A9F0514F-F81B-4A7C-8BF4-73D110744DFB");
struct IFootprintResult : IUnknown
{
    ZUVO_METHOD get_Footprint(IGeometry** footprint) noexcept = 0;
};

ZUVO_INTERFACE(IAnchoredResult, "DF4B6F1C-C32D-4338-A57A-3FE37D64C3F8");
struct IAnchoredResult : IUnknown
{
    ZUVO_METHOD get_Anchor(IUnknown** anchor) noexcept = 0;
};

ZUVO_INTERFACE(INestedContent, "B9892C24-1B82-4F2A-B77B-3BFA38F9CDBF");
struct INestedContent : IUnknown
{
    ZUVO_METHOD get_Geometry(IGeometry** geometry) noexcept = 0;
};

// A result that holds further results.
ZUVO_INTERFACE(INestedResult, "0B747C08-0085-494B-B667-B891D353B07E");
struct INestedResult : IUnknown
{
    ZUVO_METHOD get_Content(INestedContent** content) noexcept = 0;
};

namespace zuvo
{

// The shape of an identify result, by the first of its kinds that can have one; null for any other object. It may be
// a feature's stored shape: project a copy.
ComPtr<IGeometry> ShapeOfResult(IUnknown* result);

} // namespace zuvo
