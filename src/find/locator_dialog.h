/*
 * Declares the dialog that shows a locator's inputs and runs its searches, with the record that
 * describes a result column. Init supplies the hook, the event sink and the page size, SetLocator
 * then fills rows and columns, and FindCandidates reads the rows and writes cells in column order.
 * These steps share m_stopRequested: a search clears it at its start and tests it whenever it has
 * pumped messages.
 */
#pragma once

#include "common/base_dlg.h"
#include "platform/hook_helper.h"
#include "platform/locators.h"
#include "zuvoControls/find.h"

namespace zuvo
{

// The key finds the value in a candidate's properties, while the caption and the length serve the
// column's heading and width.
struct ResultColumn
{
    std::wstring caption;
    std::wstring key;
    long length;
};

// A label and a combo box for each input of a locator. locator_dialog.cpp holds the rows, locator_search.cpp the
// columns and the search.
class CFindTabEmbeddedCorvaneLocatorDlg final : public CBaseDlg<CFindTabEmbeddedCorvaneLocatorDlg>
{
public:
    CFindTabEmbeddedCorvaneLocatorDlg() noexcept;

    void Init(const CHookActions& hook, IFindTabEvents* events) noexcept;

    // Both end a search that is running.
    HRESULT SetLocator(IUnknown* locator);
    void ReloadLocator();

    const std::vector<ResultColumn>& Columns() const noexcept { return m_columns; }

    // The window may be destroyed while this runs; the caller keeps the object.
    HRESULT FindCandidates(IFindDlgUpdate* writer);
    // Only raises the flag. A running search notices it at its next MayGoOn and may still be on
    // the stack when this returns.
    void Stop() noexcept { m_stopRequested = true; }

private:
    // Made with caption and length alone; LayoutInputRows then creates the windows or moves them
    // in from an old row.
    struct InputRow
    {
        std::wstring caption;
        long length;
        UniqueWindow label = {};
        UniqueWindow input = {};
    };

    // What the user typed.
    struct Query
    {
        // Keyed by row caption, with entries only for inputs that hold text.
        ComPtr<IPropertySet> inputs = zuvo::Create<IPropertySet>(CLSID_PropertySet);
        std::wstring joinedText;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    bool OnInitDialog(LPARAM) override;
    void OnVScroll(WPARAM request) noexcept;

    void BuildInputRows();
    static ComPtr<IArray> GetSingleLineInputFields(ISingleLineInput* capability);
    void LayoutInputRows(std::vector<InputRow> oldRows);
    long MeasureLabels();
    void CreateRowWindows(InputRow& row) const;
    void PlaceInput(HWND input, POINT corner) const;
    void RelayoutInputWidths(long width);
    long ContentHeight() const noexcept { return m_rowHeight * static_cast<long>(m_rows.size()); }
    // Content exactly as high as the page counts as overflowing too.
    bool Overflows() const noexcept { return ContentHeight() >= m_pageSize.cy; }
    long UsableWidth(long width) const noexcept;
    static void FitDroppedWidth(HWND combo);

    HRESULT RebuildColumns();
    bool MayGoOn(IFindDlgUpdate* writer) const noexcept;
    std::optional<Query> ReadInputs(IFindDlgUpdate* writer) const;
    void ChooseColumnsFor(IPropertySet* inputs);
    void WriteCandidates(IFindDlgUpdate* writer, IArray* candidates, const Query& query, long minimumScore) const;
    std::optional<long> WriteCells(IFindDlgUpdate* writer, IPropertySet* candidate) const;

    CHookActions m_hook;
    ComPtr<IFindTabEvents> m_events;
    ComPtr<ILocator> m_locator;
    bool m_stopRequested = false;

    std::vector<ResultColumn> m_columns;
    // The name under which a candidate's shape is looked up. Empty when no geometry field was
    // found, and rows then carry no shape.
    std::wstring m_shapeKey;
    // Tells which set of fields the columns were built from, so that they are rebuilt only when
    // the choice changes.
    bool m_alternateFields = false;

    std::vector<InputRow> m_rows;
    SIZE m_pageSize{}; // with the scroll bar
    long m_textHeight = 0;
    long m_rowHeight = 0;
    long m_scrollPosition = 0;
    bool m_layingOut = false;
};

} // namespace zuvo
