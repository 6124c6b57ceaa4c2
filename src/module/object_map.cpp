#include "module/object_map.h"

#include "display_tools/credits.h"
#include "display_tools/flicker_rate.h"
#include "display_tools/globe_flicker.h"
#include "display_tools/globe_swipe.h"
#include "display_tools/map_flicker.h"
#include "display_tools/map_swipe.h"
#include "display_tools/transparency_command.h"
#include "hyperlink/globe_hyperlink_tool.h"
#include "hyperlink/map_hyperlink_tool.h"
#include "identify/identify_array.h"
#include "measure/measure_tool.h"
#include "platform/categories.h"
#include "zuvoControls/classes.h"

namespace zuvo
{
namespace
{

constexpr GUID Commands[] = {CATID_ControlsCommands};
constexpr GUID MapCommands[] = {CATID_ControlsCommands, CATID_MapCommands};
constexpr GUID GlobeCommands[] = {CATID_ControlsCommands, CATID_GlobeCommands};
constexpr GUID MapAndGlobeCommands[] = {CATID_ControlsCommands, CATID_GlobeCommands, CATID_MapCommands};

constexpr ClassEntry Classes[] = {
    {CLSID_ControlsMapHyperlinkTool, L"ControlsMapHyperlinkTool", CreateInstanceOf<CQVHyperlink>, Commands},
    {CLSID_ServiceLayerCreditsDialog, L"ServiceLayerCreditsDialog", CreateInstanceOf<ServiceLayerCreditsDialog>},
    {CLSID_ControlsGlobeHyperlinkTool, L"ControlsGlobeHyperlinkTool",
     CreateInstanceOf<CControlsGlobeHyperlinkTool, Aggregation::Refused>, Commands},
    {CLSID_ControlsMapFlickerCommand, L"ControlsMapFlickerCommand", CreateInstanceOf<CControlsMapFlickerCommand>,
     MapCommands},
    {CLSID_ControlsGlobeFlickerCommand, L"ControlsGlobeFlickerCommand", CreateInstanceOf<CControlsGlobeFlickerCommand>,
     GlobeCommands},
    {CLSID_ControlsFlickerRateToolControl, L"ControlsFlickerRateToolControl",
     CreateInstanceOf<CControlsFlickerRateToolControl>, MapAndGlobeCommands},
    {CLSID_IdentifyArray, L"IdentifyArray", CreateInstanceOf<CIdentifyArray>},
    {CLSID_ControlsMapMeasureTool, L"ControlsMapMeasureTool", CreateInstanceOf<CQVMeasure>, MapCommands},
    {CLSID_ControlsMapSwipeTool, L"ControlsMapSwipeTool", CreateInstanceOf<CQVSwipe>, MapCommands},
    {CLSID_ControlsGlobeSwipeTool, L"ControlsGlobeSwipeTool", CreateInstanceOf<CControlsGlobeSwipeTool>, GlobeCommands},
    {CLSID_ControlsLayerTransparencyCommand, L"ControlsLayerTransparencyCommand",
     CreateInstanceOf<CControlsLayerTransparencyCommand>, Commands},
};

} // namespace

std::span<const ClassEntry> ObjectMap() noexcept
{
    return Classes;
}

} // namespace zuvo
