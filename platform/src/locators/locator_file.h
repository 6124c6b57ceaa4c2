// samples/README.md describes the keys of a locator file.
#pragma once

#include "platform/locators.h"

#include <filesystem>

namespace zuvo::platform
{

inline constexpr wchar_t LocatorExtension[] = L".locator";

// The file need not exist until the name is opened.
ComPtr<ILocatorName> NameOfLocatorFile(const std::filesystem::path& file);

// Throws for a name that stands for no file.
std::filesystem::path FileOfLocatorName(ILocatorName* name);

} // namespace zuvo::platform
