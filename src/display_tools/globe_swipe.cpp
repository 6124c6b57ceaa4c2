/*
 * Swipes a layer off a globe with two stored pictures, so that following the cursor needs no new
 * rendering of the scene. StartSwipe picks the direction and takes the pictures, DrawSwipe
 * composes them in the window, and RestoreView has the scene redrawn. View events and a change of
 * layer drop the pictures.
 */
#include "display_tools/globe_swipe.h"

#include "display_tools/chosen_layer.h"
#include "resources/common_ids.h"
#include "resources/display_tools_ids.h"

namespace zuvo
{

CControlsGlobeSwipeTool::CControlsGlobeSwipeTool()
    : ComObject(IDS_GLOBE_SWIPE, IDS_GLOBE_SWIPE_MESSAGE, IDS_CATEGORY_GLOBE, L"KivraGlobeInquiry_Swipe")
{
}

STDMETHODIMP CControlsGlobeSwipeTool::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        const auto layer = SwipeLayer();
        ThrowUnless(Display());
        if (!m_snapshots.IsFor(layer))
            m_snapshots.Free();
        return layer != nullptr;
    });
}

STDMETHODIMP CControlsGlobeSwipeTool::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_GlobeHook(hook);
    Connect(Get(m_hook, &CHookHelper::get_GlobeHookHelperObject));
    return Guard([&] { OnHookHelperEvent(HookBound); });
}

void CControlsGlobeSwipeTool::OnHookHelperEvent(long)
{
    m_viewEvents.Connect(this, Get(m_hook, &CHookHelper::get_Scene));
    ReleaseImages();
}

STDMETHODIMP CControlsGlobeSwipeTool::ReleaseImages() noexcept
{
    m_snapshots.Free();
    return S_OK;
}

STDMETHODIMP CControlsGlobeSwipeTool::OnViewContentsEvent() noexcept
{
    return m_snapshots.IsUpdating() ? S_OK : ReleaseImages();
}

bool CControlsGlobeSwipeTool::StartSwipe(POINT cursor)
{
    UpdateDirection(cursor);
    // Checked before the pictures are taken, as they are slow to make and of no use without a
    // direction.
    if (m_direction == SwipeDirection::None)
        return false;
    // A failure does not cancel the gesture; DrawSwipe then passes on whatever pictures there are,
    // which may be null.
    Guard([&] { m_snapshots.Update(Display(), SwipeLayer(), Scope()); });
    return true;
}

void CControlsGlobeSwipeTool::DrawSwipe(POINT cursor)
{
    const auto viewer = FirstViewer(Display());
    // Nothing is painted when the cursor reveals no area.
    if (const auto area = Revealed(ViewportOf(viewer), cursor))
        m_composer.Show(Require(viewer, &ISceneViewer::get_hWnd), m_snapshots.WithLayer(), m_snapshots.WithoutLayer(),
                        *area);
}

HRESULT CControlsGlobeSwipeTool::RestoreView()
{
    // The display may already be gone; that counts as success.
    if (const auto display = Display())
        FirstViewer(display)->Redraw(VARIANT_TRUE);
    return S_OK;
}

HRESULT CControlsGlobeSwipeTool::UpdateDirection(POINT cursor)
{
    if (const auto display = Display())
        m_direction = NearestEdge(ViewportOf(FirstViewer(display)), cursor);
    return S_OK;
}

} // namespace zuvo
