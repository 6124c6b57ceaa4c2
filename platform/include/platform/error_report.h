#pragma once

#include "platform/services.h"

// Shows an error box with texts of the string table. `withReason` adds the description in the thread's error
// information, if there is any. `type` holds further message box flags.
ZUVO_PLATFORM_API void ReportError(HINSTANCE resources, unsigned textId, unsigned captionId, bool withReason,
                                   HWND owner, UINT type) noexcept;
