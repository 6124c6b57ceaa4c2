/*
 * Offers the commands for a node of the result tree, by context menu and by keys. OnContextMenu
 * settles which node is meant, selects it, has MenuEntriesFor describe the entries and runs the
 * chosen one after the menu has closed. Entries that act on the map go through m_actions, others
 * run commands of the host application. The two toggles store their switch and refill the tree
 * from the results that are still held.
 */
#include "hyperlink/hyperlink_manager_dialog.h"
#include "identify/identify_dlg.h"
#include "identify/identify_helpers.h"
#include "identify/node_features.h"
#include "platform/application_commands.h"
#include "platform/commands.h"
#include "resources/common_ids.h"
#include "resources/identify_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

// The submenu's items carry their links as item data, so the chosen item leads straight back to
// its link. Data that holds no link launches nothing.
void LaunchChosenLink(const CHookHelper& hook, IPopupMenu* menu, IFeatureLayerInfo* layer)
{
    const Variant data = Get(menu, &IPopupMenu::get_ItemData, Get(menu, &IPopupMenu::get_ChosenItem));
    if (const auto link = As<IFeatureLink>(ObjectIn(data)))
        LaunchHyperlink(hook, {nullptr, layer, link});
}

} // namespace

void CQVIdentifyDlg::OnContextMenu(POINT screen)
{
    POINT at = screen;
    ScreenToClient(m_tree.Handle(), &at);
    IdentifyTreeItem* node = nullptr;
    // A menu opened from the keyboard has no mouse position, so it belongs to the selected node
    // and is placed at that node's row further down.
    if (IsKeyboardPoint(screen))
        node = m_tree.Selected();
    else if (const RECT bounds = ScreenRect(m_tree.Handle()); PtInRect(&bounds, screen))
        node = m_tree.HitTest(at).node;
    if (!node)
        return;
    if (IsKeyboardPoint(screen))
        at = MenuPointUnder(m_tree.Handle(), m_tree.RowBounds(*node));

    {
        // Selecting raises TVN_SELCHANGED, whose handler would show the node as well; the flag
        // silences it, and ShowNode below does the work once.
        const ScopedFlag quiet(m_selectingQuietly);
        m_tree.Select(*node);
    }
    ShowNode(node, true, false);

    const auto specialLayer = FindSpecialResultLayer(m_results, *node);
    const auto application = Get(m_hook, &CHookHelper::get_AppHookHelperAdminObject);
    // Read before the item is replaced, so that it can be put back.
    const auto formerItem = Get(application, &IAppHookHelperAdmin::get_ContextItem);
    const auto setContextItem = [&](IUnknown* item) {
        if (application)
            application->putref_ContextItem(item);
    };
    // The node's layer is the host's context item while the menu is open and the chosen entry
    // runs. The restoring code uses nothing but locals, so it works even if the window has gone by
    // then.
    const ScopeExit restore([&] { setContextItem(formerItem); });
    setContextItem(specialLayer ? specialLayer : GetNodeLayer(*node));

    // The host's messages are delivered while the menu is open, and may release the tool or empty the tree.
    const Lifetime::Watch alive(ObjectLifetime());
    const std::vector<PopupEntry> entries = MenuEntriesFor(*node, specialLayer != nullptr);
    // The order of the tests matters: m_tree may be read only if the window is still alive. Some
    // entries refer to the node itself, so nothing runs unless it is still the selected one.
    if (const PopupEntry* chosen = ChooseFrom(entries, m_tree.Handle(), at);
        chosen && alive && m_tree.Selected() == node)
        chosen->run();
}

