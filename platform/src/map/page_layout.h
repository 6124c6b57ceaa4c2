#pragma once

#include "map/view.h"

namespace zuvo::platform
{

// A page with a frame for each of the first two maps, of which the first has the focus. A single map fills the page.
ComPtr<View> MakePageLayout(const std::vector<ComPtr<IMap>>& maps);

} // namespace zuvo::platform
