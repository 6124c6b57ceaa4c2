// The viewer's dealings with the library, which it knows through COM alone.
#pragma once

#include "platform/commands.h"

namespace zuvo::viewer
{

// Of the library beside the program.
HRESULT RegisterLibrary() noexcept;
HRESULT UnregisterLibrary() noexcept;

// New objects of the registered commands that belong on a map's toolbar, in the toolbar's order.
std::vector<ComPtr<ICommand>> CreateToolbarCommands(bool onGlobe);

} // namespace zuvo::viewer
