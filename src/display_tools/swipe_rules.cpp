/*
 * Holds the geometry of a swipe as functions without state. The cursor's nearest edge gives the
 * direction, and direction and cursor together give the rectangle to reveal. The cursor shape
 * follows from the same direction, so what the user sees agrees with what a press will do.
 */
#include "display_tools/swipe_rules.h"

#include "resources/picture_ids.h"

#include <algorithm>
#include <array>

namespace zuvo
{

SwipeDirection NearestEdge(const RECT& frame, POINT cursor) noexcept
{
    // In the order of the directions.
    const std::array distances{cursor.x - frame.left, frame.right - cursor.x, cursor.y - frame.top,
                               frame.bottom - cursor.y};
    // In a frame of 100 by 80, the point (10, 40) has the distances 10, 90, 40, 40: index 0, plus
    // 1, is FromLeft. The tie at 40 does not matter, as just the smallest distance is counted. At
    // (10, 10) the smallest occurs twice, so there is no direction.
    const auto nearest = std::ranges::min_element(distances);
    if (std::ranges::count(distances, *nearest) > 1)
        return SwipeDirection::None;
    return static_cast<SwipeDirection>(nearest - distances.begin() + 1);
}

std::optional<RECT> RevealedArea(const RECT& frame, SwipeDirection direction, POINT cursor, bool whole) noexcept
{
    // Tested before the direction, so the whole frame is available even with None.
    if (whole)
        return frame;

    // The captured mouse can leave the frame.
    const long x = std::max(frame.left, std::min(cursor.x, frame.right));
    const long y = std::max(frame.top, std::min(cursor.y, frame.bottom));
    switch (direction)
    {
    case SwipeDirection::FromLeft:
        return RECT{frame.left, frame.top, x, frame.bottom};
    case SwipeDirection::FromRight:
        return RECT{x, frame.top, frame.right, frame.bottom};
    case SwipeDirection::FromTop:
        return RECT{frame.left, frame.top, frame.right, y};
    case SwipeDirection::FromBottom:
        return RECT{frame.left, y, frame.right, frame.bottom};
    default:
        return std::nullopt;
    }
}

UINT SwipeCursor(SwipeDirection direction, bool swiping, bool whole) noexcept
{
    if (whole)
        return IDCUR_SWIPE_WHOLE;
    switch (direction)
    {
    case SwipeDirection::FromLeft:
        return swiping ? IDCUR_SWIPING_HORIZONTALLY : IDCUR_SWIPE_RIGHT;
    case SwipeDirection::FromRight:
        return swiping ? IDCUR_SWIPING_HORIZONTALLY : IDCUR_SWIPE_LEFT;
    case SwipeDirection::FromTop:
        return swiping ? IDCUR_SWIPING_VERTICALLY : IDCUR_SWIPE_DOWN;
    case SwipeDirection::FromBottom:
        return swiping ? IDCUR_SWIPING_VERTICALLY : IDCUR_SWIPE_UP;
    default:
        return IDCUR_SWIPE_NO_DIRECTION;
    }
}

} // namespace zuvo
