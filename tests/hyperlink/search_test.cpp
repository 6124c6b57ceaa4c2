/*
 * These tests cover the search for a map's hyperlinks, the wording of the tip, and the layer and
 * symbols that mark links. The search tests build a map in memory, run CollectHyperlinks over a
 * fixed square of it and compare the texts found, order included. The layer tests add elements
 * directly and watch the extent and the drawing, without a host. The last two tests need a host:
 * one counts the graphics made for each kind of shape, the other opens a sample document and then
 * one that must be refused.
 */
#include "hyperlink/hyperlink_layer.h"
#include "hyperlink/hyperlink_search.h"
#include "hyperlink/hyperlink_symbols.h"
#include "linked_layers.h"
#include "platform/shown_features.h"
#include "support/environment.h"

#include <gtest/gtest.h>

#include <array>

namespace zuvo::test
{
namespace
{

// The default limit is above the number of links in these maps, so leaving it out means that
// nothing is cut off. Texts keep the order of the hits, which lets the tests check the order as
// well.
Texts Collected(IMap* map, long limit = 100)
{
    Texts links;
    for (const auto& hit : CollectHyperlinks(map, MakeEnvelope({0, 0, 400, 400}), L"C:\\base", limit))
        links.push_back(Get(hit.hyperlink, &IFeatureLink::get_Text));
    return links;
}

TEST(HyperlinkSearch, TakesStoredLinksAnywhereThenFieldLinksInViewUpToTheLimit)
{
    // Feature 4 lies at (900, 900), outside the square: its stored link is still expected, its
    // field link is not. The blank text, the missing value and the stored link of feature 99,
    // which does not exist, give no hit.
    const auto map = MakeMap({LinkedLayer({{PointAt(10, 10), {L"a.txt \t"}},
                                           {PointAt(20, 20), {L"  "}},
                                           {PointAt(30, 30)},
                                           {PointAt(900, 900), {L"far.txt"}},
                                           {PointAt(40, 40), {L"http://b"}}},
                                          {{4, L"stored far.txt"}, {99, L"no feature"}, {1, L"stored.txt"}})});
    // Stored links come first, in their own order. "a.txt \t" loses its trailing white space and
    // gets the base folder, while a link with a scheme stays as it is.
    const Texts all{L"stored far.txt", L"stored.txt", L"C:\\base\\a.txt", L"http://b"};
    // Each limit must give the first part of the full list. With 3, for example, that is both
    // stored links and a.txt, so the limit counts both kinds together.
    for (long limit = 0; limit <= 4; ++limit)
        EXPECT_EQ(Collected(map, limit), Texts(all.begin(), all.begin() + limit));
    EXPECT_EQ(Collected(map), all);
}

TEST(HyperlinkSearch, LeavesOutHiddenGroupsAndValuesThatAreNoText)
{
    const auto hidden = MakeGroup(L"Hidden", {LinkedLayer({{PointAt(1, 1), {L"www.hidden"}}})});
    // Only the group is hidden, not the layer in it, so the search has to heed the groups above a
    // layer.
    hidden->put_Visible(VARIANT_FALSE);
    const auto numbers = MakeLayer({L"Numbers", {{PointAt(1, 1), {7}}}, {{L"Code", FieldType::Integer}}});
    // The field is a valid link field by name, but its value is the number 7, which must not be
    // turned into the text "7".
    As<IHotlinkContainer>(numbers)->SetLinkField(L"Code", LinkType::Document);
    const auto shown = MakeGroup(L"Shown", {LinkedLayer({{PointAt(1, 1), {L"www.shown"}}})});
    EXPECT_EQ(Collected(MakeMap({hidden, numbers, shown})), Texts{L"www.shown"});
}

// A feature layer that shows the features of another.
class JoinedLayer final : public ComObject<IShownFeatures>
{
public:
    STDMETHODIMP get_ShownTable(IFeatureTable** table) noexcept override { return m_shown->get_FeatureTable(table); }
    STDMETHODIMP SearchShown(IQueryFilter* filter, IRowCursor** cursor) noexcept override
    {
        return m_shown->SearchFeatures(filter, cursor);
    }

private:
    // The inner feature layer is aggregated: it gets this object as its outer unknown, so its
    // interfaces lead back here. COM allows only IID_IUnknown to be asked for at this point.
    void FinalConstruct() override
    {
        Check(NqCreateInstance(CLSID_FeatureLayer, Unknown(), CLSCTX_ALL, IID_IUnknown, m_inner.PutVoid()));
    }
    // The object's own interfaces come first and the inner layer answers the rest. ILayer and
    // IHotlinkContainer are found that way, since the class itself implements neither.
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        return ComObject::QueryOwnInterface(iid, result) == S_OK ? S_OK : m_inner->QueryInterface(iid, result);
    }

