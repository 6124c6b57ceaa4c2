#include "support/identify_window.h"

#include "framework/text.h"
#include "support/menus.h"

#include <cstring>

namespace zuvo::test
{
namespace
{

constexpr int TextLimit = 1024;

std::wstring TextOfNode(HWND tree, HTREEITEM node)
{
    wchar_t text[TextLimit] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = text;
    item.cchTextMax = TextLimit;
    Send(tree, TVM_GETITEMW, 0, &item);
    return text;
}

HTREEITEM FindFrom(HWND tree, HTREEITEM first, std::wstring_view text)
{
    for (HTREEITEM node = first; node; node = TreeView_GetNextSibling(tree, node))
    {
        if (TextOfNode(tree, node) == text)
            return node;
        if (HTREEITEM below = FindFrom(tree, TreeView_GetChild(tree, node), text))
            return below;
    }
    return nullptr;
}

} // namespace

std::wstring IdentifyWindow::OutcomeTip() const
{
    wchar_t tip[TextLimit] = {};
    Send(StatusBar(), SB_GETTIPTEXTW, MAKEWPARAM(1, TextLimit), tip);
    return tip;
}

std::vector<std::wstring> IdentifyWindow::Fields() const
{
    std::vector<std::wstring> fields = ListColumn(List(), 0);
    const std::vector<std::wstring> values = ListColumn(List(), 1);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] += L'=' + values[i];
    return fields;
}

HTREEITEM IdentifyWindow::Node(std::wstring_view text) const
{
    HTREEITEM node = FindFrom(Tree(), TreeView_GetRoot(Tree()), text);
    ThrowUnless(node, E_INVALIDARG);
    return node;
}

std::wstring IdentifyWindow::SelectedNode() const
{
    return TextOfNode(Tree(), TreeView_GetSelection(Tree()));
}

void IdentifyWindow::SelectNode(std::wstring_view text) const
{
    Send(Tree(), TVM_SELECTITEM, TVGN_CARET, Node(text));
    PumpMessages();
}

bool IdentifyWindow::IsExpanded(std::wstring_view text) const
{
    return Send(Tree(), TVM_GETITEMSTATE, Node(text), TVIS_EXPANDED) & TVIS_EXPANDED;
}

void IdentifyWindow::ToggleNode(std::wstring_view text) const
{
    HTREEITEM node = Node(text);
    Send(Tree(), TVM_ENSUREVISIBLE, 0, node);
    RECT label{};
    std::memcpy(&label, &node, sizeof node);
    Send(Tree(), TVM_GETITEMRECT, TRUE, &label);
    const POINT button{label.left - static_cast<long>(Send(Tree(), TVM_GETINDENT)) / 2, (label.top + label.bottom) / 2};

    // A posted message carries the cursor's position, which is where the window looks for the click.
    POINT onScreen = button;
    ClientToScreen(Tree(), &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    PostMessageW(Tree(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
    PostMessageW(Tree(), WM_LBUTTONUP, 0, MAKELPARAM(button.x, button.y));
    PumpMessages();
}

void IdentifyWindow::SelectFields(std::initializer_list<int> rows) const
{
    ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
    for (const int row : rows)
        ListView_SetItemState(List(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::vector<std::wstring> IdentifyWindow::UnitsMenu() const
{
    const MenuAnswer menu;
    ClickButton(Pane(), IDC_INFO_UNITS);
    return menu.Lines();
}

std::vector<std::wstring> IdentifyWindow::LocationsIn(std::initializer_list<std::wstring> units) const
{
    std::vector<std::wstring> locations;
    for (const std::wstring& unit : units)
    {
        const MenuAnswer menu({unit});
        ClickButton(Pane(), IDC_INFO_UNITS);
        locations.push_back(Location());
    }
    return locations;
}

std::wstring IdentifyWindow::Status(int part) const
{
    return std::wstring(TrimEnd(StatusText(StatusBar(), part)));
}

} // namespace zuvo::test
