// The viewer's own commands.
#pragma once

#include "platform/commands.h"

namespace zuvo::viewer
{

// Puts the current tool down, which leaves the mouse to the host control's panning.
ComPtr<ICommand> MakeNavigateCommand();
ComPtr<ICommand> MakeFullExtentCommand();
ComPtr<ICommand> MakeBookmarksCommand();
ComPtr<ICommand> MakeCreditsCommand();

} // namespace zuvo::viewer
