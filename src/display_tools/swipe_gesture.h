/*
 * Declares the half of a swipe that does not depend on the kind of view. The public mouse methods
 * keep the state of the gesture and call the four pure virtual steps, which a derived tool fills
 * in with its own drawing and direction finding.
 */
#pragma once

#include "common/hook_events.h"
#include "display_tools/composer.h"
#include "display_tools/hidden_layers.h"
#include "display_tools/swipe_rules.h"
#include "display_tools/view_changes.h"
#include "platform/command_base.h"
#include "platform/hook_helper.h"
#include "zuvoControls/display_tools.h"

namespace zuvo
{

// What the swipe tools of the map and of the globe share: the mouse, the cursors and the tooltip.
class SwipeGesture : public ComObject<BaseTool, ISwipeTool, ContentsChangeSink>, public CHookHelperEvents
{
public:
    STDMETHODIMP get_Tooltip(BSTR* tooltip) noexcept override;
    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override;
    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseMove(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseUp(long button, long shift, long x, long y) noexcept override;

protected:
    SwipeGesture(unsigned captionId, unsigned messageId, unsigned categoryId, const wchar_t* name);

    // Answers whether the press starts a swipe.
    virtual bool StartSwipe(POINT cursor) = 0;
    // Follows a successful StartSwipe at once, then runs for each move until the left button is
    // released.
    virtual void DrawSwipe(POINT cursor) = 0;
    virtual HRESULT RestoreView() = 0;
    // Runs on moves outside a swipe, and once more after RestoreView.
    virtual HRESULT UpdateDirection(POINT cursor) = 0;

    void FinalRelease() noexcept override;

    HideScope Scope() const noexcept;
    // Holding Ctrl or Shift gives the whole frame, even without a direction.
    std::optional<RECT> Revealed(const RECT& frame, POINT cursor) const noexcept;

    CHookHelper m_hook;
    EventConnection<IActiveViewEvents> m_viewEvents;
    SwipeDirection m_direction = SwipeDirection::None;
    Composer m_composer;

private:
    // True from an accepted left press to the left release.
    bool m_swiping = false;
};

} // namespace zuvo
