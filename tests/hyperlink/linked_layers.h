/*
 * Provides what tests of links share: layers whose features have links, and ways to read the
 * outcome. LinkedLayer combines the two sources of links, a field of the feature and links stored
 * with the layer. LinkTakingHost accepts each action offered to it and keeps it, so nothing has to
 * be opened for a test to see what was launched.
 */
#pragma once

#include "platform/hotlinks.h"
#include "support/test_host.h"

namespace zuvo::test
{

using Texts = std::vector<std::wstring>;

struct StoredLink
{
    long feature;
    std::wstring text;
    LinkType type = LinkType::Document;
};

// The values of the features are their field links.
inline ComPtr<IFeatureLayerInfo> LinkedLayer(const std::vector<FeatureSpec>& features,
                                             const std::vector<StoredLink>& stored = {}, long system = TownSystem)
{
    const auto layer = MakeLayer({.name = L"Sites", .features = features, .system = system});
    Check(As<IHotlinkContainer>(layer)->SetLinkField(L"Name", LinkType::Url));
    // Added one by one in the order given, so a test can expect them back in that order.
    for (const StoredLink& link : stored)
        Check(As<IStoredLinks>(layer)->AddLink(MakeLink(link.feature, link.text, link.type)));
    return layer;
}

// A document viewer that takes every link, so that a test can read what was launched.
class LinkTakingHost : public TestHost
{
public:
    explicit LinkTakingHost(const std::vector<ComPtr<ILayer>>& layers,
                            const HostOptions& options = {.kind = zuvoHook::DocumentViewer})
        : TestHost(layers, options)
    {
        Record().handlesAction = [](const OfferedAction&) { return true; };
    }

    // Since the last call.
    Texts Launched()
    {
        Texts links;
        // The exchange leaves an empty list behind, so the next call reports only newer links.
        for (const OfferedAction& offered : std::exchange(Record().offeredActions, {}))
            links.push_back(*ToText(offered.arguments));
        return links;
    }
};

inline Texts ListBoxEntries(HWND list)
{
    Texts entries;
    // Each entry is made at its full length first. The list box also writes a closing null, which
    // falls on the string's own terminator.
    for (int i = 0; i < ListBox_GetCount(list); ++i)
        ListBox_GetText(list, i, entries.emplace_back(ListBox_GetTextLen(list, i), L'\0').data());
    return entries;
}

} // namespace zuvo::test