// An entry takes along what it needs after a dialog, which the window may not outlive.
std::vector<PopupEntry> CQVIdentifyDlg::MenuEntriesFor(IdentifyTreeItem& node, bool isSpecial)
{
    const auto geometry = GetNodeGeometry(node);
    const auto layer = GetNodeLayer(node);
    const NodeFeature feature = GetNodeFeature(node);
    // Special results get empty arrays, which disables Select and Unselect through onFeatures.
    const FeatureArrays arrays = isSpecial ? FeatureArrays() : GetNodeFeatureArrays(node);
    // Without the permission, or for a special result, links stays null and the hyperlink submenu
    // is disabled.
    const auto links = !isSpecial && m_hook.HasPermission(Permission::Hyperlink)
                           ? BuildHyperlinkItems(feature.links, feature.id)
                           : nullptr;
    // If either command is null, its entry is left out of the menu by way of present.
    const auto attributeTable = FindHostCommand(AttributeTableCommand.In(m_hook.IsGlobe()));
    const auto layerProperties = FindHostCommand(LayerPropertiesCommand.In(m_hook.IsGlobe()));

    const bool mayEdit = !m_actions.IsDrovik();
    const auto onShape = [&](HookAction action) { return geometry && m_actions.get_ActionEnable(geometry, action); };
    const auto onFeatures = [&](HookAction action) {
        return arrays.features && m_actions.get_ActionEnable(arrays.features, arrays.layers, action);
    };

    // clang-format off
    return {
        {.captionId = IDS_MENU_FLASH, .bitmapId = IDP_FLASH,
         .run = [this, &node] { ActOnNode(&node); },
         .enabled = onShape(HookAction::FlashResults)},
        {.captionId = IDS_MENU_ZOOM_TO, .bitmapId = IDP_ZOOM_TO,
         .run = [this, geometry] { GoToSelected(geometry, HookAction::ZoomTo); },
         .enabled = onShape(HookAction::ZoomTo)},
        {.captionId = IDS_MENU_PAN_TO, .bitmapId = IDP_PAN_TO,
         .run = [this, geometry] { GoToSelected(geometry, HookAction::PanTo); },
         .enabled = onShape(HookAction::PanTo)},

        {.captionId = IDS_TREE_SELECT, .bitmapId = IDP_SELECT,
         .run = [this, arrays] { m_actions.DoAction(arrays.features, arrays.layers, HookAction::Select); },
         .beginsGroup = true, .present = mayEdit, .enabled = onFeatures(HookAction::Select)},
        {.captionId = IDS_MENU_UNSELECT, .bitmapId = IDP_UNSELECT,
         .run = [this, arrays] { m_actions.DoAction(arrays.features, arrays.layers, HookAction::Unselect); },
         .present = mayEdit, .enabled = onFeatures(HookAction::Unselect)},

        {.captionId = IDS_TREE_HYPERLINKS,
         .run = [hook = m_hook, links, feature] { LaunchChosenLink(hook, links, feature.layer); },
         .beginsGroup = true, .enabled = links != nullptr, .submenu = links},
        {.captionId = IDS_TREE_ADD_HYPERLINK,
         .run = [feature] { AddHyperlinkToFeature(feature.links, feature.id); },
         .present = mayEdit && !isSpecial, .enabled = feature.links != nullptr},
        {.captionId = IDS_TREE_MANAGE_HYPERLINKS,
         .run = [this, feature] {
             CHyperlinkManagerDialog(m_hook, feature.feature, feature.layer).DoModal(GetActiveWindow());
         },
         .present = mayEdit && !isSpecial, .enabled = feature.links != nullptr},

        {.captionId = IDS_MENU_CREATE_BOOKMARK, .bitmapId = IDP_BOOKMARK,
         .run = [this, geometry, label = node.label] {
             // The label is the entry's own copy, so its text stays valid throughout the call even
             // if the node is removed meanwhile.
             m_actions.DoAction(geometry, label.c_str(), HookAction::CreateBookmark);
         },
         .beginsGroup = true, .present = mayEdit, .enabled = onShape(HookAction::CreateBookmark)},

        {.captionId = IDS_TREE_REMOVE, .run = [this, &node] { RemoveNode(node); }, .beginsGroup = true},

        {.captionId = IDS_TREE_SORT, .run = [this] { ToggleSortLayers(); },
         .beginsGroup = true, .checked = m_sortLayers},
        {.captionId = IDS_TREE_SHOW_RELATED_FIELDS, .run = [this] { ToggleShowRelatedFields(); },
         .checked = m_showRelatedFields},

        {.captionId = IDS_TREE_COPY_RECORD, .run = [this] { CopyRecord(); },
         .beginsGroup = true, .enabled = m_pane.HasFields()},

        {.captionId = IDS_TREE_ATTRIBUTE_TABLE, .bitmapId = IDP_ATTRIBUTE_TABLE,
         .run = [attributeTable] { attributeTable->OnClick(); },
         .beginsGroup = true, .present = attributeTable != nullptr,
         .enabled = !isSpecial && Is<IFeatureLayerInfo>(layer) && Get(layer, &ILayer::get_Usable)},
        {.captionId = IDS_TREE_LAYER_PROPERTIES, .bitmapId = IDP_LAYER_PROPERTIES,
         .run = [this, layerProperties] { RunLayerProperties(layerProperties); },
         .present = layerProperties != nullptr,
         .enabled = !m_hostCommandRunning && Get(layerProperties, &ICommand::get_Enabled)},
    };
    // clang-format on
}

