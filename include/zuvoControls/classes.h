// The library's classes. Each is registered as "zuvoControls.<name>" and "zuvoControls.<name>.1".
#pragma once

#include "framework/compiler.h"

inline constexpr GUID LIBID_zuvoControls = zuvo::ParseGuid("5B1DED37-3251-40FD-8E9E-CC9D5053AA25");

inline constexpr CLSID CLSID_ControlsMapIdentifyTool = zuvo::ParseGuid("663B0893-B118-42BA-9E76-D9DC5EC77D02");
inline constexpr CLSID CLSID_ControlsMapHyperlinkTool = zuvo::ParseGuid("49DD2094-9839-49CC-82B5-C453726DF2EB");
inline constexpr CLSID CLSID_ControlsMapFindCommand = zuvo::ParseGuid("03B62E09-08CC-4A0F-B816-C907B06D37B7");
inline constexpr CLSID CLSID_AttachmentsDlg = zuvo::ParseGuid("D08155F1-31D0-4EAB-8888-67A64BE24A22");
inline constexpr CLSID CLSID_ServiceLayerCreditsDialog = zuvo::ParseGuid("F172904E-CBDC-446C-808A-7CA6E720510E");
inline constexpr CLSID CLSID_FindDlg = zuvo::ParseGuid("8C160B80-87C9-458A-9D34-1A8AFF0C43B3");
inline constexpr CLSID CLSID_FindDlgUpdate = zuvo::ParseGuid("CCF25114-3523-46D1-98C4-2951A7F88CE2");
inline constexpr CLSID CLSID_FindTabFeatures = zuvo::ParseGuid("8EC996AF-7F88-42EF-8593-8474C417735F");
inline constexpr CLSID CLSID_FindTabFeaturesContextMenuMap = zuvo::ParseGuid("93AC8DEF-1DF3-4441-AB60-C0DE384DED2F");
inline constexpr CLSID CLSID_FindTabFeaturesContextMenuItemsMap =
    zuvo::ParseGuid("6FF2812A-C0EF-436A-9284-F21EC87DB432");
inline constexpr CLSID CLSID_FindTabFeaturesContextMenuGlobe = zuvo::ParseGuid("1953B6A2-A533-4E51-85DB-1F00D51FD082");
inline constexpr CLSID CLSID_FindTabFeaturesContextMenuItemsGlobe =
    zuvo::ParseGuid("50AD500E-417D-4822-8BB0-1A75FD72ED4B");
inline constexpr CLSID CLSID_FindTabFeaturesContextMenuQV = zuvo::ParseGuid("99B5D25C-F3E3-403D-8F63-EBECA65BA515");
inline constexpr CLSID CLSID_FindTabFeaturesContextMenuItemsQV =
    zuvo::ParseGuid("26FB7BF1-C5DF-4B7F-8D38-81198769248F");
inline constexpr CLSID CLSID_FindTabAddresses = zuvo::ParseGuid("1A17867A-C990-4EE5-AC0E-640280CE41D3");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap =
    zuvo::ParseGuid("17F034E1-7379-44FC-A0BB-419FB18D34D6");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsMap =
    zuvo::ParseGuid("13230DCF-2EFC-4104-A10E-C1D44291DF92");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocatorContextMenuGlobe =
    zuvo::ParseGuid("6D39344F-EA7B-4FBB-A290-C629A9ECE11F");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe =
    zuvo::ParseGuid("42734948-2C16-4D28-AE1A-18B514AF2059");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocatorContextMenuQV =
    zuvo::ParseGuid("12577E36-0E03-4594-8B7D-5C50A7F211A8");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsQV =
    zuvo::ParseGuid("A7CAECDF-F7C2-45C7-B609-A60C1741A5E5");
inline constexpr CLSID CLSID_FindTabRouteAddNALocationContextMenuItemMap =
    zuvo::ParseGuid("87B16A86-C4BE-480E-A9DB-BE4FB57F6317");
inline constexpr CLSID CLSID_FindTabRouteMoveNALocationContextMenuItemMap =
    zuvo::ParseGuid("05F39DF0-F1CA-477A-AEF9-E9C481817EB7");
inline constexpr CLSID CLSID_ControlsGlobeHyperlinkTool = zuvo::ParseGuid("73048B01-847A-43CE-BE03-698C933353B6");
inline constexpr CLSID CLSID_ControlsGlobeFindCommand = zuvo::ParseGuid("F5F4112C-CB1C-47CF-948D-12B8D4E01ACC");
inline constexpr CLSID CLSID_ControlsMapFlickerCommand = zuvo::ParseGuid("E2D72244-8CA8-464A-A1F7-BF53CC3A2A24");
inline constexpr CLSID CLSID_ControlsGlobeFlickerCommand = zuvo::ParseGuid("14AB166D-3997-48E1-94B7-788BD59B29A8");
inline constexpr CLSID CLSID_ControlsFlickerRateToolControl = zuvo::ParseGuid("4BBEC681-5CDE-4CD5-A7F3-134E00F82D22");
inline constexpr CLSID CLSID_FindTabEmbeddedCorvaneLocator = zuvo::ParseGuid("FFAA9F1D-EBE3-4117-BAEE-CD7FE7ABEA94");
inline constexpr CLSID CLSID_CorvaneAddressFindData = zuvo::ParseGuid("72858164-B88B-42FA-8C85-07EAD787ADF4");
inline constexpr CLSID CLSID_MeasureDialogHelperSceneWrapper = zuvo::ParseGuid("51FE23FB-8866-4303-83F4-5E2C7E5EF9A5");
inline constexpr CLSID CLSID_IdentifyArray = zuvo::ParseGuid("33DD3C30-E6A2-40DA-8E12-B30D6724F3E7");
inline constexpr CLSID CLSID_ControlsGlobeIdentifyTool = zuvo::ParseGuid("4975588A-52C6-48E2-B76D-F412BB5ADCBD");
inline constexpr CLSID CLSID_ControlsMapMeasureTool = zuvo::ParseGuid("697B2F12-5857-4FFD-AFE1-FF65D78468BB");
inline constexpr CLSID CLSID_ControlsMapSwipeTool = zuvo::ParseGuid("474506E5-F372-4D9F-B281-244C88B88B55");
inline constexpr CLSID CLSID_ControlsGlobeMeasureTool = zuvo::ParseGuid("473DCD09-B7B5-48D3-8F14-A7AAF3D50396");
inline constexpr CLSID CLSID_ControlsGlobeSwipeTool = zuvo::ParseGuid("A8431B02-E2C8-4BEF-A80E-62617EA33AB8");
inline constexpr CLSID CLSID_ControlsLayerTransparencyCommand = zuvo::ParseGuid("74C11861-0B02-4CA5-A2FB-58FA59171069");
