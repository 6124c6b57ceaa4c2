#pragma once

#include "common/base_dlg.h"
#include "identify/attachments/attachments_strip.h"
#include "identify/field_rows.h"
#include "identify/field_states.h"
#include "identify/raster/raster_viewer.h"
#include "platform/hook_helper.h"
#include "platform/raster_items.h"

namespace zuvo
{

// The attribute pane of the Identify window: the location line, and under it a help text, the fields of one result, or
// a window that the result brings along. Every operation may be called while there is no window.
class CIdentifyInfo final : public CBaseDlg<CIdentifyInfo>
{
public:
    CIdentifyInfo();
    ~CIdentifyInfo() override { Destroy(); }

    // What the pane shows (identify_info.cpp).
    void SetHook(const CHookHelper& hook) { m_hook = hook; }

    // An identify result or a row; S_FALSE for null. The table may be null.
    HRESULT ShowRow(IUnknown* object, ITable* nodeTable, bool keepLocation);
    void Clear();
    void UpdateAttachments(IUnknown* object);
    void CloseRasterViewers() noexcept { m_rasterViewers.CloseRasterViewers(); }

    // Back to the help text, with all field states forgotten.
    void Reset();
    void SetFocus() const noexcept;
    bool ListHasFocus() const noexcept { return List() && GetFocus() == List(); }
    bool HasFields() const noexcept { return !m_embedded && RowCount() > 0; }
    void RepaintList() const noexcept;

    // Selecting (identify_info_fields.cpp) and copying (identify_info_copy.cpp).
    HRESULT SelectAllFields() const noexcept;
    std::wstring BuildCopyText(bool selectedOnly) const;
    HRESULT CopyToClipboard(const std::wstring& text) const noexcept;
    void CopySelectedFields() const;

    // The location line (identify_info_location.cpp).
    void SetLocation(IPoint* point);
    ComPtr<IPoint> GetLocationPoint() const noexcept { return m_location; }
    void SetMapUnits(long units);

private:
    enum Column : int
    {
        NoColumn = -1,
        FieldColumn = 0,
        ValueColumn = 1,
    };

    static constexpr int NoRow = -1;
    static constexpr UINT RememberedBits = LVIS_FOCUSED | LVIS_SELECTED;

    struct Cell
    {
        int row;
        int column;
        bool onLabel = false;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;
    bool OnInitDialog(LPARAM) override;
    void OnDestroy();
    void Layout() const noexcept;
    bool ShowOwnWindow();
    void SetEmbeddedView(HWND window) noexcept;
    void DestroyEmbeddedView() noexcept;

    // The list control (identify_info_list.cpp).
    HWND List() const noexcept { return m_list.Handle(); }
    void CreateList();
    void FillFieldList();
    void InsertFieldRow(FieldRow row, TableFieldStates* states);
    int RowCount() const noexcept { return static_cast<int>(Send(List(), LVM_GETITEMCOUNT)); }
    int SelectedCount() const noexcept { return static_cast<int>(Send(List(), LVM_GETSELECTEDCOUNT)); }
    bool IsSelected(int row) const noexcept { return StateOf(row) & LVIS_SELECTED; }
    UINT StateOf(int row) const noexcept;
    void SetState(int row, UINT bits, UINT mask = RememberedBits) const noexcept;

    // Null where the list has no such row.
    const FieldRow* RowAt(int row) const noexcept;
    Cell CellAt(POINT client) const noexcept;
    bool IsMouseOnLink() const noexcept;
    Reply OnListMessage(const Message& message) noexcept;
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw) const noexcept;
    void DrawLinkIcon(const NMLVCUSTOMDRAW& draw, const FieldRow& row) const noexcept;

    // Hiding, sorting, keys and the menu (identify_info_fields.cpp).
    TableFieldStates* ShownStates() { return m_fieldMemory.FindTableFieldStates(m_shown.LayerOrTable()); }
    void SaveFieldStates();
    HRESULT HideSelectedFields();
    HRESULT ShowAllFields();
    void InvertSelection() const noexcept;
    void EnsureFocusedVisible() const noexcept;
    void AutoSizeColumns() const noexcept;
    void FollowSortSetting() noexcept;
    void SetSorting(int column, int direction) noexcept;
    void SortFields() const noexcept;
    static int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM pane) noexcept;
    void OnColumnClick(int column) noexcept;
    void OnListKeyDown(WORD key);
    void OnContextMenu(POINT screen);

    // Values that can be opened (identify_info_links.cpp).
    void MarkHyperlinkValue();
    void OpenHyperlink(int row);
    bool ShowRasterView() const;

    void UpdateLocationText() const;
    void EnableUnitsButton() const noexcept;
    void OnUnitsButton();
    ComPtr<IPoint> GetRowPoint() const;

    CHookHelper m_hook;
    ShownObject m_shown;
    // The layer or table shown last; outlasts `Clear`, so that the columns keep their widths within it.
    ComPtr<IUnknown> m_previousLayer;
    HWND m_embedded = nullptr;
    CIdentifyAttachments m_attachments;
    RasterViewers m_rasterViewers;
    const ComPtr<ICatalogItemView> m_itemView = TryCreate<ICatalogItemView>(CLSID_CatalogItemViewWindow);

    Subclass m_list;
    std::vector<FieldRow> m_rows; // in the order of the fill; a list item's data is its index here
    FieldMemory m_fieldMemory;
    UniqueImageList m_linkIcons;
    int m_sortColumn = FieldColumn;
    int m_sortDirection = 1;
    bool m_hyperlinksAllowed = false;
    bool m_rasterViewerAllowed = false;
    bool m_tracking = false; // a column divider or the list is being dragged, which would smear the link icons

    ComPtr<IPoint> m_location;
    long m_displayUnits = 0;
    long m_mapUnits = 0;
    UniqueBitmap m_unitsImage;

    // As the template has them.
    long m_listTop = 0;
    long m_editGap = 0;
};

} // namespace zuvo
