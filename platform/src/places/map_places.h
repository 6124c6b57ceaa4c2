#pragma once

#include "framework/com_object.h"
#include "platform/places.h"

#include <map>

// Between the platform's own objects only.
ZUVO_INTERFACE(IMapPlaces, "6D9F74FD-EFF0-4CA0-A64D-9B882BEA56EE");
struct IMapPlaces : IUnknown
{
    virtual std::vector<zuvo::ComPtr<IGraphicElement>>& Places(PlaceList list) = 0;
};

namespace zuvo::platform
{

// An entry that gives a map its lists of places. Whoever changes a list has the map's graphics drawn again.
class MapPlaces : public IMapPlaces
{
public:
    using Interfaces = InterfaceList<IMapPlaces>;

    std::vector<ComPtr<IGraphicElement>>& Places(PlaceList list) override { return m_lists[list]; }

protected:
    void DrawPlaces(IDisplay* display, ITrackCancel* tracker) const
    {
        for (const auto& [list, places] : m_lists)
        {
            if (list == PlaceList::Bookmarks)
                continue;
            for (const auto& place : places)
                place->Draw(display, tracker);
        }
    }

private:
    std::map<PlaceList, std::vector<ComPtr<IGraphicElement>>> m_lists;
};

} // namespace zuvo::platform
