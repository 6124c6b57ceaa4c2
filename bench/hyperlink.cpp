/*
 * Compares a view refresh over 10,000 links with one over 1,000 while the hyperlink tool is
 * active. Each scene is built once, outside the timing, and refreshed in every round. Linear work
 * gives a ratio near 10 and quadratic work near 100; the limit is 15.
 */
#include "figure.h"
#include "platform/hotlinks.h"
#include "support/test_host.h"
#include "zuvoControls/classes.h"

namespace zuvo::bench
{
namespace
{

using namespace test;

// An active tool over that many links in view, half of them stored and half in a field.
class LinkedScene
{
public:
    explicit LinkedScene(long links) : m_host({LayerOf(links / 2)})
    {
        // Set before the tool starts, with room for each link of the scene.
        m_host.Set(L"HyperlinkCacheSize", static_cast<int>(links));
        m_host.UseTool(CLSID_ControlsMapHyperlinkTool);
    }

    double SecondsToFill() const
    {
        return SecondsOf([&] { Check(RefreshView(m_host.ActiveView(), DrawPhaseLayers)); });
    }

private:
    static ComPtr<ILayer> LayerOf(long features)
    {
        LayerSpec spec{L"Sites", {}};
        for (long i = 0; i < features; ++i)
            spec.features.push_back({PointAt(1 + i % 100 * 3, 1 + i / 100 * 3), {L"field.txt"}});
        const auto layer = MakeLayer(spec);
        Check(As<IHotlinkContainer>(layer)->SetLinkField(L"Name", LinkType::Document));
        // Gives each feature its second link, so 5,000 features carry 10,000. Ids count from 1,
        // unlike i above.
        for (long id = 1; id <= features; ++id)
            Check(As<IStoredLinks>(layer)->AddLink(MakeLink(id, L"stored.txt", LinkType::Document)));
        return layer;
    }

    TestHost m_host;
};

const Figure growth("hyperlink-growth", 15, [] {
    const LinkedScene many(10'000);
    const LinkedScene few(1'000);
    return MedianRatio([&] { return many.SecondsToFill(); }, [&] { return few.SecondsToFill(); });
});

} // namespace
} // namespace zuvo::bench