    ComPtr<IFeatureLayerInfo> m_shown = LinkedLayer({{PointAt(1, 1), {L"www.joined"}}});
    // This must stay the inner object's own IUnknown. Another of its interfaces would pass
    // QueryInterface back to this object, and the two would call each other without end.
    ComPtr<IUnknown> m_inner;
};

TEST(HyperlinkSearch, PrefersTheFeaturesThatALayerShows)
{
    const auto layer = As<ILayer>(Make<JoinedLayer>());
    // The link field is set on the inner layer, which was given no features, yet the text expected
    // below comes from m_shown.
    As<IHotlinkContainer>(layer)->SetLinkField(L"Name", LinkType::Url);
    EXPECT_EQ(Collected(MakeMap({layer})), Texts{L"www.joined"});
}

TEST(HyperlinkSearch, TheTipNamesFourLinks)
{
    HyperlinkHitArray hits;
    for (int i = 1; i <= 6; ++i)
        hits.push_back({nullptr, nullptr, MakeLink(1, std::to_wstring(i), LinkType::Url)});
    // With six links the tip breaks off after the fourth and adds dots. Exactly four links, as
    // below, get no dots.
    EXPECT_EQ(TipTextOf(hits), L"1\r\n2\r\n3\r\n4\r\n...");
    hits.resize(4);
    EXPECT_EQ(TipTextOf(hits), L"1\r\n2\r\n3\r\n4");
}

TEST(HyperlinkLayer, ItsExtentFollowsItsElements)
{
    const auto layer = Make<CQVHyperlinkLayer>();
    for (const double place : {1, 5})
    {
        const auto element = Create<IGraphicElement>(CLSID_MarkerElement);
        element->putref_Geometry(PointAt(place, place));
        EXPECT_EQ(layer->AddElement(element), S_OK);
    }
    // The points (1, 1) and (5, 5) together span the extent. Once the elements are removed it must
    // be empty again, not keep the old bounds.
    EXPECT_EQ(BoundsOf(Get(layer, &ILayer::get_Extent)), (Bounds{1, 1, 5, 5}));
    EXPECT_EQ(layer->AddElement(nullptr), E_POINTER);
    layer->RemoveAllElements();
    EXPECT_FALSE(BoundsOf(Get(layer, &ILayer::get_Extent)));
}

// Draws nothing, but notes that it was asked to. One may cancel the drawing of those that follow it.
class NotedElement final : public ComObject<IGraphicElement>
{
public:
    // The list is held by reference, so it has to outlive the element.
    NotedElement(std::vector<int>& drawn, int number, bool cancels) noexcept
        : m_drawn(drawn), m_number(number), m_cancels(cancels)
    {
    }

