/*
 * Builds the six result menus as constant tables, which the menu and item classes later read by
 * reference. Entries are constants made by Plain or Labeled. AddressMenu and FeatureMenu supply a
 * menu's name, caption and default position, and Filled lays its groups out in three parallel
 * arrays. One index serves all three, so an entry, its subtype record and its menu item stay in
 * step. Menus hold pointers to the shared entries, so a change to an entry reaches each menu that
 * lists it.
 */
#include "find/menu_layouts.h"

#include "resources/common_ids.h"
#include "resources/find_ids.h"
#include "resources/picture_ids.h"
#include "zuvoControls/classes.h"

namespace zuvo
{
namespace
{

// The arguments run name, caption, image, while the record starts with the image. Both ids are
// unsigned, so a swapped pair still compiles.
constexpr MenuEntry Plain(const wchar_t* name, unsigned captionId, unsigned imageId, HookAction action)
{
    return {{imageId, 0, captionId, 0, 0, name}, action, false};
}

// Differs from Plain in the flag alone, which makes a click collect labels along with the shapes.
constexpr MenuEntry Labeled(const wchar_t* name, unsigned captionId, unsigned imageId, HookAction action)
{
    return {Plain(name, captionId, imageId, action).description, action, true};
}

constexpr auto Flash = Plain(L"Layer_FlashCM", IDS_MENU_FLASH, IDP_FLASH, HookAction::FlashResults);
constexpr auto ZoomTo = Plain(L"Layer_ZoomCM", IDS_MENU_ZOOM_TO, IDP_ZOOM_TO, HookAction::ZoomTo);
constexpr auto PanTo = Plain(L"Layer_PanCM", IDS_MENU_PAN_TO, IDP_PAN_TO, HookAction::PanTo);
constexpr auto Bookmark =
    Labeled(L"Layer_CreateBookmarkCM", IDS_MENU_CREATE_BOOKMARK, IDP_BOOKMARK, HookAction::CreateBookmark);
constexpr auto Identify = Plain(L"Layer_IdentifyCM", IDS_MENU_IDENTIFY, IDP_IDENTIFY, HookAction::Identify);
constexpr auto Select = Plain(L"Layer_SelectCM", IDS_MENU_SELECT, IDP_SELECT, HookAction::Select);
constexpr auto Unselect = Plain(L"Layer_UnSelectCM", IDS_MENU_UNSELECT, IDP_UNSELECT, HookAction::Unselect);
constexpr auto Graphic = Labeled(L"Layer_AddGraphicCM", IDS_MENU_ADD_GRAPHIC, IDP_ADD_GRAPHIC, HookAction::AddGraphic);
constexpr auto LabeledGraphic = Labeled(L"Layer_AddGraphicLabelCM", IDS_MENU_ADD_LABELED_GRAPHIC,
                                        IDP_ADD_LABELED_GRAPHIC, HookAction::AddLabeledGraphic);
constexpr auto Callout = Labeled(L"Layer_AddCalloutCM", IDS_MENU_ADD_CALLOUT, IDP_ADD_CALLOUT, HookAction::AddCallout);
constexpr auto AddPlace =
    Labeled(L"Layer_AddMyPlacesCM", IDS_MENU_ADD_TO_MY_PLACES, IDP_ADD_TO_MY_PLACES, HookAction::AddToMyPlaces);
constexpr auto ManagePlaces =
    Plain(L"Layer_ManageMyPlacesCM", IDS_MENU_MANAGE_MY_PLACES, IDP_MANAGE_MY_PLACES, HookAction::ManageMyPlaces);
constexpr auto Stop = Labeled(L"Layer_AddFindRouteStopCM", IDS_MENU_ADD_STOP, IDP_ADD_STOP, HookAction::AddStop);
constexpr auto Barrier =
    Labeled(L"Layer_AddFindRouteBarrierCM", IDS_MENU_ADD_BARRIER, IDP_ADD_BARRIER, HookAction::AddBarrier);
// The route commands use this entry too, through AddNetworkObjectEntry, and take their name,
// caption, image and action from it.
constexpr auto AddObject = Labeled(L"Layer_AddNetworkAnalysisObjectCM", IDS_MENU_ADD_NETWORK_OBJECT,
                                   IDP_ADD_NETWORK_OBJECT, HookAction::AddNetworkObject);
constexpr auto MoveObject = Labeled(L"Layer_MoveNetworkAnalysisObjectCM", IDS_MENU_MOVE_NETWORK_OBJECT,
                                    IDP_MOVE_NETWORK_OBJECT, HookAction::MoveNetworkObject);

using Groups = std::initializer_list<std::initializer_list<const MenuEntry*>>;

// The callers initialize constinit objects, so this runs during compilation, and an at() beyond
// Capacity stops the build instead of throwing. The layout arrives with its leading fields set and
// its arrays empty.
constexpr MenuLayout Filled(MenuLayout layout, const CLSID& itemClass, Groups groups)
{
    std::size_t position = 0;
    for (const auto& group : groups)
    {
        // Marks the first entry of each group except at the top of the menu; the exchange below
        // clears the mark for the rest of the group. Groups of 3, 1 and 2 entries mark positions 3
        // and 4.
        bool beginsGroup = position > 0;
        for (const MenuEntry* entry : group)
        {
            layout.entries.at(position) = entry;
            layout.subTypes.at(position) = entry->description;
            // Stores the address of the class id, which therefore needs static storage. The
            // position moves on only here, after all three arrays have used it.
            layout.items.at(position++) = {&itemClass, ToVariantBool(std::exchange(beginsGroup, false))};
        }
    }
    // The subtype table is handed on as a bare pointer without a count, so its end has to be
    // marked in the data.
    layout.subTypes.at(position) = BaseCommandSubType::s_EmptyCommandSubItem;
    return layout;
}

constexpr long ThirdEntry = 2;
constexpr long FourthEntry = 3;

constexpr MenuLayout AddressMenu(MenuHost host, const CLSID& itemClass, Groups groups)
{
    return Filled({L"Find_CorvaneLocatorAddressFindContextMenu", IDS_ADDRESS_MENU, host, ThirdEntry}, itemClass,
                  groups);
}

constexpr MenuLayout FeatureMenu(MenuHost host, const CLSID& itemClass, Groups groups)
{
    // Position 3 is Identify in the document viewer's menu but Bookmark in the other two, which
    // take position 2, PanTo.
    const long defaultItem = host == MenuHost::DocumentViewer ? FourthEntry : ThirdEntry;
    return Filled({L"Find_FeatureFindContextMenu", IDS_FEATURE_MENU, host, defaultItem}, itemClass, groups);
}

} // namespace

constinit const MenuEntry& AddNetworkObjectEntry = AddObject;
constinit const MenuEntry& MoveNetworkObjectEntry = MoveObject;

// clang-format off
constinit const MenuLayout AddressMenuQV = AddressMenu(
    MenuHost::DocumentViewer, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsQV,
    {{&Flash, &ZoomTo, &PanTo}, {&Graphic, &LabeledGraphic, &Callout}, {&AddPlace, &ManagePlaces}, {&Stop, &Barrier}});

constinit const MenuLayout AddressMenuGlobe = AddressMenu(
    MenuHost::Globe, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe,
    {{&Flash, &ZoomTo, &PanTo}, {&Bookmark, &Graphic, &LabeledGraphic, &Callout}, {&AddPlace, &ManagePlaces}});

// Holds 3 + 4 + 2 + 2 + 2 = 13 entries, so the end record takes index 13, the last that Capacity
// allows. One more entry needs a larger Capacity.
constinit const MenuLayout AddressMenuMap = AddressMenu(
    MenuHost::Map, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsMap,
    {{&Flash, &ZoomTo, &PanTo}, {&Bookmark, &Graphic, &LabeledGraphic, &Callout}, {&AddPlace, &ManagePlaces},
     {&Stop, &Barrier}, {&AddObject, &MoveObject}});

constinit const MenuLayout FeatureMenuQV = FeatureMenu(
    MenuHost::DocumentViewer, CLSID_FindTabFeaturesContextMenuItemsQV,
    {{&Flash, &ZoomTo, &PanTo}, {&Identify}, {&AddPlace, &ManagePlaces}});

constinit const MenuLayout FeatureMenuGlobe = FeatureMenu(
    MenuHost::Globe, CLSID_FindTabFeaturesContextMenuItemsGlobe,
    {{&Flash, &ZoomTo, &PanTo}, {&Bookmark, &Identify}, {&Select, &Unselect}, {&AddPlace, &ManagePlaces}});

constinit const MenuLayout FeatureMenuMap = FeatureMenu(
    MenuHost::Map, CLSID_FindTabFeaturesContextMenuItemsMap,
    {{&Flash, &ZoomTo, &PanTo}, {&Bookmark, &Identify}, {&Select, &Unselect}, {&AddPlace, &ManagePlaces},
     {&Stop, &Barrier}, {&AddObject, &MoveObject}});
// clang-format on

} // namespace zuvo
