/*
 * Fills the layer chooser and turns its selection back into the layers to identify.
 * RefreshLayerList adds the fixed text entries and then has the chooser list the map's layers,
 * with the validation methods deciding which ones qualify. GetLayersToIdentify reads the selection
 * either as a mode, which covers several layers, or as one chosen layer.
 */
#include "identify/identify_dlg.h"
#include "platform/identify.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr long AtTheEnd = -1;

constexpr std::pair<UINT, LayerMode> FixedEntries[] = {
    {IDS_TOP_MOST_LAYER, LayerMode::TopMost},
    {IDS_IDENTIFY_VISIBLE_LAYERS, LayerMode::Visible},
    {IDS_IDENTIFY_SELECTABLE_LAYERS, LayerMode::Selectable},
    {IDS_IDENTIFY_ALL_LAYERS, LayerMode::All},
};

} // namespace

HRESULT CQVIdentifyDlg::RefreshLayerList()
{
    if (!m_dropDown)
        return E_FAIL;

    // The user's choice stays, unless the default has been changed since the last refill.
    const LayerMode layerDefault = ReadIdentifyLayerDefault();
    // If the default was TopMost and the user chose Visible, Visible is kept; if the stored
    // default has become All since, All is selected and a chosen layer is dropped.
    LayerMode mode = layerDefault;
    ComPtr<ILayer> layer;
    if (std::exchange(m_layerDefault, layerDefault) == layerDefault)
    {
        mode = ChosenMode().value_or(layerDefault);
        // A layer is carried over just within the same map; after a change of map the mode
        // decides.
        if (SameObject(Get(m_dropDown, &MapLayersDropDown::get_Map), m_focusMap))
            layer = Get(m_dropDown, &MapLayersDropDown::get_SelectedLayer);
    }

    m_dropDown->RemoveAllTextItems();
    for (const auto& [textId, entryMode] : FixedEntries)
    {
        if (entryMode == LayerMode::Selectable && m_actions.IsDrovik())
            continue;
        const long position = m_dropDown->InsertTextItem(ResourceText(textId).c_str(), AtTheEnd);
        // The item data carries the mode, which ChosenMode casts back.
        m_dropDown->SetTextItemData(position, static_cast<long>(entryMode));
    }

    m_dropDown->putref_Map(m_focusMap);
    // ValidateLayerContainer sets the flag while the list is rebuilt, so it is cleared right
    // before and read right after; with no accepted layer the chooser is disabled.
    m_anyLayerListed = false;
    m_dropDown->RefreshList();
    EnableWindow(Item(IDC_IDENTIFY_FROM), m_anyLayerListed);
    // A layer that can no longer be selected gives way to the mode.
    if (!layer || m_dropDown->SelectLayer(layer) != S_OK)
        m_dropDown->SelectTextItem(static_cast<long>(mode));
    return S_OK;
}

HRESULT CQVIdentifyDlg::SelectLayer(ILayer* layer) const noexcept
{
    return m_dropDown ? m_dropDown->SelectLayer(layer) : E_FAIL;
}

BaseArray<ILayer*> CQVIdentifyDlg::GetLayersToIdentify() const
{
    if (!m_focusMap)
        return {};
    if (const auto mode = ChosenMode())
        return LayersOfMode(m_focusMap, *mode);
    if (const auto layer = Get(m_dropDown, &MapLayersDropDown::get_SelectedLayer))
        return {layer};
    return {};
}

bool CQVIdentifyDlg::ValidateLayer(IBasicMap*, ILayer* layer) noexcept
{
    return Get(layer, &ILayer::get_Usable) && Is<ILayerIdentify>(layer);
}

bool CQVIdentifyDlg::ValidateLayerContainer(IBasicMap* map, ILayer* layer) noexcept
{
    return GuardOr(false, [&] {
        // A group counts as soon as one layer at any depth inside it does, and that inner call has
        // already set m_anyLayerListed. A plain group without such a layer is turned down.
        if (std::ranges::any_of(SublayersOf(layer), [&](ILayer* inner) { return ValidateLayerContainer(map, inner); }))
            return true;
        const bool isPlainGroup = Is<IGroupLayerContents>(layer) && Is<ILayerContainer>(layer);
        const bool accepted = !isPlainGroup && ValidateLayer(map, layer);
        m_anyLayerListed |= accepted;
        return accepted;
    });
}

// Nothing when a layer is chosen.
std::optional<LayerMode> CQVIdentifyDlg::ChosenMode() const noexcept
{
    long data = 0;
    // Without a window there is no mode either, so IsTopMostMode is false then.
    if (!m_dropDown || m_dropDown->get_SelectedTextData(&data) != S_OK)
        return std::nullopt;
    return static_cast<LayerMode>(data);
}

} // namespace zuvo
