#pragma once

#include <string>

namespace zuvo::platform
{

// Throws the system's error.
std::string ReadWholeFile(const wchar_t* path);

} // namespace zuvo::platform
