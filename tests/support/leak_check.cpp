#include "support/leak_check.h"

#include "framework/module.h"
#include "platform/services.h"
#include "support/ui.h"

namespace zuvo::test
{
namespace
{

// Wine's GetGuiResources always answers 0, but it accepts a handle without its generation bits.
long CountGdiObjects()
{
    long count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

} // namespace

Usage Usage::Now()
{
    return {ModuleLockCount(), NqLiveObjectCount(), CountGdiObjects(), static_cast<long>(AllWindows().size())};
}

std::string Growth(const Usage& before, const Usage& after)
{
    std::string text;
    const auto compare = [&](long Usage::*count, const char* name) {
        if (after.*count > before.*count)
            text += (text.empty() ? "" : ", ") + std::to_string(after.*count - before.*count) + ' ' + name;
    };
    compare(&Usage::libraryObjects, "library objects");
    compare(&Usage::platformObjects, "platform objects");
    compare(&Usage::gdiObjects, "GDI objects");
    compare(&Usage::windows, "windows");
    return text;
}

} // namespace zuvo::test
