// Routes, which are lines with a measure at each vertex, and the locations along them.
#pragma once

#include "platform/collections.h"
#include "platform/geometry.h"

// Answered by a polyline while it is aware of its measures. Its answers are new shapes in the same system.
ZUVO_INTERFACE(IMeasuredShape, "EE6D0FC7-EBEB-4A10-91D7-8CEB731FB474");
struct IMeasuredShape : IUnknown
{
    // A point for each place with that measure, moved to the right of the line by the offset.
    ZUVO_METHOD GetPointsAtMeasure(double measure, double offset, IArray** points) noexcept = 0;

    // A polyline that runs against the route when `from` is the larger; null when nothing lies between the two.
    ZUVO_METHOD GetPartBetween(double from, double to, IGeometry** part) noexcept = 0;
};

// A find page gives a result along a route as an array: the route's feature, then an object that answers this
// interface and one of the two below.
ZUVO_INTERFACE(IRouteLocation, "51B41C81-2FD6-4A1D-9C59-53C487F08416");
struct IRouteLocation : IUnknown
{
    ZUVO_METHOD get_RouteId(VARIANT* id) noexcept = 0;
};

ZUVO_INTERFACE(IRoutePointLocation, "9A9066D2-B880-4463-9C0B-262AD1E8144B");
struct IRoutePointLocation : IUnknown
{
    ZUVO_METHOD get_Measure(double* measure) noexcept = 0;
};

ZUVO_INTERFACE(IRouteLineLocation, "FB21FE34-3167-4D64-B6B1-7A52032F1F9A");
struct IRouteLineLocation : IUnknown
{
    ZUVO_METHOD get_FromMeasure(double* measure) noexcept = 0;
    ZUVO_METHOD get_ToMeasure(double* measure) noexcept = 0;
};
