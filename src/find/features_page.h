/*
 * Declares the page object and the numbering of its result columns. The page holds its dialog by
 * value, so both share one lifetime, and the search code writes cells under the same column
 * numbers that the page reports to its host.
 */
#pragma once

#include "find/features_dialog.h"
#include "module/class_identity.h"

namespace zuvo
{

// Values count up from 0 and serve as column indexes, so the last one equals the number of
// columns. Add new columns before it and extend the Columns table.
enum FeatureColumn : long
{
    ValueColumn,
    LayerColumn,
    FieldColumn,
    FeatureColumnCount,
};

class FindTabFeatures final : public ComObject<IFindTab, IFindTabAdmin, ClassIDImplT<CLSID_FindTabFeatures>>
{
public:
    STDMETHODIMP Init(IDispatch* hook, IFindTabEvents* events) noexcept override;
    STDMETHODIMP Refresh() noexcept override;
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override;
    STDMETHODIMP get_ColumnCount(long* count) noexcept override;
    STDMETHODIMP get_ColumnName(long index, BSTR* name) noexcept override;
    STDMETHODIMP get_ColumnWidth(long index, long* width) noexcept override;
    STDMETHODIMP get_ContextMenu(IUnknown** uid) noexcept override;
    STDMETHODIMP Find(IFindDlgUpdate* writer) noexcept override;
    STDMETHODIMP Stop() noexcept override;
    STDMETHODIMP NewSearch() noexcept override;
    STDMETHODIMP OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept override;
    STDMETHODIMP get_hWnd(OLE_HANDLE* window) noexcept override;

    STDMETHODIMP SelectLayer(ILayer* layer) noexcept override;

private:
    // Destroys the window while m_dialog is still a whole object that can handle the closing
    // messages.
    void FinalRelease() noexcept override { m_dialog.Destroy(); }

    CFindFeaturesDlg m_dialog;
};

} // namespace zuvo
