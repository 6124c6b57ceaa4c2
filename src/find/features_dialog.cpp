/*
 * Runs the page of the Find window that searches features by text, layer and field. Init connects
 * it to a host, offers the search scopes beside the layers and fills the layer list. The chosen
 * layer or scope decides which layers supply the field list, so the layer list is refilled before
 * the fields. Fields are listed while the one-field option is on; otherwise that list is empty.
 * This object is also the chooser's callback and decides which layers it offers.
 */
#include "find/features_dialog.h"

#include "find/chosen_rows.h"
#include "find/page_support.h"
#include "resources/find_ids.h"

#include <algorithm>

namespace zuvo
{

CFindFeaturesDlg::CFindFeaturesDlg()
    : CBaseDlg(IDD_FIND_FEATURES), m_tracker(zuvo::Create<ITrackCancel>(CLSID_CancelTracker))
{
    // A dialog template can create a control just when its window class is known, so this precedes
    // the making of the dialog.
    MapLayersDropDown::RegisterClassW(ResourceInstance());

    // Escape belongs to the Find window; only the Stop button cancels.
    m_tracker->put_WatchesKeyboard(VARIANT_FALSE);
    if (const auto admin = As<ITrackCancelAdmin>(m_tracker))
        admin->put_Enabled(VARIANT_TRUE);
}

Reply CFindFeaturesDlg::ProcessWindowMessage(const Message& message)
{
    return message.id == WM_SIZE ? OnSize(message) : CBaseDlg::ProcessWindowMessage(message);
}

Reply CFindFeaturesDlg::OnCommand(int id, UINT code)
{
    if (id == IDC_FEATURES_LAYER && code == CBN_SELCHANGE)
    {
        FillFieldList();
        return 1;
    }
    if ((id != IDC_FEATURES_ALL_FIELDS && id != IDC_FEATURES_ONE_FIELD) || code != BN_CLICKED)
        return Unhandled;
    // The field list is usable for a single field alone, and is filled by the same click that
    // enables it.
    EnableWindow(Item(IDC_FEATURES_FIELD), id == IDC_FEATURES_ONE_FIELD);
    if (id == IDC_FEATURES_ONE_FIELD)
        FillFieldList();
    return 0;
}

bool CFindFeaturesDlg::OnInitDialog(LPARAM)
{
    m_resize.Start(Handle(), CDialogResize::Frame::Embedded,
                   {{IDC_FEATURES_TEXT, CDialogResize::SizeX},
                    {IDC_FEATURES_LAYER, CDialogResize::SizeX},
                    {IDC_FEATURES_FIELD, CDialogResize::SizeX}});
    SetDialogFont(Handle());
    return true;
}

Reply CFindFeaturesDlg::OnSize(const Message& message) const noexcept
{
    // A combo box can change the selection in its edit part when it is resized. The object has a
    // name so that it lives until the resizing is done.
    const ComboEditSelection selection(Item(IDC_FEATURES_TEXT));
    return m_resize.Process(message);
}

MapLayersDropDown* CFindFeaturesDlg::LayerChooser() const noexcept
{
    // Null until the window exists, which the callers have to allow for.
    return Handle() ? MapLayersDropDown::FromWindow(Item(IDC_FEATURES_LAYER)) : nullptr;
}

HRESULT CFindFeaturesDlg::Init(IDispatch* hook)
{
    m_hook.putref_Hook(hook);
    if (!m_hook.IsValid())
        return E_FAIL;
    if (MapLayersDropDown* chooser = LayerChooser())
    {
        // Set before RefillLayerList below, so that the first list already goes through
        // ValidateLayer.
        chooser->put_ValidationCallback(this);
        chooser->SetAllowEditing(false);
        chooser->ShowParentLabels(false);
        chooser->RemoveAllTextItems();
        for (const SearchScope scope : ScopesOf(m_hook))
            chooser->InsertTextItem(TextOfScope(scope).c_str(), -1);
    }
    SetDefaults();
    RefillLayerList();
    return S_OK;
}

void CFindFeaturesDlg::SetDefaults() const noexcept
{
    CheckDlgButton(Handle(), IDC_FEATURES_CONTAINS, BST_CHECKED);
    CheckDlgButton(Handle(), IDC_FEATURES_ALL_FIELDS, BST_CHECKED);
    // CheckDlgButton changes the named button alone and reports no click. So the other option is
    // cleared by hand, and the field list is emptied and disabled here and not through OnCommand.
    CheckDlgButton(Handle(), IDC_FEATURES_ONE_FIELD, BST_UNCHECKED);
    ComboBox_ResetContent(Item(IDC_FEATURES_FIELD));
    EnableWindow(Item(IDC_FEATURES_FIELD), FALSE);
}

void CFindFeaturesDlg::NewSearch()
{
    m_stopRequested = true;
    SetDlgItemTextW(Handle(), IDC_FEATURES_TEXT, L"");
    SetDefaults();
    RefillLayerList();
}

void CFindFeaturesDlg::Refresh()
{
    // The layers come first, because the fields depend on what is chosen among them.
    RefillLayerList();
    RefreshFieldList();
}

HRESULT CFindFeaturesDlg::SelectLayer(ILayer* layer)
{
    MapLayersDropDown* chooser = LayerChooser();
    if (!chooser)
        return E_FAIL;
    const HRESULT result = chooser->SelectLayer(layer);

    // The chooser tells only of the user's own choices.
    RefreshFieldList();
    return result;
}

void CFindFeaturesDlg::RefillLayerList() const
{
    MapLayersDropDown* chooser = LayerChooser();
    if (!chooser || !m_hook.IsValid())
        return;
    chooser->putref_Map(Get(m_hook, &CHookActions::get_BasicMap));
    chooser->RefreshList();
}

bool CFindFeaturesDlg::ValidateLayer(IBasicMap*, ILayer* layer) noexcept
{
    return Get(layer, &ILayer::get_Usable) && Is<ISearchableLayer>(layer);
}

bool CFindFeaturesDlg::ValidateLayerContainer(IBasicMap* map, ILayer* layer) noexcept
{
    return GuardOr(false, [&] {
        const auto isListed = [&](ILayer* inner) { return ValidateLayerContainer(map, inner); };
        // A container is listed if something inside it is, at whatever depth: a group in a group
        // with one searchable layer keeps both groups. A failure on the way counts as not listed.
        return std::ranges::any_of(SublayersOf(layer), isListed) || ValidateLayer(map, layer);
    });
}

// Visibility changes with every zoom, so it does not narrow the list.
std::vector<ComPtr<ILayer>> CFindFeaturesDlg::LayersForFieldList() const
{
    if (const auto chosen = Get(LayerChooser(), &MapLayersDropDown::get_SelectedLayer))
        return {chosen};

    // With no single layer chosen, the chooser's text names a scope, and the layers of its maps
    // are gathered.
    const SearchScope scope = ScopeNamed(Get(LayerChooser(), &MapLayersDropDown::get_SelectedText));
    std::vector<ComPtr<ILayer>> layers;
    for (const auto& map : MapsInScope(m_hook, scope))
    {
        for (const auto& layer : SearchableLayersOf(map))
        {
            if (Get(layer, &ILayer::get_Usable) && (scope != SearchScope::SelectableLayers || IsSelectable(layer)))
                layers.push_back(layer);
        }
    }
    return layers;
}

void CFindFeaturesDlg::FillFieldList() const
{
    if (!LayerChooser())
        return;
    const HWND combo = Item(IDC_FEATURES_FIELD);
    // Read before the reset, which also empties the shown text; it is looked up again once the new
    // names are in.
    const std::wstring chosen = ChosenField();
    ComboBox_ResetContent(combo);
    for (const auto& layer : LayersForFieldList())
    {
        for (const Variant& field : ElementsOf(Get(As<ISearchableLayer>(layer), &ISearchableLayer::get_SearchFields)))
        {
            const std::wstring name = ToText(field).value_or(L"");
            // The search covers the whole list and ignores case, so "Name" and "NAME" from two
            // layers make one entry, spelled as it was first met.
            if (ComboBox_FindStringExact(combo, -1, name.c_str()) < 0)
                ComboBox_AddString(combo, name.c_str());
        }
    }
    // A name that is gone gives -1, which max turns into 0, the first entry. If "City" was chosen
    // and stands at index 3 of the new list, it is chosen again.
    const int index = std::max(ComboBox_FindStringExact(combo, -1, chosen.c_str()), 0);
    ComboBox_SetCurSel(combo, index);
    Send(combo, CB_SETTOPINDEX, index);
}

void CFindFeaturesDlg::RefreshFieldList() const
{
    // In the other mode the list stays empty until the one-field option is clicked.
    if (IsChecked(IDC_FEATURES_ONE_FIELD))
        FillFieldList();
    else
        ComboBox_ResetContent(Item(IDC_FEATURES_FIELD));
}

std::wstring CFindFeaturesDlg::ChosenField() const
{
    return WindowText(Item(IDC_FEATURES_FIELD));
}

ComPtr<IUnknown> CFindFeaturesDlg::GetContextMenu() const
{
    return MenuUidFor(m_hook, {CLSID_FindTabFeaturesContextMenuQV, CLSID_FindTabFeaturesContextMenuGlobe,
                               CLSID_FindTabFeaturesContextMenuMap});
}

HRESULT CFindFeaturesDlg::FlashClickedRows(IObjectSet* rows) const
{
    // No rows at all is S_FALSE, while rows that hold nothing to flash count as done with S_OK.
    if (Get(rows, &IObjectSet::get_Count) == 0)
        return S_FALSE;
    // A globe is given the rows themselves, a map their shapes.
    const Gathered flashed = CollectResultFeatures(rows, m_hook.IsGlobe());
    return flashed.IsEmpty() ? S_OK : m_hook.DoAction(flashed.objects, HookAction::FlashResults);
}

} // namespace zuvo
