#pragma once

#include "platform/hook_helper.h"
#include "platform/snapping.h"

namespace zuvo
{

// A tool's use of its host's snapping. In a host without any, points stay where they are.
class CursorSnapping
{
public:
    // Each answers the point to use in place of the given one. Only a move brings the mark into being.
    ComPtr<IPoint> SnapPress(const CHookHelper& hook, IPoint* point);
    ComPtr<IPoint> SnapMove(const CHookHelper& hook, IPoint* point);

    void Refresh(ZUVO_OLE_HANDLE dc) const noexcept;
    void DropFeedback() noexcept;

private:
    void EnsureSnapping(const CHookHelper& hook);

    ComPtr<ISnappingEnvironment> m_environment;
    ComPtr<IPointSnapper> m_snapper;
    ComPtr<ISnappingFeedback> m_feedback;
};

} // namespace zuvo
