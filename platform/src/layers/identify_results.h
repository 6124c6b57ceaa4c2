#pragma once

#include "platform/identify.h"

namespace zuvo::platform
{

ComPtr<IIdentifyTarget> MakeFeatureResult(ILayer* layer, IRow* feature);

// Null when the layer has no cell at that place, which may be in any system.
ComPtr<IIdentifyTarget> MakeCellResult(IRasterLayer* layer, IPoint* place);

} // namespace zuvo::platform
