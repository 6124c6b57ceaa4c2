/*
 * Declares the COM object that stands between the find dialog and the page of the chosen locator.
 * It keeps no search state of its own: a call either works on the dialog member or goes through
 * Forward to the hosted page, which is looked up anew each time.
 */
#pragma once

#include "find/locations_dialog.h"
#include "module/class_identity.h"

namespace zuvo
{

// Searches nothing itself: the page of the chosen locator does.
class FindTabAddresses final : public ComObject<IFindTab, IFindTabAppHelper, IFindTabEmbedded, IFindTabAddress,
                                                ClassIDImplT<CLSID_FindTabAddresses>>
{
public:
    STDMETHODIMP Init(IDispatch* hook, IFindTabEvents* events) noexcept override;
    // Answers for itself: a hosted page's own Refresh is not called from here.
    STDMETHODIMP Refresh() noexcept override { return S_OK; }
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override;
    STDMETHODIMP get_ColumnCount(long* count) noexcept override;
    STDMETHODIMP get_ColumnName(long index, BSTR* name) noexcept override;
    STDMETHODIMP get_ColumnWidth(long index, long* width) noexcept override;
    STDMETHODIMP get_ContextMenu(IUnknown** uid) noexcept override;
    STDMETHODIMP Find(IFindDlgUpdate* writer) noexcept override;
    STDMETHODIMP Stop() noexcept override { return Forward(&IFindTab::Stop); }
    STDMETHODIMP NewSearch() noexcept override { return Forward(&IFindTab::NewSearch); }
    STDMETHODIMP OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept override;
    STDMETHODIMP get_hWnd(OLE_HANDLE* window) noexcept override;

    STDMETHODIMP putref_AppObject(IUnknown*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_SelectedRows(IObjectSet* rows) noexcept override;
    STDMETHODIMP Reserved(long, long, long) noexcept override { return E_NOTIMPL; }

    // Null is told apart from a locator that cannot be set this way; SelectLocator chooses by
    // index instead.
    STDMETHODIMP putref_Locator(IUnknown* locator) noexcept override { return locator ? E_NOTIMPL : E_POINTER; }
    STDMETHODIMP ResetAddressUI() noexcept override;
    STDMETHODIMP SelectLocator(long index) noexcept override;

private:
    // Takes the dialog down while the members still exist, before the destructor gets to m_dialog.
    void FinalRelease() noexcept override { m_dialog.Destroy(); }

    // S_OK when no page is hosted.
    template <class Method, class... Arguments> HRESULT Forward(Method method, Arguments... arguments) const noexcept
    {
        // The local copy holds a reference during the call, so the page outlives a call that makes
        // the dialog let go of it. Output arguments stay untouched without a page, so callers that
        // need a value must preset it.
        const auto hosted = m_dialog.HostedTab();
        return hosted ? (hosted.Get()->*method)(arguments...) : S_OK;
    }

    CFindAddressesDlg m_dialog;
};

} // namespace zuvo
