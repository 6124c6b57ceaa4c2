#pragma once

#include "platform/nested_results.h"

namespace zuvo::platform
{

// Without groups, and without a shape of its own.
ComPtr<INestedContent> MakeNestedContent();

} // namespace zuvo::platform
