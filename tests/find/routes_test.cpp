/*
 * Tries the two commands that turn a chosen route location into a network object, one by adding an
 * object and the other by moving it. A row pairs a route feature with a location and reaches the
 * commands through the shared choice, so a test chooses before it asks or clicks. The outcome is
 * read from the host's list of network objects, which the move finds as the add left it.
 */
#include "platform/layer_display_state.h"
#include "platform/places.h"
#include "platform/routes.h"
#include "support/test_host.h"
#include "zuvoControls/classes.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// A point location, or with a second measure a line location.
class Location final : public ComObject<IRouteLocation, IRoutePointLocation, IRouteLineLocation>
{
public:
    Location(Value route, double from, std::optional<double> to) : m_route(std::move(route)), m_from(from), m_to(to) {}

    STDMETHODIMP get_RouteId(VARIANT* id) noexcept override { return AnswerWith(id, m_route); }
    STDMETHODIMP get_Measure(double* measure) noexcept override { return AnswerWith(measure, m_from); }
    STDMETHODIMP get_FromMeasure(double* measure) noexcept override { return AnswerWith(measure, m_from); }
    STDMETHODIMP get_ToMeasure(double* measure) noexcept override { return AnswerWith(measure, m_to.value_or(0)); }

private:
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        // The class has all three interfaces, so a line location must deny the point one to be
        // told apart from a point location.
        return m_to && iid == IidOf<IRoutePointLocation>() ? E_NOINTERFACE : ComObject::QueryOwnInterface(iid, result);
    }

    Value m_route;
    double m_from;
    std::optional<double> m_to;
};

class RouteCommands : public testing::Test
{
protected:
    // East for ten measures, then north for ten.
    static ComPtr<IGeometry> Route(bool measured)
    {
        // A vertex is x, y, z and measure. Measure 12.5 is 2.5 of 10 up the second leg, which puts
        // it at (100, 25).
        auto line = LineThrough({{0, 0, 0, 0}, {100, 0, 0, 10}, {100, 100, 0, 20}});
        line->put_MAware(ToVariantBool(measured));
        return line;
    }

    ComPtr<IUnknown> Row(const Value& id, double from, std::optional<double> to = {}, long feature = 1) const
    {
        const auto row = Create<IArray>(CLSID_ObjectArray);
        row->Add(FeatureOf(m_routes, feature));
        row->Add(Make<Location>(id, from, to)->Unknown());
        return row;
    }

    static void Choose(const std::vector<ComPtr<IUnknown>>& rows)
    {
        const auto set = Create<IObjectSet>(CLSID_ObjectSet);
        for (const auto& row : rows)
            set->Add(row);
        Check(Create<IChosenFindRows>(CLSID_LayerDisplayState)->put_ChosenRows(Variant(set.Get())));
    }

    void ExpectOnlyObject(const wchar_t* name, const Bounds& bounds) const
    {
        const auto objects = ElementsOf<IGraphicElement>(
            Get(As<IHostPlaces>(m_host.Control()), &IHostPlaces::get_Places, PlaceList::NetworkObjects));
        ASSERT_EQ(objects.size(), 1);
        EXPECT_EQ(Get(objects[0], &IGraphicElement::get_Name), name);
        EXPECT_EQ(BoundsOf(Get(objects[0], &IGraphicElement::get_Geometry)), bounds);
    }

    const ComPtr<IFeatureLayerInfo> m_routes = MakeLayer({L"Routes", {{Route(true)}, {Route(false)}}});
    TestHost m_host;
    const ComPtr<ICommand> m_add = m_host.AddCommand(CLSID_FindTabRouteAddNALocationContextMenuItemMap);
    const ComPtr<ICommand> m_move = m_host.AddCommand(CLSID_FindTabRouteMoveNALocationContextMenuItemMap);
};

TEST_F(RouteCommands, AddAndMoveAnObjectToTheOneChosenLocation)
{
    // The point is no row and 21 lies past the route's end at 20, so 12.5 is the one location
    // left.
    Choose({PointAt(1, 1), Row(7, 12.5), Row(7, 21)});
    EXPECT_TRUE(Get(m_add, &ICommand::get_Enabled));
    EXPECT_FALSE(Get(m_move, &ICommand::get_Enabled));
    EXPECT_EQ(m_add->OnClick(), S_OK);
    ExpectOnlyObject(L"[12.5] 7", {100, 25, 100, 25});

    // Measures may run backwards: 15 is at (100, 50) and 2.5 at (25, 0), and the name keeps their
    // order. An empty route id adds nothing to the name.
    Choose({Row(L"", 15, 2.5)});
    EXPECT_EQ(m_move->OnClick(), S_OK);
    ExpectOnlyObject(L"15-2.5", {25, 0, 100, 50});
}

TEST_F(RouteCommands, DoNothingWithoutExactlyOneLocation)
{
    // In order: no row, two locations, a measure before the start, a line wholly past the end, and
    // a route without measures.
    const std::vector<ComPtr<IUnknown>> choices[] = {
        {}, {Row(7, 1), Row(7, 2)}, {Row(7, -1)}, {Row(7, 30, 40)}, {Row(7, 5, {}, 2)}};
    for (const auto& rows : choices)
    {
        Choose(rows);
        EXPECT_FALSE(Get(m_add, &ICommand::get_Enabled));
        EXPECT_EQ(m_add->OnClick(), S_FALSE);
    }
    EXPECT_EQ(m_add->OnCreate(nullptr), E_INVALIDARG);
}

} // namespace
} // namespace zuvo::test
