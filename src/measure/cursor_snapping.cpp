/*
 * Swaps a cursor point for the place the host's snapping offers and passes the result to the
 * feedback mark. A move creates the feedback if it is missing and then takes the same path as a
 * press. Both first look up the environment and its snapper, which are kept once found.
 */
#include "measure/cursor_snapping.h"

#include "framework/text.h"

namespace zuvo
{

ComPtr<IPoint> CursorSnapping::SnapPress(const CHookHelper& hook, IPoint* point)
{
    EnsureSnapping(hook);
    // GetKeyState is negative while the key is down, so snapping is off as long as the space bar
    // is held. The null result still goes to the feedback.
    const bool suspended = GetKeyState(VK_SPACE) < 0 || hook.IsGlobe();
    const auto result = suspended ? nullptr : Get(m_snapper, &IPointSnapper::Snap, point);
    if (m_feedback)
        m_feedback->Show(result, 0);
    const auto location = CopyOf(Get(result, &ISnapResult::get_Location).Get());
    return location ? location : ComPtr<IPoint>(point);
}

ComPtr<IPoint> CursorSnapping::SnapMove(const CHookHelper& hook, IPoint* point)
{
    EnsureSnapping(hook);
    if (m_environment && !m_feedback)
    {
        m_feedback = TryCreate<ISnappingFeedback>(CLSID_SnappingFeedback);
        if (m_feedback)
            m_feedback->Initialize(Get(hook, &CHookHelper::get_Hook), m_environment, VARIANT_TRUE);
    }
    return SnapPress(hook, point);
}

void CursorSnapping::Refresh(ZUVO_OLE_HANDLE dc) const noexcept
{
    if (m_feedback)
        m_feedback->Refresh(dc);
}

void CursorSnapping::DropFeedback() noexcept
{
    if (const auto feedback = std::move(m_feedback))
        feedback->Show(nullptr, 0);
}

void CursorSnapping::EnsureSnapping(const CHookHelper& hook)
{
    // While no environment is found, each press or move looks again. Once one is found the search
    // ends, so the snap kinds below are set a single time.
    if (m_environment)
        return;
    const auto extensions = As<IHookExtensions>(Get(hook, &CHookHelper::get_HookHelperObject));
    m_environment = As<ISnappingEnvironment>(
        Get(extensions, &IHookExtensions::FindExtension, Variant(GuidText(SnappingExtension))));
    m_snapper = Get(m_environment, &ISnappingEnvironment::get_Snapper);

    // An application lets its user choose what to snap to.
    CHookActions actions;
    actions.putref_Hook(hook);
    if (m_environment && (hook.IsDrovik() || !actions.IsApp()))
        m_environment->put_SnapKinds(SnapToAll);
}

} // namespace zuvo
