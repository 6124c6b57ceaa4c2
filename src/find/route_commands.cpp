/*
 * Turns the chosen rows into places on routes and runs one network action on a single place.
 * CollectRouteLocations reads the rows, PlaceOnRoute finds the shape and the measures, and the
 * command passes shape and label to the hook. Nothing is kept between calls, so get_Enabled and
 * OnClick each judge the choice as it is at that moment.
 */
#include "find/route_commands.h"

#include "find/chosen_rows.h"
#include "framework/text.h"
#include "module/module.h"
#include "platform/routes.h"

namespace zuvo
{
namespace
{

struct RoutePlace
{
    ComPtr<IGeometry> shape;
    std::wstring label;
};

std::wstring MeasureText(double measure)
{
    return ToText(Variant(measure)).value_or(L"");
}

// Labelled with its measures alone.
RoutePlace PlaceOnRoute(IMeasuredShape* route, IRouteLocation* location)
{
    // A point is tried before a line; a location that is neither ends in an empty place, which the
    // caller skips.
    if (const auto point = As<IRoutePointLocation>(location))
    {
        const double measure = Get(point, &IRoutePointLocation::get_Measure);
        const auto points = Get(route, &IMeasuredShape::GetPointsAtMeasure, measure, 0.0);
        // A measure can occur at several points of a route; the first one found is taken.
        return {As<IGeometry>(Get(points, &IArray::get_Element, 0)), MeasureText(measure)};
    }
    if (const auto line = As<IRouteLineLocation>(location))
    {
        const double from = Get(line, &IRouteLineLocation::get_FromMeasure);
        const double to = Get(line, &IRouteLineLocation::get_ToMeasure);
        return {Get(route, &IMeasuredShape::GetPartBetween, from, to),
                Format(L"%s-%s", MeasureText(from), MeasureText(to))};
    }
    return {};
}

// A row of another kind, or a location that is not on its route, is passed over.
std::vector<RoutePlace> CollectRouteLocations(const CHookActions& hook)
{
    const auto rows = hook.IsValid() ? ReadChosenRows().rows : nullptr;
    if (!rows)
        return {};
    std::vector<RoutePlace> places;
    for (const auto& row : RowsIn(rows))
    {
        // A usable row is an array with the route's feature at 0 and the location at 1.
        const auto route = As<IFeature>(Get(As<IArray>(row), &IArray::get_Element, 0));
        const auto location = As<IRouteLocation>(Get(As<IArray>(row), &IArray::get_Element, 1));
        RoutePlace place = PlaceOnRoute(As<IMeasuredShape>(Get(route, &IFeature::get_Shape)), location);
        if (!place.shape)
            continue;
        // A line from 10 to 25 on route R5 becomes "[10-25] R5". Without an id the label stays
        // "10-25".
        if (const auto id = ToText(Get(location, &IRouteLocation::get_RouteId)).value_or(L""); !id.empty())
            place.label = Format(L"[%s] %s", place.label, id);
        places.push_back(std::move(place));
    }
    return places;
}

} // namespace

// The entry is read only here. Its labeled flag is not consulted, as OnClick always passes a
// label.
FindTabRouteContextMenuItemMap::FindTabRouteContextMenuItemMap(const MenuEntry& entry) noexcept
    : BaseCommand(ResourceInstance(), entry.description.bitmapId, 0, entry.description.captionId, 0, 0,
                  entry.description.name),
      m_action(entry.action)
{
}

STDMETHODIMP FindTabRouteContextMenuItemMap::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_Hook(hook);
    return m_hook.IsValid() ? S_OK : E_INVALIDARG;
}

STDMETHODIMP FindTabRouteContextMenuItemMap::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        const auto places = CollectRouteLocations(m_hook);
        // Counts the places found, not the rows chosen: one location beside a row of another kind
        // still enables the command.
        return places.size() == 1 && m_hook.get_ActionEnable(places.front().shape, m_action);
    });
}

STDMETHODIMP FindTabRouteContextMenuItemMap::OnClick() noexcept
{
    // Keeps the command alive if the action makes the host let go of it.
    const ComPtr<ICommand> self = this;
    return Guard([&] {
        const auto places = CollectRouteLocations(m_hook);
        // None or several places give S_FALSE, and no action runs.
        return places.size() == 1 ? m_hook.DoAction(places.front().shape, places.front().label.c_str(), m_action)
                                  : S_FALSE;
    });
}

} // namespace zuvo
