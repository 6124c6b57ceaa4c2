/*
 * Swipes a layer off a map, with the view's flag choosing the means. On a dynamic map the clip is
 * attached at the start and moved with the cursor, and the live layer is cut. On an ordinary map
 * the display's cache and a stored picture without the layer are composed in the window.
 * RestoreView undoes either one, and view or transform events drop the picture.
 */
#include "display_tools/map_swipe.h"

#include "display_tools/chosen_layer.h"
#include "resources/common_ids.h"
#include "resources/display_tools_ids.h"

namespace zuvo
{

CQVSwipe::CQVSwipe() : ComObject(IDS_SWIPE, IDS_SWIPE_MESSAGE, IDS_CATEGORY_MAP, L"KivraMapInquiry_Swipe") {}

void CQVSwipe::FinalRelease() noexcept
{
    SwipeGesture::FinalRelease();
    m_transformEvents.Disconnect();
}

STDMETHODIMP CQVSwipe::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        const auto layer = SwipeLayer();
        const auto view = m_hook.ActiveView();
        if (!Is<IMap>(view))
            return false;
        const bool dynamic = IsViewFlagSet(view);
        // The stored picture matters to ordinary maps only.
        if (!dynamic && !m_picture.IsFor(layer))
            m_picture.Free();
        // A dynamic map enables the tool even with no layer chosen; an ordinary one needs a layer
        // to make its picture of.
        return (dynamic || layer) && m_hook.HasPermission(Permission::LayerEffects);
    });
}

STDMETHODIMP CQVSwipe::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_Hook(hook);
    Connect(Get(m_hook, &CHookHelper::get_HookHelperObject));
    return Guard([&] { OnHookHelperEvent(HookBound); });
}

void CQVSwipe::OnHookHelperEvent(long)
{
    // The picture and the clip belong to the former map, so they go before the events are bound to
    // the new one.
    ReleaseImages();
    m_clip.Detach();
    m_viewEvents.Connect(this, m_hook.FocusMap());
    m_transformEvents.Connect(this, Get(m_hook.FocusScreen(), &IDisplay::get_Transform));
}

STDMETHODIMP CQVSwipe::ReleaseImages() noexcept
{
    m_picture.Free();
    return S_OK;
}

STDMETHODIMP CQVSwipe::OnViewContentsEvent() noexcept
{
    return m_picture.IsUpdating() ? S_OK : ReleaseImages();
}

STDMETHODIMP CQVSwipe::OnViewRefreshedEvent(IActiveView*, long phases, VARIANT, IEnvelope*) noexcept
{
    // The phases are a set of bits; a refresh that does not draw layers leaves the picture valid.
    return phases & DrawPhaseLayers ? OnViewContentsEvent() : S_OK;
}

bool CQVSwipe::StartSwipe(POINT cursor)
{
    // A clip left from an earlier gesture must not linger, whichever kind of view comes now.
    m_clip.Detach();
    if (const auto view = m_hook.ActiveView(); IsViewFlagSet(view))
    {
        m_clip.Attach(Get(view, &IActiveView::get_FocusMap));
        UpdateDirection(cursor);
    }
    return true;
}

void CQVSwipe::DrawSwipe(POINT cursor)
{
    const auto view = m_hook.ActiveView();
    if (!view)
        return;
    const bool dynamic = IsViewFlagSet(view);
    // Called on every draw, but it returns at once while view and layer stay the same, so only the
    // first draw of a swipe is slow.
    if (!dynamic)
        Guard([&] { m_picture.Update(m_hook, SwipeLayer(), Scope()); });

    const auto display = m_hook.FocusScreen();
    const auto area = Revealed(DeviceFrameOf(display), cursor);
    if (area && dynamic)
        m_clip.Clip(SwipeLayer(), *area);
    else if (area)
        m_composer.Show(Get(display, &IScreenDisplay::get_hWnd),
                        Get(display, &IScreenDisplay::get_CacheDC, DisplayCache::LastDrawing), m_picture.Get(), *area);
}

HRESULT CQVSwipe::RestoreView()
{
    m_clip.Detach();
    // The cache still holds the last drawing with the layer, so the layers need not be drawn
    // again.
    if (const auto display = m_hook.AppDisplay())
    {
        const RECT frame = DeviceFrameOf(display);
        display->DrawCache(DisplayCache::LastDrawing, &frame);
    }
    return S_OK;
}

HRESULT CQVSwipe::UpdateDirection(POINT cursor)
{
    if (!m_hook.ActiveView())
        return S_OK;
    const auto display = m_hook.FocusScreen();
    // No view at all is a plain success, while a view without a display gives S_FALSE; the
    // direction stays as it was in both cases.
    if (!display)
        return S_FALSE;
    // Require throws when there is no frame, where DeviceFrameOf would pass on an empty one and
    // yield a meaningless edge.
    m_direction =
        NearestEdge(Require(Require(display, &IDisplay::get_Transform), &IDisplayTransform::get_DeviceFrame), cursor);
    return S_OK;
}

} // namespace zuvo
