#pragma once

#include "resources/identify_ids.h"
#include "support/ui.h"
#include "zuvoControls/identify.h"

namespace zuvo::test
{

// The window of an Identify tool, read and used as the user would. The tool must outlive it.
class IdentifyWindow
{
public:
    explicit IdentifyWindow(IUnknown* tool) : m_tool(As<IIdentifyTool>(tool)) {}

    IIdentifyTool* Tool() const noexcept { return m_tool; }
    HWND Handle() const { return Get(m_tool, &IIdentifyTool::get_ResultsWindow); }
    HWND Chooser() const { return GetDlgItem(Handle(), IDC_IDENTIFY_FROM); }
    HWND Tree() const { return GetDlgItem(Handle(), IDC_IDENTIFY_TREE); }
    HWND Splitter() const { return GetDlgItem(Handle(), IDC_IDENTIFY_SPLITTER); }
    HWND List() const { return WindowOfClass(WC_LISTVIEWW, Handle()); }
    HWND Pane() const { return GetParent(List()); }

    std::vector<std::wstring> Lines() const { return TreeLines(Tree()); }
    std::wstring Location() const { return WindowText(GetDlgItem(Pane(), IDC_INFO_LOCATION)); }
    std::wstring Count() const { return Status(0); }
    std::wstring Outcome() const { return Status(1); }
    std::wstring OutcomeTip() const;

    // One for each row, as in "Name=North".
    std::vector<std::wstring> Fields() const;

    // The first node with that text; throws when there is none.
    HTREEITEM Node(std::wstring_view text) const;
    std::wstring SelectedNode() const;
    void SelectNode(std::wstring_view text) const;
    bool IsExpanded(std::wstring_view text) const;

    // With the mouse, on the node's expand button.
    void ToggleNode(std::wstring_view text) const;

    // The last one gets the focus.
    void SelectFields(std::initializer_list<int> rows) const;

    // The units menu of the location line, read as `MenuAnswer::Lines` reads it, and dismissed.
    std::vector<std::wstring> UnitsMenu() const;

    // The location line after each unit is chosen from that menu in turn.
    std::vector<std::wstring> LocationsIn(std::initializer_list<std::wstring> units) const;

private:
    HWND StatusBar() const { return WindowOfClass(STATUSCLASSNAMEW, Handle()); }
    std::wstring Status(int part) const;

    IIdentifyTool* m_tool;
};

} // namespace zuvo::test
