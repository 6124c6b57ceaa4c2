/*
 * Declares the COM object that drives one locator's input dialog. A host calls Init to create the
 * window and putref_Locator to fill it; the column methods and Find then work from what the dialog
 * holds. The dialog is a member by value, so it exists exactly as long as this object.
 */
#pragma once

#include "find/locator_dialog.h"
#include "module/class_identity.h"

namespace zuvo
{

// The inputs of one locator. It belongs to no category: the Locations page hosts it.
class FindTabEmbeddedCorvaneLocator final
    : public ComObject<IFindTab, IFindTabEmbedded, ClassIDImplT<CLSID_FindTabEmbeddedCorvaneLocator>>
{
public:
    STDMETHODIMP Init(IDispatch* hook, IFindTabEvents* events) noexcept override;
    STDMETHODIMP Refresh() noexcept override;
    STDMETHODIMP get_Caption(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ColumnCount(long* count) noexcept override;
    STDMETHODIMP get_ColumnName(long index, BSTR* name) noexcept override;
    STDMETHODIMP get_ColumnWidth(long index, long* width) noexcept override;
    STDMETHODIMP get_ContextMenu(IUnknown** uid) noexcept override;
    STDMETHODIMP Find(IFindDlgUpdate* writer) noexcept override;
    STDMETHODIMP Stop() noexcept override;
    // Ends a running search and nothing more: the typed texts and the columns stay.
    STDMETHODIMP NewSearch() noexcept override { return Stop(); }
    STDMETHODIMP OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept override;
    STDMETHODIMP get_hWnd(OLE_HANDLE* window) noexcept override;

    STDMETHODIMP putref_Locator(IUnknown* locator) noexcept override;
    STDMETHODIMP ResetAddressUI() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SelectLocator(long) noexcept override { return E_NOTIMPL; }

private:
    // Destroying the window also brings the dialog its WM_DESTROY, which requests a stop and drops
    // the rows.
    void FinalRelease() noexcept override { m_dialog.Destroy(); }

    // Null for an index that is no column's.
    const ResultColumn* ColumnAt(long index) const noexcept;

    // Kept apart from the one given to the dialog, as get_ContextMenu chooses the menu by it.
    CHookActions m_hook;
    CFindTabEmbeddedCorvaneLocatorDlg m_dialog;
};

} // namespace zuvo
