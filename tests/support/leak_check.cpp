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

// Wine keeps each device context that it hands out for a window, with its region, for the next request: the cache
// grows whenever more are in use at once than ever before, and never shrinks. An animation control draws from a
// thread of its own, so whether that happens during a round is a matter of timing. With room for more than are ever
// in use at once, the count moves only when a program keeps what it takes.
void FillDeviceContextCache()
{
    constexpr int MoreThanEverInUse = 8;
    const UniqueWindow window(
        CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    HDC taken[MoreThanEverInUse] = {};
    for (HDC& context : taken)
        context = GetDC(window.Get());
    for (HDC context : taken)
        ReleaseDC(window.Get(), context);
}

} // namespace

Usage Usage::Now()
{
    [[maybe_unused]] static const bool filled = (FillDeviceContextCache(), true);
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
