// Symbols and graphic elements. Sizes and widths are in points.
#pragma once

#include "platform/cancel_tracker.h"
#include "platform/display.h"

enum class MarkerStyle : long
{
    Circle = 0,
    Square = 1,
    Diamond = 2,
};

enum class FillStyle : long
{
    Filled = 0,
    OutlineOnly = 7,
};

inline constexpr CLSID CLSID_Color = zuvo::ParseGuid("45AFB74F-7EFF-4447-9F50-2D60A81D3976");
inline constexpr CLSID CLSID_MarkerSymbol = zuvo::ParseGuid("B18FC3F0-31FF-4F08-98C8-E1ED6E320095");
inline constexpr CLSID CLSID_LineSymbol = zuvo::ParseGuid("5487C9A7-2685-4A7E-82C3-07E6B0B860F3");
inline constexpr CLSID CLSID_FillSymbol = zuvo::ParseGuid("239CF252-5EC3-40DD-BFB3-F534E1D707B6");
inline constexpr CLSID CLSID_MarkerElement = zuvo::ParseGuid("BE335A58-BB6C-4692-B4A1-69337EE5AA3A");
inline constexpr CLSID CLSID_LineElement = zuvo::ParseGuid("3F194DA0-A32C-40C0-8775-DBEA0FEBCD34");
inline constexpr CLSID CLSID_PolygonElement = zuvo::ParseGuid("EA62E256-B940-4F7E-BA53-D923BBC3510D");

ZUVO_INTERFACE(IColor, "F8DF3A30-C876-4E9E-885D-E0A30CF3C441");
struct IColor : IUnknown
{
    ZUVO_METHOD get_Packed(COLORREF* color) noexcept = 0;
    ZUVO_METHOD put_Packed(COLORREF color) noexcept = 0;
};

ZUVO_INTERFACE(ISymbol, "B7A57D89-B5EE-4D3C-AC94-46CCDAF48A44");
struct ISymbol : IUnknown
{
    ZUVO_METHOD get_Color(IColor** color) noexcept = 0;
    ZUVO_METHOD putref_Color(IColor* color) noexcept = 0;

    // The shapes may be in any system, and are left unchanged. Many in one call are much faster than one by one.
    ZUVO_METHOD Draw(IDisplay* display, long count, IGeometry* const* shapes) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IMarkerSymbol, ISymbol, "A0CF0318-A535-45FC-ADC3-87E1326FDAFB");
struct IMarkerSymbol : ISymbol
{
    ZUVO_METHOD put_Style(MarkerStyle style) noexcept = 0;
    ZUVO_METHOD put_Size(double size) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(ILineSymbol, ISymbol, "A12F66FC-BF26-4089-88B1-E3C8D5F78798");
struct ILineSymbol : ISymbol
{
    ZUVO_METHOD put_Width(double width) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IFillSymbol, ISymbol, "69B9C16A-AAAF-418D-A5BB-EFD15B691246");
struct IFillSymbol : ISymbol
{
    ZUVO_METHOD put_Style(FillStyle style) noexcept = 0;

    // Null for none.
    ZUVO_METHOD putref_Outline(ILineSymbol* outline) noexcept = 0;
};

// A shape with its symbol. A symbol of the wrong kind for the element's class gives E_INVALIDARG.
ZUVO_INTERFACE(IGraphicElement, "293D019B-245B-402E-8FBA-F93C7E5C9D3E");
struct IGraphicElement : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD put_Name(const wchar_t* name) noexcept = 0;
    ZUVO_METHOD get_Geometry(IGeometry** geometry) noexcept = 0;
    ZUVO_METHOD putref_Geometry(IGeometry* geometry) noexcept = 0;
    ZUVO_METHOD putref_Symbol(ISymbol* symbol) noexcept = 0;
    ZUVO_METHOD Draw(IDisplay* display, ITrackCancel* tracker) noexcept = 0;
};
