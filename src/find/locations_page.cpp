/*
 * Wraps one dialog in the find tab interfaces and relays most calls to the page which that dialog
 * currently hosts. Init creates the dialog's window first and then gives its locator list the hook
 * and the event sink. Output pointers are checked here before a call goes on, because Forward
 * answers S_OK without touching the arguments when no page is hosted.
 */
#include "find/locations_page.h"

#include "find/page_support.h"
#include "resources/find_ids.h"

namespace zuvo
{

STDMETHODIMP FindTabAddresses::Init(IDispatch* hook, IFindTabEvents* events) noexcept
{
    return Guard([&] {
        ThrowUnless(hook && events, E_POINTER);
        ThrowUnless(m_dialog.Create(FirstParentOfPage(hook)));
        m_dialog.InitLocatorList(hook, events);
    });
}

STDMETHODIMP FindTabAddresses::get_Caption(BSTR* caption) noexcept
{
    return Answer(caption, [] { return ResourceText(IDS_PAGE_LOCATIONS); });
}

STDMETHODIMP FindTabAddresses::get_ColumnCount(long* count) noexcept
{
    if (!count)
        return E_POINTER;
    *count = 0;
    // With no hosted page the zero stored above is what the caller reads.
    return Forward(&IFindTab::get_ColumnCount, count);
}

STDMETHODIMP FindTabAddresses::get_ColumnName(long index, BSTR* name) noexcept
{
    return name ? Forward(&IFindTab::get_ColumnName, index, name) : E_POINTER;
}

STDMETHODIMP FindTabAddresses::get_ColumnWidth(long index, long* width) noexcept
{
    return width ? Forward(&IFindTab::get_ColumnWidth, index, width) : E_POINTER;
}

STDMETHODIMP FindTabAddresses::get_ContextMenu(IUnknown** uid) noexcept
{
    return uid ? Forward(&IFindTab::get_ContextMenu, uid) : E_POINTER;
}

STDMETHODIMP FindTabAddresses::Find(IFindDlgUpdate* writer) noexcept
{
    return Guard([&] {
        ThrowUnless(writer, E_POINTER);
        // Comes before the hosted page is looked up, so it also runs when there is no page and the
        // answer is S_FALSE.
        m_dialog.SaveLastLocator();
        return m_dialog.HostedTab() ? Forward(&IFindTab::Find, writer) : S_FALSE;
    });
}

STDMETHODIMP FindTabAddresses::OnRowsClicked(IObjectSet* rows, IActiveView* view) noexcept
{
    if (!rows || !view)
        return E_POINTER;
    // An empty set ends here with S_OK, so the hosted page is not bothered with a click on no
    // rows.
    return Get(rows, &IObjectSet::get_Count) == 0 ? S_OK : Forward(&IFindTab::OnRowsClicked, rows, view);
}

STDMETHODIMP FindTabAddresses::get_hWnd(OLE_HANDLE* window) noexcept
{
    return Answer(window, [&] { return ToOleHandle(m_dialog.Create(OrFallbackWindow(nullptr))); });
}

STDMETHODIMP FindTabAddresses::putref_SelectedRows(IObjectSet* rows) noexcept
{
    // Unlike the forwarded calls, this one fails with E_FAIL when no page is hosted or the page
    // lacks IFindTabAppHelper.
    const auto helper = As<IFindTabAppHelper>(m_dialog.HostedTab());
    return helper ? helper->putref_SelectedRows(rows) : E_FAIL;
}

STDMETHODIMP FindTabAddresses::ResetAddressUI() noexcept
{
    return Guard([&] { m_dialog.ReloadList(); });
}

STDMETHODIMP FindTabAddresses::SelectLocator(long index) noexcept
{
    return Guard([&] { m_dialog.SelectLocator(index); });
}

} // namespace zuvo
