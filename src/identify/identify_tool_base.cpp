/*
 * The common part of the identify tools: it answers the host's calls, holds the results array and
 * controls the results window. Showing goes through ShowResultsWindow into ShowResultsWindowEx,
 * and Close clears, hides and releases the map in that order. Presses and showings can first be
 * offered to the host, which may take them over. The cursor follows two flags, one for a pressed
 * button and one for keeping earlier results.
 */
#include "identify/identify_tool_base.h"

#include "identify/cancel_tracker.h"
#include "identify/identify_helpers.h"
#include "resources/picture_ids.h"

namespace zuvo
{

IdentifyToolBase::IdentifyToolBase(unsigned captionId, unsigned messageId, unsigned categoryId, const wchar_t* name)
    : ComObject(ResourceInstance(), 0, IDP_IDENTIFY, captionId, captionId, messageId, categoryId, name)
{
}

void IdentifyToolBase::FinalRelease() noexcept
{
    Disconnect();
    m_viewEvents.Disconnect();
    EmptyResults();
}

STDMETHODIMP IdentifyToolBase::OnClick() noexcept
{
    // Clicking the tool shows the window while the host is running and hides it otherwise.
    return ShowResultsWindow(ToVariantBool(m_hook.IsRunning()), VARIANT_FALSE, VARIANT_FALSE);
}

STDMETHODIMP IdentifyToolBase::get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept
{
    return AnswerWith(cursor, ToOleHandle(CurrentCursor()));
}

STDMETHODIMP IdentifyToolBase::OnKeyUp(long, long shift) noexcept
{
    // Any key in the shift state means that results are to be kept, and CurrentCursor then picks
    // the cursors for adding.
    m_keepResults = shift != NoShiftKey;
    UpdateCursor();
    return S_OK;
}

STDMETHODIMP IdentifyToolBase::ShowResultsWindow(VARIANT_BOOL show, VARIANT_BOOL flash,
                                                 VARIANT_BOOL locateFromRow) noexcept
{
    // Holds a reference for the whole call, so the tool outlives it even if the host releases its
    // own reference meanwhile.
    const ComPtr<IUnknown> self = Unknown();
    return Guard([&] { ShowResultsWindowEx(show, flash != VARIANT_FALSE, locateFromRow != VARIANT_FALSE, true); });
}

STDMETHODIMP IdentifyToolBase::SelectLayer(IUnknown* layer) noexcept
{
    m_window.SelectLayer(As<ILayer>(layer));
    return S_OK;
}

STDMETHODIMP IdentifyToolBase::Close() noexcept
{
    // Comes first, because it saves the state of the tree, which needs the tree still filled. The
    // map is let go last, after the window is hidden.
    ClearResults();
    ShowResultsWindow(VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE);
    return Guard([&] { m_window.ReleaseMap(); });
}

STDMETHODIMP IdentifyToolBase::ClearResults() noexcept
{
    return Guard([&] {
        // Must precede the clearing, after which there is no tree state left to remember. The
        // window and its pane are emptied before the results array.
        m_window.RememberTreeState();
        m_window.ClearResults();
        m_window.Pane().Clear();
        EmptyResults();
    });
}

STDMETHODIMP IdentifyToolBase::putref_Results(IUnknown* results) noexcept
{
    return Guard([&] {
        const auto array = As<IArray>(results);
        // A general array is copied into an identify array of the tool's own. An identify array is
        // held as it is, so EmptyResults later empties the caller's object as well.
        m_results = array ? CopyIdentifyArray(array) : As<IIdentifyArray>(results);
    });
}

STDMETHODIMP IdentifyToolBase::get_ResultsWindowVisible(VARIANT_BOOL* visible) noexcept
{
    return AnswerWith(visible, m_window.IsVisible());
}

STDMETHODIMP IdentifyToolBase::put_ParentWindow(HWND parent) noexcept
{
    // Read when the results window is created; CreateResultsWindow leaves an existing window where
    // it is.
    m_parentWindow = parent;
    return S_OK;
}

STDMETHODIMP IdentifyToolBase::putref_IdentifyCallback(IUnknown* callback) noexcept
{
    m_callback = As<IIdentifyCallback>(callback);
    return S_OK;
}

STDMETHODIMP IdentifyToolBase::GetSelectedFeatureRecord(IUnknown** record) noexcept
{
    return Answer(record, [&] { return m_window.GetSelectedFeatureRecord(); });
}

STDMETHODIMP IdentifyToolBase::get_IsFeatureSelected(VARIANT_BOOL* selected) noexcept
{
    return AnswerWith(selected, m_window.IsFeatureSelected());
}

STDMETHODIMP IdentifyToolBase::FireIdentifyStarted() noexcept
{
    // The local reference keeps the callback alive during the call, even if the call sets another
    // one through putref_IdentifyCallback.
    if (const auto callback = m_callback)
        callback->OnIdentifyStarted();
    return S_OK;
}

STDMETHODIMP IdentifyToolBase::FireIdentifyFinished() noexcept
{
    if (const auto callback = m_callback)
        callback->OnIdentifyFinished();
    return S_OK;
}

void IdentifyToolBase::CreateTracker()
{
    m_tracker = Make<CQVCancelTracker>();
    m_tracker->put_WatchesKeyboard(VARIANT_TRUE);
}

ComPtr<IIdentifyArray> IdentifyToolBase::ResultsForRun() noexcept
{
    // Created at first need and used again for later runs. If the creation fails the result is
    // null, so the caller has to test it, and the next run tries again.
    if (!m_results)
        m_results = TryCreate<IIdentifyArray>(CLSID_IdentifyArray);
    return m_results;
}

void IdentifyToolBase::EmptyResults() const noexcept
{
    if (m_results)
        m_results->RemoveAll();
}

bool IdentifyToolBase::OfferPress(long x, long y) const
{
    // If the host takes the press, it is the one to present the outcome, so a visible results
    // window is hidden.
    const bool taken = m_hook.OfferAction(HostAction::Identify, MakePointOrRectArray(x, y));
    if (taken && m_window.IsVisible())
        ShowWindow(m_window.Handle(), SW_HIDE);
    return taken;
}

bool IdentifyToolBase::OfferShowing(VARIANT_BOOL show) const noexcept
{
    // Hiding is not offered to the host. The empty argument distinguishes a mere showing from a
    // press, which carries its point.
    return show == VARIANT_TRUE && m_hook.OfferAction(HostAction::Identify, Variant());
}

void IdentifyToolBase::CreateResultsWindow(HWND owner) noexcept
{
    if (m_window.Handle())
        return;
    // False for null and also for a window destroyed since it was set; the results window then
    // gets an owner instead of a parent.
    if (IsWindow(m_parentWindow))
        m_window.CreateInside(m_parentWindow);
    else
        m_window.CreateOwnedBy(owner);
}

void IdentifyToolBase::SetWindowVisible(bool visible, bool resetStatus)
{
    // Clears the outcome of the previous run, but only on a window that is already in view.
    if (visible && resetStatus && m_window.IsVisible())
        m_window.Status().SetStatusPart(StatusPart::Outcome, {});
    ShowWindow(m_window.Handle(), visible ? SW_SHOWNORMAL : SW_HIDE);
}

void IdentifyToolBase::FocusResultsWindow() noexcept
{
    if (!m_window.IsVisible())
        return;
    // Activation comes first, as it can move the focus itself and would undo a focus set earlier.
    SetActiveWindow(m_window.Handle());
    m_window.Pane().SetFocus();
}

HRESULT IdentifyToolBase::OnViewLayersEvent() noexcept
{
    return Guard([&] { m_window.RefreshLayerList(); });
}

HCURSOR IdentifyToolBase::CurrentCursor() const noexcept
{
    if (m_keepResults)
        return ResourceCursor(m_pressed ? IDCUR_IDENTIFY_ADD_PRESSED : IDCUR_IDENTIFY_ADD_IDLE);
    return ResourceCursor(m_pressed ? IDCUR_IDENTIFY_PRESSED : IDCUR_IDENTIFY_IDLE);
}

} // namespace zuvo
