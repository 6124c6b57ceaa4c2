#pragma once

#include "platform/commands.h"

namespace zuvo::platform
{

// One of the commands of platform/application_commands.h, still without its hook; null for any other class.
ComPtr<ICommand> MakeLayerCommand(REFCLSID clsid, bool onGlobe);

} // namespace zuvo::platform
