#pragma once

#include "zuvoControls/classes.h"

// Answered by the map Hyperlink tool.
ZUVO_INTERFACE(IHyperlinkTool, "4B620E4D-251D-4FBF-9154-29C4CF265633");
struct IHyperlinkTool : IUnknown
{
    // Reads the tip's settings again and resets the tool: its marks go, and it rests until it is clicked again.
    ZUVO_METHOD ReloadTipSettings() noexcept = 0;
};
