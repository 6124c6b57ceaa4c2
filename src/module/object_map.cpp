#include "module/object_map.h"

#include "display_tools/credits.h"
#include "display_tools/flicker_rate.h"
#include "display_tools/globe_flicker.h"
#include "display_tools/globe_swipe.h"
#include "display_tools/map_flicker.h"
#include "display_tools/map_swipe.h"
#include "display_tools/transparency_command.h"
#include "find/address_result.h"
#include "find/features_page.h"
#include "find/find_commands.h"
#include "find/find_dlg.h"
#include "find/locations_page.h"
#include "find/locator_page.h"
#include "find/result_menus.h"
#include "find/route_commands.h"
#include "find/row_writer.h"
#include "hyperlink/globe_hyperlink_tool.h"
#include "hyperlink/map_hyperlink_tool.h"
#include "identify/attachments/attachments_dlg.h"
#include "identify/globe_identify_tool.h"
#include "identify/identify_array.h"
#include "identify/map_identify_tool.h"
#include "measure/globe_measure_tool.h"
#include "measure/measure_tool.h"
#include "measure/scene_dialog_helper.h"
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
constexpr GUID FindPages[] = {CATID_MapFindPages, CATID_GlobeFindPages};
constexpr GUID AddressPages[] = {CATID_MapFindPages, CATID_GlobeFindPages, CATID_MapAddressPages,
                                 CATID_GlobeAddressPages};

constexpr ClassEntry Classes[] = {
    {CLSID_ControlsMapIdentifyTool, L"ControlsMapIdentifyTool", CreateInstanceOf<CQVIdentifyTool>, MapCommands},
    {CLSID_ControlsMapHyperlinkTool, L"ControlsMapHyperlinkTool", CreateInstanceOf<CQVHyperlink>, Commands},
    {CLSID_ControlsMapFindCommand, L"ControlsMapFindCommand", CreateInstanceOf<CQVFind>, MapCommands},
    {CLSID_AttachmentsDlg, L"AttachmentsDlg", CreateInstanceOf<AttachmentsDlg>},
    {CLSID_ServiceLayerCreditsDialog, L"ServiceLayerCreditsDialog", CreateInstanceOf<ServiceLayerCreditsDialog>},
    {CLSID_FindDlg, L"FindDlg", CreateInstanceOf<FindDlg>},
    {CLSID_FindDlgUpdate, L"FindDlgUpdate", CreateInstanceOf<FindDlgUpdate>},
    {CLSID_FindTabFeatures, L"FindTabFeatures", CreateInstanceOf<FindTabFeatures>, FindPages},
    {CLSID_FindTabFeaturesContextMenuMap, L"FindTabFeaturesContextMenuMap",
     CreateInstanceOf<FindTabFeaturesContextMenuMap, Aggregation::Refused>},
    {CLSID_FindTabFeaturesContextMenuItemsMap, L"FindTabFeaturesContextMenuItemsMap",
     CreateInstanceOf<FindTabFeaturesContextMenuItemsMap>, Commands},
    {CLSID_FindTabFeaturesContextMenuGlobe, L"FindTabFeaturesContextMenuGlobe",
     CreateInstanceOf<FindTabFeaturesContextMenuGlobe, Aggregation::Refused>},
    {CLSID_FindTabFeaturesContextMenuItemsGlobe, L"FindTabFeaturesContextMenuItemsGlobe",
     CreateInstanceOf<FindTabFeaturesContextMenuItemsGlobe>, Commands},
    {CLSID_FindTabFeaturesContextMenuQV, L"FindTabFeaturesContextMenuQV",
     CreateInstanceOf<FindTabFeaturesContextMenuQV, Aggregation::Refused>},
    {CLSID_FindTabFeaturesContextMenuItemsQV, L"FindTabFeaturesContextMenuItemsQV",
     CreateInstanceOf<FindTabFeaturesContextMenuItemsQV>, Commands},
    {CLSID_FindTabAddresses, L"FindTabAddresses", CreateInstanceOf<FindTabAddresses>, AddressPages},
    {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap, L"FindTabEmbeddedCorvaneLocatorContextMenuMap",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocatorContextMenuMap, Aggregation::Refused>},
    {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsMap, L"FindTabEmbeddedCorvaneLocatorContextMenuItemsMap",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocatorContextMenuItemsMap>, Commands},
    {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuGlobe, L"FindTabEmbeddedCorvaneLocatorContextMenuGlobe",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocatorContextMenuGlobe, Aggregation::Refused>},
    {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe, L"FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe>, Commands},
    {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuQV, L"FindTabEmbeddedCorvaneLocatorContextMenuQV",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocatorContextMenuQV, Aggregation::Refused>},
    {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsQV, L"FindTabEmbeddedCorvaneLocatorContextMenuItemsQV",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocatorContextMenuItemsQV>, Commands},
    {CLSID_FindTabRouteAddNALocationContextMenuItemMap, L"FindTabRouteAddNALocationContextMenuItemMap",
     CreateInstanceOf<FindTabRouteAddNALocationContextMenuItemMap>},
    {CLSID_FindTabRouteMoveNALocationContextMenuItemMap, L"FindTabRouteMoveNALocationContextMenuItemMap",
     CreateInstanceOf<FindTabRouteMoveNALocationContextMenuItemMap>},
    {CLSID_ControlsGlobeHyperlinkTool, L"ControlsGlobeHyperlinkTool",
     CreateInstanceOf<CControlsGlobeHyperlinkTool, Aggregation::Refused>, Commands},
    {CLSID_ControlsGlobeFindCommand, L"ControlsGlobeFindCommand", CreateInstanceOf<CControlsGlobeFindCommand>,
     GlobeCommands},
    {CLSID_ControlsMapFlickerCommand, L"ControlsMapFlickerCommand", CreateInstanceOf<CControlsMapFlickerCommand>,
     MapCommands},
    {CLSID_ControlsGlobeFlickerCommand, L"ControlsGlobeFlickerCommand", CreateInstanceOf<CControlsGlobeFlickerCommand>,
     GlobeCommands},
    {CLSID_ControlsFlickerRateToolControl, L"ControlsFlickerRateToolControl",
     CreateInstanceOf<CControlsFlickerRateToolControl>, MapAndGlobeCommands},
    {CLSID_FindTabEmbeddedCorvaneLocator, L"FindTabEmbeddedCorvaneLocator",
     CreateInstanceOf<FindTabEmbeddedCorvaneLocator>},
    {CLSID_CorvaneAddressFindData, L"CorvaneAddressFindData", CreateInstanceOf<CorvaneAddressFindData>},
    {CLSID_MeasureDialogHelperSceneWrapper, L"MeasureDialogHelperSceneWrapper",
     CreateInstanceOf<MeasureDialogHelperSceneWrapper>},
    {CLSID_IdentifyArray, L"IdentifyArray", CreateInstanceOf<CIdentifyArray>},
    {CLSID_ControlsGlobeIdentifyTool, L"ControlsGlobeIdentifyTool",
     CreateInstanceOf<CControlsGlobeIdentifyTool, Aggregation::Refused>, GlobeCommands},
    {CLSID_ControlsMapMeasureTool, L"ControlsMapMeasureTool", CreateInstanceOf<CQVMeasure>, MapCommands},
    {CLSID_ControlsMapSwipeTool, L"ControlsMapSwipeTool", CreateInstanceOf<CQVSwipe>, MapCommands},
    {CLSID_ControlsGlobeMeasureTool, L"ControlsGlobeMeasureTool",
     CreateInstanceOf<CControlsGlobeMeasureTool, Aggregation::Refused>, GlobeCommands},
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
