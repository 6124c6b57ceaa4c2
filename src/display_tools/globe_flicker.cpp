/*
 * Flickers a layer on a globe by copying a stored picture without that layer over the viewer's
 * window and then having the scene redraw itself. A click either ends a running flicker or builds
 * the pictures and starts the timer. View events, a new hook or a change of layer drop the
 * pictures, and that stops the flicker too.
 */
#include "display_tools/globe_flicker.h"

#include "display_tools/chosen_layer.h"
#include "display_tools/composer.h"
#include "resources/common_ids.h"

namespace zuvo
{
namespace
{

constexpr UINT_PTR FlickerTimerId = 210;

} // namespace

CControlsGlobeFlickerCommand::CControlsGlobeFlickerCommand()
    : ComObject(IDS_CATEGORY_GLOBE, L"KivraGlobeInquiry_Flicker", FlickerTimerId, L"ZUVO Flicker Property")
{
}

STDMETHODIMP CControlsGlobeFlickerCommand::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        const auto layer = FlickerLayer();
        ThrowUnless(Display());
        // The enabled query also serves as the check for a changed layer.
        if (!m_snapshots.IsFor(layer))
            ReleaseImages();
        return layer != nullptr;
    });
}

STDMETHODIMP CControlsGlobeFlickerCommand::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_GlobeHook(hook);
    Connect(Get(m_hook, &CHookHelper::get_GlobeHookHelperObject));
    return Guard([&] { OnHookHelperEvent(HookBound); });
}

void CControlsGlobeFlickerCommand::OnHookHelperEvent(long)
{
    m_viewEvents.Connect(this, Get(m_hook, &CHookHelper::get_Scene));
    ReleaseImages();
}

STDMETHODIMP CControlsGlobeFlickerCommand::OnClick() noexcept
{
    if (m_flickering)
    {
        Stop();
    }
    else
    {
        BuildImages();
        StartTimer();
    }
    return S_OK;
}

STDMETHODIMP CControlsGlobeFlickerCommand::ReleaseImages() noexcept
{
    m_snapshots.Free();
    Stop();
    return S_OK;
}

STDMETHODIMP CControlsGlobeFlickerCommand::OnViewContentsEvent() noexcept
{
    return m_snapshots.IsUpdating() ? S_OK : ReleaseImages();
}

void CControlsGlobeFlickerCommand::BuildImages() noexcept
{
    // A failure ends here, so a click starts the timer regardless, and the next showing tries to
    // build again.
    Guard([&] { m_snapshots.Update(Display(), FlickerLayer(), Scope()); });
}

void CControlsGlobeFlickerCommand::ShowHiddenLayerImage(long rate)
{
    BuildImages();
    const auto viewer = FirstViewer(Display());
    if (HWND window = Get(viewer, &ISceneViewer::get_hWnd))
        CopyArea(ClientDC(window), m_snapshots.WithoutLayer(), ViewportOf(viewer));
    HoldPicture(rate);
    // The layer was never switched off for the showing, only painted over, so a redraw brings it
    // back.
    viewer->Redraw(VARIANT_TRUE);
}

} // namespace zuvo