    STDMETHODIMP get_Name(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_Name(const wchar_t*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Geometry(IGeometry** geometry) noexcept override { return AnswerWith(geometry, m_shape); }
    STDMETHODIMP putref_Geometry(IGeometry*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_Symbol(ISymbol*) noexcept override { return E_NOTIMPL; }
    // The number is noted before the cancelling, so the element that cancels is itself in the
    // list. Without a tracker it has nothing to cancel and the drawing goes on.
    STDMETHODIMP Draw(IDisplay*, ITrackCancel* tracker) noexcept override
    {
        m_drawn.push_back(m_number);
        return m_cancels && tracker ? tracker->Cancel() : S_OK;
    }

private:
    std::vector<int>& m_drawn;
    int m_number;
    bool m_cancels;
    ComPtr<IGeometry> m_shape = PointAt(1, 1);
};

TEST(HyperlinkLayer, DrawsInOrderUntilCancelledAndNothingWhileHidden)
{
    std::vector<int> drawn;
    const auto layer = Make<CQVHyperlinkLayer>();
    for (const int number : {1, 2, 3})
        Check(layer->AddElement(Make<NotedElement>(drawn, number, number == 2)));
    const auto drawnBy = [&](ITrackCancel* tracker) {
        drawn.clear();
        // A cancelled drawing must answer S_OK too. The display can be null because these elements
        // do not use it.
        EXPECT_EQ(layer->Draw(DrawPhaseLayers, nullptr, tracker), S_OK);
        return drawn;
    };

    EXPECT_EQ(drawnBy(nullptr), (std::vector{1, 2, 3}));
    // Element 2 cancels, so 3 is not reached.
    EXPECT_EQ(drawnBy(Create<ITrackCancel>(CLSID_CancelTracker)), (std::vector{1, 2}));
    layer->put_Visible(VARIANT_FALSE);
    EXPECT_EQ(drawnBy(nullptr), std::vector<int>());
}

TEST(HyperlinkSymbols, MarkPointsLinesAndAreasEachInTheirOwnWayAndOtherShapesNotAtAll)
{
    const TestHost host;
    HyperlinkSymbols symbols;
    symbols.Update(host.Helper());
    // The counts are markers, lines and fills, in that order. A multipoint gets a single marker,
    // while an envelope and a multipatch get nothing.
    const std::pair<ComPtr<IGeometry>, std::array<std::size_t, 3>> cases[] = {
        {PointAt(1, 1), {1, 0, 0}},
        {Create<IGeometry>(CLSID_Multipoint), {1, 0, 0}},
        {LineThrough({{0, 0}, {1, 1}}), {0, 1, 0}},
        {Box(0, 0, 1, 1), {0, 0, 1}},
        {MakeEnvelope({0, 0, 1, 1}), {0, 0, 0}},
        {Create<IGeometry>(CLSID_Multipatch), {0, 0, 0}},
    };
    for (const auto& [shape, counts] : cases)
    {
        HyperlinkGraphics made;
        symbols.CreateHyperlinkGraphic(shape, made);
        EXPECT_EQ((std::array{made.markers.size(), made.lines.size(), made.fills.size()}), counts)
            << "geometry type " << static_cast<long>(Get(shape, &IGeometry::get_Type));
    }
}

TEST(HyperlinkDocuments, TheTownHasLinksAndALinkNeedsItsFeature)
{
    TestHost host;
    Bstr message;
    ASSERT_EQ(NqOpenFile(host.Control(), SourceFile("samples/town.json").c_str(), message.Put()), S_OK);
    std::map<LinkType, int> counts;
    for (const auto& hit : CollectHyperlinks(host.FocusMap(), MakeEnvelope(host.Extent()), L"", 100))
        ++counts[Get(hit.hyperlink, &IFeatureLink::get_Type)];
    // Counts the different types of link in the sample, not the links.
    EXPECT_EQ(counts.size(), 3);

    const TemporaryFolder folder;
    // The layer has one feature, so the link to feature 2 has no target. The whole file must then
    // fail to open, with a message that names the missing feature.
    const auto bad = folder.Write("bad.json", R"({"maps": [{"name": "M", "system": 4326, "layers": [{"name": "L",
        "features": {"type": "Point", "coordinates": [1, 2]}, "links": [{"feature": 2, "link": "a.txt"}]}]}]})");
    EXPECT_TRUE(FAILED(NqOpenFile(host.Control(), bad.c_str(), message.Put())));
    EXPECT_TRUE(message.Text().ends_with(L"links: there is no feature 2")) << message.Text();
}

} // namespace
} // namespace zuvo::test
