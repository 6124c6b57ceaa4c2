/*
 * Links commands, pages and host events to a Find window that has its own lifetime. Create makes
 * or reuses the window and subscribes to the hook and to the active view; after that, calls pass
 * through WithWindow, which answers E_FAIL once the window is gone. Only a weak pointer is kept
 * here, so neither side keeps the other alive.
 */
#include "find/find_dlg.h"

#include "find/find_window.h"
#include "find/page_support.h"
#include "resources/find_ids.h"

namespace zuvo
{

// The window stays, and goes with its owner; its pages then hear E_FAIL from this object.
void FindDlg::FinalRelease() noexcept
{
    // Event sources are cut off first, so that none calls into an object that is being torn down.
    m_viewEvents.Disconnect();
    Disconnect();
    if (const auto window = m_window.lock())
        window->DetachEvents();
}

std::shared_ptr<CFindDlg> FindDlg::OpenWindow() const noexcept
{
    auto window = m_window.lock();
    // The object can outlast its window, for example while a search holds it, so a null handle
    // also counts as closed.
    return window && window->Handle() ? window : nullptr;
}

STDMETHODIMP FindDlg::putref_CategoryUID(IUnknown* uid) noexcept
{
    return Guard([&] {
        ThrowUnless(Is<IUidGuid>(uid), E_INVALIDARG);
        // Read when Create makes a new window; one that is already open keeps its category.
        m_pageCategory = Require(As<IUidGuid>(uid), &IUidGuid::GetGuid);
    });
}

STDMETHODIMP FindDlg::Create(IDispatch* hook) noexcept
{
    const ComPtr<IUnknown> self = Unknown();
    return Guard([&] {
        ThrowUnless(hook, E_POINTER);
        auto window = OpenWindow();
        // A second Create with the window still open keeps that window and only gives it the new
        // hook.
        if (!window)
            window = std::make_shared<CFindDlg>(m_pageCategory, static_cast<IFindTabEvents*>(this));
        // The weak pointer does not own the window. The local one keeps it alive until its
        // OnInitDialog stores a reference to itself.
        m_window = window;
        m_hook.putref_Hook(hook);
        window->SetHook(hook);
        Connect(Get(m_hook, &CHookActions::get_HookHelperObject));

        Check(m_viewEvents.MakeConnector());
        m_viewEvents.Connect(this, Get(m_hook, &CHookActions::get_FocusMapActiveView));
        ThrowUnless(window->Create(OrFallbackWindow(Require(m_hook, &CHookActions::get_hWnd))));
    });
}

void FindDlg::OnHookHelperEvent(long code)
{
    // The focus map may have changed, so the view events move to its active view before the window
    // reacts.
    m_viewEvents.Connect(this, Get(m_hook, &CHookActions::get_FocusMapActiveView));
    if (const auto window = OpenWindow())
        window->OnHookChanged(code);
}

STDMETHODIMP FindDlg::OnViewContentsEvent() noexcept
{
    WithWindow([](CFindDlg& window) { window.NotifyTabsOfViewChange(); });
    return S_OK;
}

STDMETHODIMP FindDlg::ShowDialog(VARIANT_BOOL show) noexcept
{
    return WithWindow([&](CFindDlg& window) {
        // Columns put off while the window was hidden are built now. The test of show comes first,
        // so hiding leaves the flag set for the next showing.
        if (show && std::exchange(m_layoutPending, false))
            window.RebuildColumns();
        // SW_SHOW would leave a minimized window minimized, hence SW_RESTORE.
        ShowWindow(window.Handle(), !show ? SW_HIDE : IsIconic(window.Handle()) ? SW_RESTORE : SW_SHOW);
        SetFocus(window.Handle());
    });
}

STDMETHODIMP FindDlg::get_Visible(VARIANT_BOOL* visible) noexcept
{
    const auto window = OpenWindow();
    return AnswerWith(visible, window && IsWindowVisible(window->Handle()));
}

STDMETHODIMP FindDlg::SelectLayer(ILayer* layer) noexcept
{
    return WithWindow([&](CFindDlg& window) { window.SelectLayerInTabs(layer); });
}

STDMETHODIMP FindDlg::OnPageChanged() noexcept
{
    return WithWindow([&](CFindDlg& window) {
        // A hidden window only notes the work, and S_FALSE tells the caller that it was put off.
        if (!IsWindowVisible(window.Handle()))
        {
            m_layoutPending = true;
            return S_FALSE;
        }
        window.SetStatusText(IDS_FIND_READY);
        return window.RebuildColumns();
    });
}

STDMETHODIMP FindDlg::RequestFind(VARIANT_BOOL now) noexcept
{
    return WithWindow([&](CFindDlg& window) {
        // Only VARIANT_TRUE, which is -1, searches directly; a value such as 1 goes through
        // OnFind.
        if (now == VARIANT_TRUE)
            window.RunSearch();
        else
            window.OnFind();
    });
}

STDMETHODIMP FindDlg::putref_Locator(IUnknown* locator) noexcept
{
    if (!locator)
        return E_POINTER;
    return WithWindow(
        [&](CFindDlg& window) { return window.ForwardToAddressTab(&IFindTabEmbedded::putref_Locator, locator); });
}

STDMETHODIMP FindDlg::ResetAddressUI() noexcept
{
    return WithWindow([](CFindDlg& window) { return window.ForwardToAddressTab(&IFindTabEmbedded::ResetAddressUI); });
}

STDMETHODIMP FindDlg::SelectLocator(long index) noexcept
{
    return WithWindow(
        [&](CFindDlg& window) { return window.ForwardToAddressTab(&IFindTabEmbedded::SelectLocator, index); });
}

} // namespace zuvo
