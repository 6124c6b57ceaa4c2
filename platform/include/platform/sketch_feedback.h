// The rubber bands of shapes that are drawn vertex by vertex.
#pragma once

#include "platform/feedback.h"
#include "platform/geodesy.h"

inline constexpr CLSID CLSID_LineFeedback = zuvo::ParseGuid("06B6091F-DFC2-4E49-B467-05C1F29F12E3");
inline constexpr CLSID CLSID_PolygonFeedback = zuvo::ParseGuid("67CB8EFF-361C-4329-8F89-39E368F6BEA2");

// Answered by both, beside `IRubberBand`.
ZUVO_INTERFACE(ISketchFeedback, "1DF38E20-69DF-4B36-ADFD-B9B380AAC49F");
struct ISketchFeedback : IUnknown
{
    // S_FALSE unless the band is started.
    ZUVO_METHOD AddPoint(IPoint* point) noexcept = 0;
};

// Answered by the line feedback.
ZUVO_INTERFACE(IGeodeticFeedback, "B62BFF60-99AB-43AB-9269-A6E99E92DC43");
struct IGeodeticFeedback : IUnknown
{
    // From its next change on, the band follows curves on the spheroid of that system. It is straight while one of its
    // vertices is not on the earth.
    ZUVO_METHOD FollowCurves(ISpatialReference* system, GeodeticCurveType type) noexcept = 0;
};
