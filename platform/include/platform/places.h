// The named places that the stock actions collect. They belong to the map that is shown, and last as long as it does.
#pragma once

#include "platform/collections.h"
#include "platform/symbols.h"

// All but the bookmarks are drawn as named markers. Nothing routes between stops or around barriers.
enum class PlaceList : long
{
    Bookmarks,
    MyPlaces,
    Stops,
    Barriers,
    NetworkObjects,
};

// Answered by a host control.
ZUVO_INTERFACE(IHostPlaces, "B21C32E7-C566-4696-A898-2A3EAE6D7494");
struct IHostPlaces : IUnknown
{
    // Graphic elements, each with its name and geometry, in the order of adding.
    ZUVO_METHOD get_Places(PlaceList list, IArray** places) noexcept = 0;
};
