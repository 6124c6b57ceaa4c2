// The Find window as its user sees it.
#pragma once

#include "support/test_host.h"

namespace zuvo::test
{

class FindUi
{
public:
    // The thread's one Find window; throws when there is none.
    FindUi();

    HWND Handle() const noexcept { return m_window; }
    HWND List() const noexcept;

    // A control of the window or of the page that is shown.
    HWND Item(int id) const;
    void Press(int id) const;

    std::vector<std::wstring> Tabs() const;
    std::wstring CurrentTab() const;
    void ChooseTab(std::wstring_view caption) const;

    // Types into the Features page and presses Find.
    void Search(const std::wstring& text) const;

    std::vector<std::wstring> Headers() const;
    std::vector<std::wstring> Column(int column = 0) const { return ListColumn(List(), column); }
    std::wstring Status() const;
    bool IsExpanded() const;

    void ClickHeader(int column) const;
    void SelectRows(std::initializer_list<int> rows) const;

    // With the real mouse. A row beyond the last is the empty space below it.
    void ClickRow(int row, int clicks = 1) const;

    // As from the keyboard; a `MenuAnswer` must be waiting.
    void OpenMenu() const;

private:
    HWND m_window;
};

} // namespace zuvo::test
