#pragma once

#include "common/hook_events.h"
#include "module/class_identity.h"
#include "platform/hook_helper.h"
#include "platform/view_events.h"
#include "zuvoControls/find.h"

#include <memory>

namespace zuvo
{

class CFindDlg;

// The window object: what commands, pages and the host's events know of a Find window. Either may go first.
class FindDlg final : public ComObject<IFindDlg, IFindTabEvents, ActiveViewEventsSink, IFindCmdAdmin, IFindTabEmbedded,
                                       ClassIDImplT<CLSID_FindDlg>>,
                      CHookHelperEvents
{
public:
    STDMETHODIMP putref_CategoryUID(IUnknown* uid) noexcept override;
    STDMETHODIMP ShowDialog(VARIANT_BOOL show) noexcept override;
    STDMETHODIMP Create(IDispatch* hook) noexcept override;

    STDMETHODIMP OnPageChanged() noexcept override;
    STDMETHODIMP RequestFind(VARIANT_BOOL now) noexcept override;

    STDMETHODIMP OnViewContentsEvent() noexcept override;
    STDMETHODIMP OnLayersCleared() noexcept override { return OnViewContentsEvent(); }
    STDMETHODIMP OnLayerAdded(VARIANT) noexcept override { return OnViewContentsEvent(); }
    STDMETHODIMP OnLayerRemoved(VARIANT) noexcept override { return OnViewContentsEvent(); }
    STDMETHODIMP OnLayerMoved(VARIANT, long) noexcept override { return OnViewContentsEvent(); }

    STDMETHODIMP get_Visible(VARIANT_BOOL* visible) noexcept override;
    STDMETHODIMP SelectLayer(ILayer* layer) noexcept override;

    STDMETHODIMP putref_Locator(IUnknown* locator) noexcept override;
    STDMETHODIMP ResetAddressUI() noexcept override;
    STDMETHODIMP SelectLocator(long index) noexcept override;

private:
    void FinalRelease() noexcept override;
    void OnHookHelperEvent(long code) override;

    // Null once the window is destroyed, even while a search still holds its object.
    std::shared_ptr<CFindDlg> OpenWindow() const noexcept;

    // The body of an operation that needs the window. This object may be gone when the window has been called.
    template <class Body> HRESULT WithWindow(Body body) const noexcept
    {
        const auto window = OpenWindow();
        return window ? Guard([&] { return body(*window); }) : E_FAIL;
    }

    GUID m_pageCategory = CATID_MapFindPages;
    std::weak_ptr<CFindDlg> m_window;
    CHookActions m_hook;
    EventConnection<IActiveViewEvents> m_viewEvents;
    bool m_layoutPending = true;
};

} // namespace zuvo
