#pragma once

#include "framework/compiler.h"

#include <optional>

namespace zuvo
{

// The edge from which the view is peeled.
enum class SwipeDirection : long
{
    None = 0,
    FromLeft = 1,
    FromRight = 2,
    FromTop = 3,
    FromBottom = 4,
};

// None when two edges are equally near.
SwipeDirection NearestEdge(const RECT& frame, POINT cursor) noexcept;

// What lies between the edge and the cursor; nothing without a direction, unless the whole frame is wanted.
std::optional<RECT> RevealedArea(const RECT& frame, SwipeDirection direction, POINT cursor, bool whole) noexcept;

// The resource id of the cursor while a layer is chosen.
UINT SwipeCursor(SwipeDirection direction, bool swiping, bool whole) noexcept;

} // namespace zuvo
