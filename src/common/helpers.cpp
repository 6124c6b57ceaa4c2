/*
 * Converts device pixels to map points and keeps popup menus within reach.
 */
#include "common/helpers.h"

#include <algorithm>

namespace zuvo
{

IPoint* ScreenToMapPoint(IScreenDisplay* display, long x, long y, IPoint* point) noexcept
{
    if (!point)
        return nullptr;
    const auto transform = Get(display, &IDisplay::get_Transform);
    POINT pixel{x, y};
    Vertex position;
    // A failed conversion also leaves the point as it was, and it is still returned.
    if (transform && SUCCEEDED(transform->TransformPoints(1, &pixel, &position, TransformOption::DeviceToMap)))
        point->put_Position(position);
    return point;
}

ComPtr<IPoint> MapPointAt(IScreenDisplay* display, long x, long y, ISpatialReference* system)
{
    const auto point = Create<IPoint>(CLSID_Point);
    Check(point->putref_SpatialReference(system));
    return ScreenToMapPoint(display, x, y, point);
}

long ClampToMonitorWorkArea(long x, long y) noexcept
{
    MONITORINFO nearest{};
    nearest.cbSize = sizeof nearest;
    // A point on some monitor keeps its x, even outside the work area. Elsewhere, with a nearest
    // work area from 0 to 1920, -15 becomes 0 and 2000 becomes 1920.
    if (MonitorFromPoint({x, y}, MONITOR_DEFAULTTONULL) ||
        !GetMonitorInfoW(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), &nearest))
        return x;
    return std::clamp(x, nearest.rcWork.left, nearest.rcWork.right);
}

} // namespace zuvo
