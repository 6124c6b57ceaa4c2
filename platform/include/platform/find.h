// Searching a layer for a text, the results that it gives, and the host's own kind of find page.
#pragma once

#include "platform/map.h"

ZUVO_INTERFACE(ISearchableLayer, "1EEE6E23-FF22-40F1-A593-0E6E87F91BFA");
struct ISearchableLayer : IUnknown
{
    // One result for each value that is the text or, with `contains`, holds it, without regard to case. `fields` is an
    // array of names, of which unknown ones are passed over. Being told to stop by the tracker, which may be null, is
    // no failure: the results so far are the answer.
    ZUVO_METHOD Find(BSTR text, BOOL contains, VARIANT fields, ITrackCancel* tracker, IArray** results) noexcept = 0;

    // An array of BSTR, or VT_EMPTY when there are none.
    ZUVO_METHOD get_SearchFields(VARIANT* fields) noexcept = 0;
};

// Every find result. The interfaces below tell its kinds apart.
ZUVO_INTERFACE(IFindResultText, "DEFB2935-D4ED-4D90-8D90-9F2A19F60613");
struct IFindResultText : IUnknown
{
    // The value that matched.
    ZUVO_METHOD get_Text(BSTR* text) noexcept = 0;
    ZUVO_METHOD get_FieldName(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_LayerName(BSTR* name) noexcept = 0;
};

// A found or identified result that wants to know the map in which it was found. Find gives null for a globe or a
// scene, Identify on the globe the globe's map.
ZUVO_INTERFACE(IFindResultMap, "D2383118-0E37-4B7A-8280-B9887C55C760");
struct IFindResultMap : IUnknown
{
    ZUVO_METHOD putref_Map(IBasicMap* map) noexcept = 0;
};

ZUVO_INTERFACE(IFeatureFindResult, "05C10D09-DDF7-4016-B191-CD2E323C7584");
struct IFeatureFindResult : IUnknown
{
    ZUVO_METHOD get_Feature(IFeature** feature) noexcept = 0;
    ZUVO_METHOD get_Layer(ILayer** layer) noexcept = 0;
};

// A result that has a place but is no feature.
ZUVO_INTERFACE(IShapeFindResult, "9A684E8F-9739-4E41-9706-868D24CAB53C");
struct IShapeFindResult : IUnknown
{
    ZUVO_METHOD get_Shape(IGeometry** shape) noexcept = 0;
    ZUVO_METHOD get_Layer(ILayer** layer) noexcept = 0;
};

// Marks a result that a globe's stock actions take as it is.
ZUVO_INTERFACE(IGlobeFindResult, "8A6C448A-3646-42F8-9512-A4F2AD48E94F");
struct IGlobeFindResult : IUnknown
{
};

// A member of the find-page categories that no Find window shows: a host keeps it for its own use.
inline constexpr CLSID CLSID_ReservedFindPage = zuvo::ParseGuid("08BC380B-29A0-43A6-92B4-018F3E1D7B91");

// Presents an `IHostFindPage` to the library's Find window. While a host control is open, COM can make it too.
inline constexpr CLSID CLSID_FindPageAdapter = zuvo::ParseGuid("CF81EE3D-6D22-42BD-8C2D-209D8298B1FA");

// A page that answers a search with all its rows at once.
ZUVO_INTERFACE(IHostFindPage, "22D07061-C509-44C9-AABE-B8F4C820E376");
struct IHostFindPage : IUnknown
{
    // Makes the page's window.
    ZUVO_METHOD Open(IDispatch* hook) noexcept = 0;
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;
    ZUVO_METHOD get_Title(BSTR* title) noexcept = 0;

    // Widths are in horizontal dialog units.
    ZUVO_METHOD get_ColumnCount(long* count) noexcept = 0;
    ZUVO_METHOD get_ColumnName(long column, BSTR* name) noexcept = 0;
    ZUVO_METHOD get_ColumnWidth(long column, long* width) noexcept = 0;
    ZUVO_METHOD get_MenuClass(CLSID* menu) noexcept = 0;

    // The first brings the inputs up to date with the host; the second empties them.
    ZUVO_METHOD UpdateInputs() noexcept = 0;
    ZUVO_METHOD ClearInputs() noexcept = 0;

    ZUVO_METHOD Search(IArray** rows) noexcept = 0;
    ZUVO_METHOD get_CellText(IUnknown* row, long column, BSTR* text) noexcept = 0;
    ZUVO_METHOD OnRowClicked(IUnknown* row) noexcept = 0;
};

// Answered by a host's page that searches with a locator.
ZUVO_INTERFACE(ILocatorPage, "8A74AF2F-FB86-41AD-9299-C5E5B7AC6DEF");
struct ILocatorPage : IUnknown
{
    ZUVO_METHOD putref_Locator(IUnknown* locator) noexcept = 0;
};
