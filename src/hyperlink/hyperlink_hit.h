// What every place that offers a link works on, and how the link is opened.
#pragma once

#include "platform/hook_helper.h"
#include "platform/hotlinks.h"

namespace zuvo
{

struct HyperlinkHit
{
    ComPtr<IGeometry> geometry; // in the focus map's system; only the map tool sets it
    ComPtr<IFeatureLayerInfo> layer;
    ComPtr<IFeatureLink> hyperlink; // never null
};

using HyperlinkHitArray = std::vector<HyperlinkHit>;

// Replaces each $NAME that names an environment variable by its value.
std::wstring ExpandEnvironmentRefs(std::wstring_view text);

// Whether the path begins with a drive, as "C:" does.
constexpr bool HasDrive(std::wstring_view path) noexcept
{
    return path.size() >= 2 && path[1] == L':';
}

// The value of a hyperlink field, completed with the base when it is relative.
std::wstring ResolveHyperlinkTarget(std::wstring_view link, std::wstring_view base);

// The folder of the host's document, with its closing separator; empty when there is none.
std::wstring DocumentFolder(const CHookHelper& hook);

// Offers the link to the host, or else opens it. Tells the user about a script link and about a failure.
HRESULT LaunchHyperlink(const CHookHelper& hook, const HyperlinkHit& hit);

} // namespace zuvo
