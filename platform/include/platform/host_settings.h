// The settings that the host control reads itself, beside those that it holds for its commands.
#pragma once

#include "framework/compiler.h"

namespace HostSetting
{

// How long a flash stays on the screen; the action itself never waits. With 0 it is drawn and removed at once.
inline constexpr wchar_t FlashMilliseconds[] = L"FlashMilliseconds";

// What `get_SearchTolerancePixels` answers.
inline constexpr wchar_t SearchTolerance[] = L"SearchTolerance";

} // namespace HostSetting

inline constexpr COLORREF FlashColor = RGB(255, 48, 144);
