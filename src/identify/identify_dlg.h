#pragma once

#include "identify/identify_info.h"
#include "identify/identify_status.h"
#include "identify/layer_choice.h"
#include "identify/menu_entries.h"
#include "identify/related_records.h"
#include "identify/result_tree.h"
#include "platform/commands.h"
#include "platform/layers_drop_down.h"
#include "platform/splitter.h"

namespace zuvo
{

// The modeless Identify window: the layer chooser, the result tree, the attribute pane and the status bar. Closing it
// only hides it. Every operation may be called while there is no window.
class CQVIdentifyDlg final : public CBaseDlg<CQVIdentifyDlg>, private IValidateLayersCallback
{
public:
    CQVIdentifyDlg();
    ~CQVIdentifyDlg() override;

    // The frame (identify_dlg.cpp).
    void CreateOwnedBy(HWND owner) noexcept { Create(owner, FALSE); }
    void CreateInside(HWND parent) noexcept;
    bool IsVisible() const noexcept { return IsWindowVisible(Handle()); }
    void SetHook(const CHookHelper& hook);
    HRESULT SetFocusMap(IBasicMap* map);
    void ReleaseMap();
    void UpdatePaneUnits() { m_pane.SetMapUnits(GetMapUnits(m_focusMap)); }
    CIdentifyInfo& Pane() noexcept { return m_pane; }
    void CloseRasterViewers() noexcept { m_pane.CloseRasterViewers(); }
    IdentifyStatusBar& Status() noexcept { return m_status; }

    // The layer chooser (identify_dlg_layers.cpp).
    HRESULT RefreshLayerList();
    HRESULT SelectLayer(ILayer* layer) const noexcept;
    BaseArray<ILayer*> GetLayersToIdentify() const;
    bool IsTopMostMode() const noexcept { return ChosenMode() == LayerMode::TopMost; }

    // The results (identify_dlg_results.cpp).
    HRESULT ShowResults(IIdentifyArray* results, bool flash, bool locateFromRow);
    void ClearResults();
    void ShowTreeMessage(const std::wstring& text);
    bool IsFeatureSelected() const noexcept;
    ComPtr<IPropertySet> GetSelectedFeatureRecord() const;

    // Both name the feature that the next fill selects: the one that is selected now, or this result.
    void RememberTreeState();
    void SetCurrentFeature(IIdentifyTarget* result);

private:
    static constexpr wchar_t SortLayersValue[] = L"SortLayersState";
    static constexpr wchar_t ShowRelatedFieldsValue[] = L"ShowRelatedFields";

    struct RememberedFeature
    {
        ComPtr<IUnknown> layer;
        long objectId = NoObjectId;
        std::wstring label;
    };

    struct LayerState
    {
        ComPtr<IUnknown> layer;
        bool expanded;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;
    bool OnInitDialog(LPARAM isChild) override;
    void OnDestroy();
    void OnCopy();

    // Placement and layout (identify_dlg_layout.cpp).
    static double ReadTopFraction();
    void ReadWindowPos() const;
    void WriteWindowPos() const;
    void OnSize();
    void OnSplitterMoved();
    void FollowDocking();
    RECT SplitArea() const noexcept;
    void ArrangeSplit(long barPosition) const noexcept;

    bool ValidateLayer(IBasicMap* map, ILayer* layer) noexcept override;
    bool ValidateLayerContainer(IBasicMap* map, ILayer* layer) noexcept override;
    std::optional<LayerMode> ChosenMode() const noexcept;

    void FillTree();
    void RemoveNode(IdentifyTreeItem& node);
    LayerState* FindLayerState(IUnknown* layer) noexcept;
    LayerState& StateOfLayer(IUnknown* layer);
    void SelectCurrentFeatureNode();
    IdentifyTreeItem* FindRememberedNode() const;
    void ShowNode(const IdentifyTreeItem* node, bool noAction, bool keepLocation);
    void ExpandNode(IdentifyTreeItem& node, bool expand);
    void ToggleNodeExpansion(IdentifyTreeItem& node, bool allSiblings);
    Reply OnTreeClick();
    Reply OnTreeDblClick();
    void OnTreeSelChanged(const NMTREEVIEWW& change);

    // Related records (identify_dlg_related.cpp).
    RelatedRecords Related();
    void ReplacePlaceholders(IdentifyTreeItem& node);
    void OnTreeExpanding(const NMTREEVIEWW& change);

    // The tree's menu and keys (identify_dlg_menu.cpp).
    void OnContextMenu(POINT screen);
    void OnTreeKeyDown(WORD key);
    std::vector<PopupEntry> MenuEntriesFor(IdentifyTreeItem& node, bool isSpecial);
    ComPtr<ICommand> FindHostCommand(REFCLSID clsid) const;
    void RunLayerProperties(ICommand* command);
    void GoToSelected(IGeometry* geometry, HookAction action) const;
    void CopyRecord() const;
    void ToggleSortLayers();
    void ToggleShowRelatedFields();
    void ToggleAndRefill(bool& flag, const wchar_t* storedAs);

    // Flashing (identify_dlg_flash.cpp).
    void ActOnNode(const IdentifyTreeItem* node) const;
    void ActOnAllResults() const;
    void NodeHookAction(const BaseArray<IUnknown*>& objects, HookAction action) const;
    void GlobeNodeAction(IUnknown* object) const;
    void FlashLocation() const;

    CHookHelper m_hook;
    CHookActions m_actions;
    ComPtr<IBasicMap> m_focusMap;
    ComPtr<IIdentifyArray> m_results;

    MapLayersDropDown* m_dropDown = nullptr; // lives as long as its control
    LayerMode m_layerDefault = LayerMode::TopMost;
    bool m_anyLayerListed = false;

    ResultTree m_tree;
    bool m_sortLayers;
    bool m_showRelatedFields;
    bool m_selectingQuietly = false; // the window itself changes the tree's selection, which then shows no node
    std::vector<LayerState> m_layerStates;
    RememberedFeature m_remembered;
    RelationshipCache m_relationshipCache;
    bool m_hostCommandRunning = false;

    CIdentifyInfo m_pane;
    IdentifyStatusBar m_status;
    SplitterCtrl m_splitter;
    double m_topFraction;           // where the splitter is, as a share of the client width or height
    std::optional<bool> m_floating; // in a floating docking pane of the host; unknown until the window is visible
    UniqueIcon m_icon;
};

} // namespace zuvo
