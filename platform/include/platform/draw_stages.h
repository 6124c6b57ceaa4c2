// What a tool draws on a globe while it works. All points are geocentric.
#pragma once

#include "platform/globe_picking.h"

inline constexpr CLSID CLSID_GlobeFeedback = zuvo::ParseGuid("196AF33E-885D-47E0-A369-7E3C8A193B49");
inline constexpr CLSID CLSID_DrawElement = zuvo::ParseGuid("334661B9-5F69-4C8A-89D1-B616781F2E86");
inline constexpr CLSID CLSID_DrawGroup = zuvo::ParseGuid("C288BF8D-24B6-42F9-AF7E-6A9DB88BC201");

// Each from 0 to 1.
struct FillColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

struct DrawnFigure
{
    GeometryType type = GeometryType::Polyline;
    bool draped = false;
    FillColor fill;

    // They belong to the record, and are valid until it changes or goes.
    const WKSPointZ* points = nullptr;
    long count = 0;
};

// How a feedback object is drawn.
ZUVO_INTERFACE(IDrawRecord, "721EC1E8-4AFE-479D-A9BE-814E750DFE74");
struct IDrawRecord : IUnknown
{
    ZUVO_METHOD get_Figure(DrawnFigure* figure) noexcept = 0;

    // Draped edges follow the ground; the others go straight through space.
    ZUVO_METHOD put_Draped(VARIANT_BOOL draped) noexcept = 0;
    ZUVO_METHOD put_Fill(FillColor fill) noexcept = 0;
    ZUVO_METHOD put_Point(long index, WKSPointZ point) noexcept = 0;
};

// A line or polygon that grows point by point. A point that is not finite gives E_INVALIDARG.
ZUVO_INTERFACE(IGlobeFeedback, "8433F95E-0155-4D28-8B1A-EA31AFAE1E36");
struct IGlobeFeedback : IUnknown
{
    // A polyline or a polygon.
    ZUVO_METHOD put_Type(GeometryType type) noexcept = 0;
    ZUVO_METHOD get_Record(IDrawRecord** record) noexcept = 0;

    // The loose point comes after the added ones, and gives way to the next that is added.
    ZUVO_METHOD AddPoint(WKSPointZ point) noexcept = 0;
    ZUVO_METHOD MoveLoosePoint(WKSPointZ point) noexcept = 0;
    ZUVO_METHOD Clear() noexcept = 0;
};

ZUVO_INTERFACE(IDrawElement, "8509C258-9223-466E-A1AC-78554FA94028");
struct IDrawElement : IUnknown
{
    ZUVO_METHOD get_Record(IDrawRecord** record) noexcept = 0;
    ZUVO_METHOD putref_Record(IDrawRecord* record) noexcept = 0;
};

ZUVO_INTERFACE(IDrawGroup, "DE9437FC-2591-4E30-A3BB-BBC7532C9021");
struct IDrawGroup : IUnknown
{
    // The group's own list, drawn in its order.
    ZUVO_METHOD get_Elements(IArray** elements) noexcept = 0;
};

// A name begins with its stage. The globe hides what is drawn in "/AfterTerrain/" on its far side, while nothing hides
// what is drawn in "/AfterDraw/".
ZUVO_INTERFACE(IDrawRegistry, "7FF8B66B-06E4-4114-B9EC-014D6DEC0D34");
struct IDrawRegistry : IUnknown
{
    // An element or a group, in place of whatever had the name.
    ZUVO_METHOD Register(const wchar_t* name, IUnknown* drawing) noexcept = 0;
    ZUVO_METHOD Unregister(const wchar_t* name) noexcept = 0;
};

// Answered by a globe display.
ZUVO_INTERFACE(IGlobeDrawing, "021A46C9-62B9-4F11-8A45-E38F4A40B073");
struct IGlobeDrawing : IUnknown
{
    ZUVO_METHOD get_DrawRegistry(IDrawRegistry** registry) noexcept = 0;

    // Shows the registered drawings as they are now. Cheap, for the layers are not drawn again.
    ZUVO_METHOD RedrawViewers() noexcept = 0;
};
