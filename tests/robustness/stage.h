// A small document in a host of any kind, with the commands that suit the host.
#pragma once

#include "support/test_host.h"

#include <ostream>

namespace zuvo::test
{

struct HostKind
{
    const char* name;
    zuvoHook hook;
    bool globe = false;

    friend void PrintTo(const HostKind& kind, std::ostream* out) { *out << kind.name; }
};

inline constexpr HostKind MapHost{"Map", zuvoHook::MapControl};
inline constexpr HostKind GlobeHost{"Globe", zuvoHook::GlobeControl, true};

class Stage
{
public:
    explicit Stage(const HostKind& kind);

    // Three linked places, a road and two parcels over a raster, in the middle of the view. The last layer is a
    // hidden one.
    static std::vector<ComPtr<ILayer>> NewLayers(bool globe);

    // Of all layers, at any depth.
    std::vector<bool> Visibility() const;

    // A position of the document, from -100 to 100 each way.
    POINT At(double x, double y) const;
    void ChooseLayer(ILayer* layer) const;

    const HostKind kind;
    const std::vector<ComPtr<ILayer>> layers;
    TestHost host;
};

// A Find window outlives its command and goes with its owner, the host's window. Closing the ones left stands for an
// owner that goes, while the host stays for the next round.
inline void CloseFindWindows() noexcept
{
    while (HWND window = FindWindowW(L"#32770", L"Find"))
        DestroyWindow(window);
}

} // namespace zuvo::test
