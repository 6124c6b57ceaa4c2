#pragma once

#include "platform/services.h"

ZUVO_INTERFACE(IJhToolState, "B93B9D6C-01C1-4F9F-89C9-5C78D381CED6");
struct IJhToolState : IUnknown
{
    // False while the tool is in the middle of something that takes several clicks.
    ZUVO_METHOD get_ToolState(VARIANT_BOOL* idle) noexcept = 0;
};
