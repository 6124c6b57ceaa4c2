#pragma once

#include <string>

namespace zuvo::platform
{

// Both throw the system's error.
std::string ReadWholeFile(const wchar_t* path);
void WriteWholeFile(const wchar_t* path, const std::string& content);

} // namespace zuvo::platform
