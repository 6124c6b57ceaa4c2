#pragma once

#include "common/hook_events.h"
#include "identify/identify_dlg.h"
#include "platform/command_base.h"
#include "platform/view_events.h"

namespace zuvo
{

// What the Identify tools of the map and the globe share: the results, their window, the tracker and the cursors.
class IdentifyToolBase : public ComObject<BaseTool, IIdentifyTool, IJhSkinAdmin, ActiveViewEventsSink>,
                         public CHookHelperEvents
{
public:
    STDMETHODIMP OnClick() noexcept override;
    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override;
    STDMETHODIMP OnKeyDown(long key, long shift) noexcept override { return OnKeyUp(key, shift); }
    STDMETHODIMP OnKeyUp(long key, long shift) noexcept override;

    STDMETHODIMP ShowResultsWindow(VARIANT_BOOL show, VARIANT_BOOL flash, VARIANT_BOOL locateFromRow) noexcept override;
    STDMETHODIMP SelectLayer(IUnknown* layer) noexcept override;
    STDMETHODIMP Close() noexcept override;
    STDMETHODIMP ClearResults() noexcept override;
    STDMETHODIMP putref_Results(IUnknown* results) noexcept override;
    STDMETHODIMP get_ResultsWindowVisible(VARIANT_BOOL* visible) noexcept override;
    STDMETHODIMP put_ParentWindow(HWND parent) noexcept override;
    STDMETHODIMP get_ResultsWindow(HWND* window) noexcept override { return AnswerWith(window, m_window.Handle()); }
    STDMETHODIMP putref_IdentifyCallback(IUnknown* callback) noexcept override;
    STDMETHODIMP get_TrackCancel(ITrackCancel** tracker) noexcept override { return AnswerWith(tracker, m_tracker); }
    STDMETHODIMP GetSelectedFeatureRecord(IUnknown** record) noexcept override;
    STDMETHODIMP get_IsFeatureSelected(VARIANT_BOOL* selected) noexcept override;
    STDMETHODIMP FireIdentifyStarted() noexcept override;
    STDMETHODIMP FireIdentifyFinished() noexcept override;

    STDMETHODIMP putref_Skin(ISkin*) noexcept override { return S_OK; }

    STDMETHODIMP OnViewContentsEvent() noexcept override { return OnViewLayersEvent(); }
    STDMETHODIMP OnLayersCleared() noexcept override { return OnViewLayersEvent(); }
    STDMETHODIMP OnLayerAdded(VARIANT) noexcept override { return OnViewLayersEvent(); }
    STDMETHODIMP OnLayerRemoved(VARIANT) noexcept override { return OnViewLayersEvent(); }
    STDMETHODIMP OnLayerMoved(VARIANT, long) noexcept override { return OnViewLayersEvent(); }

protected:
    IdentifyToolBase(unsigned captionId, unsigned messageId, unsigned categoryId, const wchar_t* name);

    void FinalRelease() noexcept override;

    // With `resetStatus`, a window that stays in sight loses the outcome of the last run.
    virtual void ShowResultsWindowEx(VARIANT_BOOL show, bool flash, bool locateFromRow, bool resetStatus) = 0;

    // Replaces the tracker.
    void CreateTracker();

    // Makes the collection on first need; null when it cannot be made.
    ComPtr<IIdentifyArray> ResultsForRun() noexcept;
    void EmptyResults() const noexcept;

    // Each offers something to a document viewer, and answers whether that has taken it. A press that it takes hides
    // the window.
    bool OfferPress(long x, long y) const;
    bool OfferShowing(VARIANT_BOOL show) const noexcept;

    // Inside the host's parent window when there is one. Does nothing when the window exists.
    void CreateResultsWindow(HWND owner) noexcept;

    void SetWindowVisible(bool visible, bool resetStatus);
    void FocusResultsWindow() noexcept;
    void UpdateCursor() const noexcept { SetCursor(CurrentCursor()); }

    CHookHelper m_hook;
    CQVIdentifyDlg m_window;
    ComPtr<IIdentifyArray> m_results;
    ComPtr<ITrackCancel> m_tracker;
    EventConnection<IActiveViewEvents> m_viewEvents;
    bool m_pressed = false;
    bool m_keepResults = false; // Shift is held: new results join the earlier ones

private:
    HRESULT OnViewLayersEvent() noexcept;
    HCURSOR CurrentCursor() const noexcept;

    HWND m_parentWindow = nullptr;
    ComPtr<IIdentifyCallback> m_callback;
};

} // namespace zuvo
