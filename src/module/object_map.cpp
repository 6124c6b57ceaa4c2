#include "module/object_map.h"

#include "identify/identify_array.h"
#include "platform/categories.h"
#include "zuvoControls/classes.h"

namespace zuvo
{
namespace
{

[[maybe_unused]] constexpr GUID Commands[] = {CATID_ControlsCommands};
[[maybe_unused]] constexpr GUID MapCommands[] = {CATID_ControlsCommands, CATID_MapCommands};
[[maybe_unused]] constexpr GUID GlobeCommands[] = {CATID_ControlsCommands, CATID_GlobeCommands};

constexpr ClassEntry Classes[] = {
    {CLSID_IdentifyArray, L"IdentifyArray", CreateInstanceOf<CIdentifyArray>},
};

} // namespace

std::span<const ClassEntry> ObjectMap() noexcept
{
    return Classes;
}

} // namespace zuvo
