// Drawing a position to the features near it.
#pragma once

#include "platform/commands.h"
#include "platform/geometry.h"

// Bits.
enum SnapKind : long
{
    SnapToPoints = 1,
    SnapToLineEnds = 2,
    SnapToVertices = 4,
    SnapToEdges = 8,
    SnapToAll = 15,
};

inline constexpr GUID SnappingExtension = zuvo::ParseGuid("F61C3CF1-CB40-4D08-A56D-8ED975349E18");
inline constexpr CLSID CLSID_SnappingFeedback = zuvo::ParseGuid("C98461D5-C872-4C9E-B240-51E59A502163");

// Answered by a hook that offers optional services.
ZUVO_INTERFACE(IHookExtensions, "0263C7B9-865C-4B8C-AAD3-D165C28FC88F");
struct IHookExtensions : IUnknown
{
    // The identifier is a BSTR, in braces. Null for one that the host does not know.
    ZUVO_METHOD FindExtension(VARIANT identifier, IUnknown** extension) noexcept = 0;
};

ZUVO_INTERFACE(ISnapResult, "CF8020E6-89DC-4254-8D70-5A2B8ADD5439");
struct ISnapResult : IUnknown
{
    ZUVO_METHOD get_Location(IPoint** location) noexcept = 0;
    ZUVO_METHOD get_Kind(SnapKind* kind) noexcept = 0;
};

ZUVO_INTERFACE(IPointSnapper, "75377F65-CE38-4572-B12F-EDF023A02DB1");
struct IPointSnapper : IUnknown
{
    // To the features that the focus map shows, and in its system; null when none is near. Any vertex within the
    // tolerance comes before an edge.
    ZUVO_METHOD Snap(IPoint* point, ISnapResult** result) noexcept = 0;
};

// The object behind `SnappingExtension`.
ZUVO_INTERFACE(ISnappingEnvironment, "43D18F86-52F7-4983-A098-943187CE2F05");
struct ISnappingEnvironment : IUnknown
{
    ZUVO_METHOD get_Snapper(IPointSnapper** snapper) noexcept = 0;

    // `SnapKind` bits; at first all but the edges.
    ZUVO_METHOD put_SnapKinds(long kinds) noexcept = 0;
    ZUVO_METHOD get_TolerancePixels(long* pixels) noexcept = 0;
};

// A mark on the place snapped to, as large as the tolerance. It vanishes when it is released.
ZUVO_INTERFACE(ISnappingFeedback, "F6066DA9-AE36-42B2-9EAE-5CD5F362C207");
struct ISnappingFeedback : IUnknown
{
    // With `showsKind` the shape of the mark tells points, vertices and edges apart.
    ZUVO_METHOD Initialize(IDispatch* hook, ISnappingEnvironment* environment, VARIANT_BOOL showsKind) noexcept = 0;

    // Null takes the mark away. A device context of 0 stands for the hook's window.
    ZUVO_METHOD Show(ISnapResult* result, ZUVO_OLE_HANDLE dc) noexcept = 0;
    ZUVO_METHOD Refresh(ZUVO_OLE_HANDLE dc) noexcept = 0;
};
