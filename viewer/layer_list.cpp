/*
 * Shows a map's layers as a tree with check boxes and keeps the two in step by comparison. Each
 * Update lists the map's layers anew, refills the tree if they differ, and then weighs three
 * values per row: the box, the state remembered from the last update and the layer's visibility.
 * Whichever departs from the remembered state has changed and is carried over to the other side.
 * The selected row finally becomes the layer of the swipe, flicker and transparency commands.
 */
#include "layer_list.h"

#include "platform/layer_display_state.h"

#include <algorithm>

namespace zuvo::viewer
{
namespace
{

constexpr int RowHeight = 20;
// State images count from 1, as 0 stands for no image: 1 is the empty box, 2 the ticked one.
constexpr UINT CheckedImage = 2;

void SetState(HWND tree, HTREEITEM node, UINT mask, UINT state) noexcept
{
    TVITEMW item{};
    item.mask = TVIF_STATE;
    item.hItem = node;
    item.stateMask = mask;
    item.state = state;
    Send(tree, TVM_SETITEMW, 0, &item);
}

void SetChecked(HWND tree, HTREEITEM node, bool checked) noexcept
{
    // The macro shifts the index into the state bits: ticked is 0x2000, empty 0x1000.
    SetState(tree, node, TVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(checked ? CheckedImage : CheckedImage - 1));
}

bool IsChecked(HWND tree, HTREEITEM node) noexcept
{
    const auto state = static_cast<UINT>(Send(tree, TVM_GETITEMSTATE, node, TVIS_STATEIMAGEMASK));
    return (state & TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(CheckedImage);
}

} // namespace

ComPtr<IBasicMap> MapInFocus(IHookHelper* hook)
{
    // Without a focus map, the active view itself is asked for its map interface.
    if (auto map = Get(hook, &IHookHelper::get_FocusMap))
        return map;
    return As<IBasicMap>(Get(hook, &IHookHelper::get_ActiveView));
}

void LayerList::Create(HWND parent)
{
    m_tree = CreateWindowExW(WS_EX_STATICEDGE, WC_TREEVIEWW, nullptr,
                             WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                                 TVS_DISABLEDRAGDROP,
                             0, 0, 0, 0, parent, nullptr, ModuleInstance(), nullptr);
    ThrowUnless(m_tree);
    // A tree that is created with this style shows its first items unchecked, whatever their state.
    ModifyStyle(m_tree, 0, TVS_CHECKBOXES);
    Send(m_tree, TVM_SETITEMHEIGHT, RowHeight);
    ThrowUnless(m_boxes.Attach(m_tree, [this](const Message& message) { return OnMouse(message); }));
}

// Wine's tree gives a row whose box is clicked its focus and draws it selected, beside the row that is, until it is
// drawn again. Turning the box here leaves the selection and the focus where they are, as on Windows.
Reply LayerList::OnMouse(const Message& message) const
{
    // The second press of two quick clicks arrives as a double click. Handling both turns the box
    // once per press.
    if (message.id != WM_LBUTTONDOWN && message.id != WM_LBUTTONDBLCLK)
        return Unhandled;
    TVHITTESTINFO hit{};
    hit.pt = message.Point();
    Send(m_tree, TVM_HITTEST, 0, &hit);
    if (!hit.hItem || !(hit.flags & TVHT_ONITEMSTATEICON))
        return Unhandled;

    // The tree does not get to see this click, so its focus has to be set here.
    SetFocus(m_tree);
    SetChecked(m_tree, hit.hItem, !IsChecked(m_tree, hit.hItem));
    // Stands in for the tree's own notice. The main window answers it with an update, which
    // carries the new box to the map.
    NMHDR click{m_tree, static_cast<UINT_PTR>(GetDlgCtrlID(m_tree)), NM_CLICK};
    Send(GetParent(m_tree), WM_NOTIFY, click.idFrom, &click);
    return 0;
}

void LayerList::Update(IHookHelper* hook)
{
    const auto map = MapInFocus(hook);
    std::vector<Row> rows;
    AppendRows(rows, LayersOf(map), -1);
    // Refilling deletes every item and with them what the user has collapsed, so it is done just
    // when the sequence of layers has changed.
    if (!std::ranges::equal(rows, m_rows, [](const Row& a, const Row& b) { return a.layer == b.layer; }))
        Fill(std::move(rows));

    for (Row& row : m_rows)
    {
        // The user's change comes first. If a ticked box is cleared, the remembered state turns
        // false and the layer is hidden.
        if (IsChecked(m_tree, row.item) != row.checked)
        {
            row.checked = !row.checked;
            row.layer->put_Visible(ToVariantBool(row.checked));
            RefreshView(As<IActiveView>(map));
        }
        // Catches changes made elsewhere, and a layer that did not take the value just set. It
        // also ticks new rows: a visible layer starts with an empty box and false, passes the
        // first test and is ticked here.
        if (Get(row.layer, &ILayer::get_Visible) != row.checked)
        {
            row.checked = !row.checked;
            SetChecked(m_tree, row.item, row.checked);
        }
    }

    // With no selection or no rows this finds nothing, and null is chosen.
    const auto selected = std::ranges::find(m_rows, TreeView_GetSelection(m_tree), &Row::item);
    Choose(selected != m_rows.end() ? selected->layer : nullptr);
}

void LayerList::Clear() noexcept
{
    m_rows.clear();
    m_chosen.Reset();
    if (const auto state = TryCreate<ILayerDisplayState>(CLSID_LayerDisplayState))
        state->Clear();
}

void LayerList::AppendRows(std::vector<Row>& rows, const std::vector<ComPtr<ILayer>>& layers, int parent)
{
    for (const ComPtr<ILayer>& layer : layers)
    {
        // Skips the sublayers of an unlisted layer along with it.
        if (!Get(layer, &ILayer::get_Listed))
            continue;
        rows.push_back({layer, parent});
        // The index of the row just added: the children of a group in row 3 get parent 3. An index
        // stays good when the vector grows, a pointer would not.
        AppendRows(rows, SublayersOf(layer), static_cast<int>(rows.size()) - 1);
    }
}

void LayerList::Fill(std::vector<Row> rows)
{
    const RedrawOff filling(m_tree);
    Send(m_tree, TVM_DELETEITEM, 0, TVI_ROOT);
    m_rows = std::move(rows);
    for (Row& row : m_rows)
    {
        std::wstring name = Get(row.layer, &ILayer::get_Name);
        TVINSERTSTRUCTW insert{};
        // Parents come before their children in the rows, so the parent's item already exists.
        insert.hParent = row.parent < 0 ? TVI_ROOT : m_rows[row.parent].item;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_STATE;
        insert.item.pszText = name.data();
        // Bold is set here because Choose returns early when the chosen layer is still the same.
        insert.item.state = insert.item.stateMask = TVIS_EXPANDED | (row.layer == m_chosen ? TVIS_BOLD : 0);
        row.item = TreeView_InsertItem(m_tree, &insert);
        // The first row is selected for a start. The chosen layer, if it is still listed, then
        // takes the selection over.
        if (&row == &m_rows.front() || row.layer == m_chosen)
            Send(m_tree, TVM_SELECTITEM, TVGN_CARET, row.item);
    }
}

void LayerList::Choose(ILayer* layer)
{
    if (m_chosen == layer)
        return;
    m_chosen = layer;
    // The selection alone hardly shows once the map has the keyboard.
    for (const Row& row : m_rows)
        SetState(m_tree, row.item, TVIS_BOLD, row.layer == layer ? TVIS_BOLD : 0);

    // Qualified, since LayerList::Create would hide the function meant here.
    const auto state = zuvo::Create<ILayerDisplayState>(CLSID_LayerDisplayState);
    state->putref_SwipeLayer(layer);
    state->putref_FlickerLayer(layer);
    state->putref_TransparencyLayer(layer);
}

} // namespace zuvo::viewer
