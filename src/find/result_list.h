#pragma once

#include "framework/com_ptr.h"
#include "framework/window.h"

#include <span>
#include <vector>

namespace zuvo
{

// The list view of the Find window, with the objects of its rows.
class ResultList
{
public:
    void Attach(HWND list) noexcept;
    HWND Handle() const noexcept { return m_list; }
    int Count() const noexcept { return static_cast<int>(m_rows.size()); }

    void RemoveColumns() const noexcept;

    // The width is in horizontal dialog units; a column is never too narrow for its name.
    void AddColumn(int index, std::wstring name, long width) const noexcept;

    // The object may be null.
    void AddRow(ComPtr<IUnknown> object, std::vector<std::wstring> cells);
    void Clear() noexcept;

    // Turns drawing on again in the middle of a search.
    void ShowRowsSoFar() const noexcept;
    void Sort(int column, bool descending) const;

    // Null beside every row.
    ComPtr<IUnknown> ObjectAt(POINT screen) const noexcept;
    std::vector<ComPtr<IUnknown>> SelectedObjects() const;

    // The client pixel at which the keyboard opens the context menu.
    POINT KeyboardMenuPosition() const noexcept;

private:
    struct Row
    {
        ComPtr<IUnknown> object;
        std::vector<std::wstring> cells;
    };

    // An item's data is the index of its row, which sorting does not change. -1 when there is no such item.
    int RowOfItem(int item) const noexcept;
    ComPtr<IUnknown> ObjectOfItem(int item) const noexcept;

    HWND m_list = nullptr;
    std::vector<Row> m_rows;
};

} // namespace zuvo