ComPtr<ICommand> CQVIdentifyDlg::FindHostCommand(REFCLSID clsid) const
{
    const auto application = Get(m_hook, &CHookHelper::get_AppHookHelperAdminObject);
    return As<ICommand>(Get(application, &IAppHookHelperAdmin::FindCommand, MakeUid(clsid)));
}

void CQVIdentifyDlg::RunLayerProperties(ICommand* command)
{
    // The command may deliver messages that destroy this window, so the flag is cleared only if
    // the object still exists. While it is set, MenuEntriesFor disables the entry, which keeps the
    // command from being started a second time.
    const Lifetime::Watch alive(ObjectLifetime());
    m_hostCommandRunning = true;
    command->OnClick();
    if (alive)
        m_hostCommandRunning = false;
}

// The view is painted first, or it would paint over the flash.
void CQVIdentifyDlg::GoToSelected(IGeometry* geometry, HookAction action) const
{
    m_actions.DoAction(geometry, action);
    if (HWND view = m_hook.OwnerWindow())
    {
        // Carries out a pending paint at once instead of leaving it to the message queue, where it
        // would come after the flash.
        UpdateWindow(view);
        ActOnNode(m_tree.Selected());
    }
}

void CQVIdentifyDlg::CopyRecord() const
{
    // The menu entry is disabled without fields, but Ctrl+C and Ctrl+Insert come here directly.
    if (!m_pane.HasFields())
        return;
    m_pane.SelectAllFields();
    m_pane.CopySelectedFields();
}

void CQVIdentifyDlg::ToggleSortLayers()
{
    ToggleAndRefill(m_sortLayers, SortLayersValue);
}

void CQVIdentifyDlg::ToggleShowRelatedFields()
{
    ToggleAndRefill(m_showRelatedFields, ShowRelatedFieldsValue);
}

void CQVIdentifyDlg::ToggleAndRefill(bool& flag, const wchar_t* storedAs)
{
    // The flag is a reference to the member, so the new value is in force before ShowResults fills
    // the tree again. The first false keeps the refill from flashing the results.
    flag = !flag;
    WriteIdentifySwitch(storedAs, flag);
    ClearResults();
    ShowResults(m_results, false, false);
}

void CQVIdentifyDlg::OnTreeKeyDown(WORD key)
{
    if (m_tree.Roots().empty())
        return;
    // The Ctrl shortcuts are handled before the selection is looked at, because copying and
    // sorting need no selected node.
    const bool control = IsControlHeld();
    if (control && (key == L'C' || key == VK_INSERT))
        return CopyRecord();
    if (control && key == L'S')
        return ToggleSortLayers();

    IdentifyTreeItem* node = m_tree.Selected();
    if (!node)
        return;
    const bool opens = key == VK_RIGHT || key == VK_ADD || key == VK_OEM_PLUS;
    const bool closes = key == VK_SUBTRACT || key == VK_OEM_MINUS;
    // An expanded node reacts to the closing keys and a collapsed one to the opening keys: minus
    // closes an open node, while Right on it changes nothing here. Holding Ctrl applies the change
    // to the siblings too.
    if (m_tree.IsExpanded(*node) ? closes : opens)
        ToggleNodeExpansion(*node, control);
    else if (key == VK_DELETE)
        m_tree.Remove(*node); // its result stays, and is listed again by the next fill
}

} // namespace zuvo
