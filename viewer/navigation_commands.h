// The viewer's own commands, at the start of the toolbar.
#pragma once

#include "platform/commands.h"

namespace zuvo::viewer
{

// Puts the current tool down, which leaves the mouse to the host control's panning.
ComPtr<ICommand> MakeNavigateCommand();
ComPtr<ICommand> MakeFullExtentCommand();

} // namespace zuvo::viewer
