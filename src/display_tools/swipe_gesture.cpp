/*
 * Turns mouse messages on a view into a swipe and leaves the drawing to the derived tool. A left
 * press asks StartSwipe; if it agrees, moves go to DrawSwipe until the left button comes up and
 * RestoreView runs. While no swipe is running, moves go to UpdateDirection instead, so m_direction
 * is settled before a press. The cursor and the revealed area are both worked out from that
 * direction and the modifier keys.
 */
#include "display_tools/swipe_gesture.h"

#include "display_tools/chosen_layer.h"
#include "module/module.h"
#include "resources/display_tools_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

bool IsWholeDisplayWanted() noexcept
{
    // GetKeyState sets the high bit of its SHORT while a key is down, which makes the result
    // negative.
    return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0;
}

} // namespace

SwipeGesture::SwipeGesture(unsigned captionId, unsigned messageId, unsigned categoryId, const wchar_t* name)
    : ComObject(ResourceInstance(), 0, IDP_SWIPE, captionId, captionId, messageId, categoryId, name)
{
}

void SwipeGesture::FinalRelease() noexcept
{
    Disconnect();
    m_viewEvents.Disconnect();
}

STDMETHODIMP SwipeGesture::get_Tooltip(BSTR* tooltip) noexcept
{
    return Answer(tooltip, [] { return TooltipFor(IDS_SWIPE_TOOLTIP, SwipeLayer()); });
}

STDMETHODIMP SwipeGesture::get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept
{
    return Answer(cursor, [&] {
        if (SwipeLayer())
            return ToOleHandle(ResourceCursor(SwipeCursor(m_direction, m_swiping, IsWholeDisplayWanted())));
        ReleaseImages();
        return ToOleHandle(ResourceCursor(IDCUR_SWIPE_NO_LAYER));
    });
}

STDMETHODIMP SwipeGesture::OnMouseDown(long button, long, long x, long y) noexcept
{
    if (button != LeftButton)
        return S_FALSE;
    if (GuardOr(false, [&] { return StartSwipe({x, y}); }))
    {
        // Set before the first drawing, whose failure is dropped: the swipe counts as begun, so
        // the release still restores the view.
        m_swiping = true;
        Guard([&] { DrawSwipe({x, y}); });
    }
    return S_OK;
}

STDMETHODIMP SwipeGesture::OnMouseMove(long, long, long x, long y) noexcept
{
    if (!m_swiping)
        return Guard([&] { return UpdateDirection({x, y}); });
    Guard([&] { DrawSwipe({x, y}); });
    return S_OK;
}

STDMETHODIMP SwipeGesture::OnMouseUp(long button, long, long x, long y) noexcept
{
    if (button != LeftButton)
        return S_OK;
    // The flag is cleared before anything is restored, so a failing RestoreView cannot leave the
    // tool swiping.
    if (!std::exchange(m_swiping, false))
        return S_FALSE;
    m_composer.Free();
    const HRESULT result = Guard([&] { return RestoreView(); });
    // The direction stood still during the swipe and is found anew from the release point. Its
    // result is dropped, so the caller hears how the restoring went.
    Guard([&] { return UpdateDirection({x, y}); });
    return result;
}

HideScope SwipeGesture::Scope() const noexcept
{
    return m_hook.get_BoolSetting(L"SwipeSingleLayer") ? HideScope::ChosenLayer : HideScope::ChosenLayerAndAbove;
}

std::optional<RECT> SwipeGesture::Revealed(const RECT& frame, POINT cursor) const noexcept
{
    return RevealedArea(frame, m_direction, cursor, IsWholeDisplayWanted());
}

} // namespace zuvo
