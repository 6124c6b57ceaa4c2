#pragma once

#include <chrono>

namespace zuvo::test
{

// The running test may take that long from now on, instead of the usual minute.
void SetTimeLimit(std::chrono::seconds limit);

} // namespace zuvo::test
