/*
 * Opens GeoJSON files and map documents in a live host control and inspects the resulting maps,
 * layers, rows and host settings. Each test gets its own host, temporary folder and window. The
 * control opens the file, while the hook, another interface of the same object, shows what the
 * host then holds. A failed open must name the file and the reason and leave the host as it was.
 */
#include "framework/gdi.h"
#include "platform/field_settings.h"
#include "platform/host.h"
#include "platform/identify.h"
#include "platform/subtypes.h"
#include "support/environment.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

class OpenFile : public testing::Test
{
protected:
    OpenFile()
    {
        const RECT bounds{0, 0, 400, 300};
        Check(control->Open(zuvoHook::MapControl, parent, &bounds));
    }
    // Runs before the members are destroyed, so the control is closed while its parent window
    // still exists.
    ~OpenFile() override { control->Close(); }

    // The message; empty on success.
    std::wstring Open(const std::filesystem::path& path)
    {
        Bstr message;
        const HRESULT result = NqOpenFile(control, path.c_str(), message.Put());
        // A message must be present exactly when the call fails, so callers may treat an empty
        // text as success.
        EXPECT_EQ(FAILED(result), message.Get() != nullptr);
        return message.Text();
    }

    // Asked afresh at each call, because opening a file can replace the map.
    ComPtr<IMap> Map() const { return Get(hook, &IHookHelper::get_FocusMap); }

    const TemporaryFolder folder;
    const UniqueWindow parent{
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr)};
    const ComPtr<IHostControl> control = Create<IHostControl>(CLSID_HostControl);
    const ComPtr<IHookHelper> hook = As<IHookHelper>(control);
};

Variant ValueOf(IRow* row, const wchar_t* field)
{
    // The position is looked up by field name, so the tests do not depend on the order of fields.
    return Require(row, &IRow::get_Value, Require(Get(row, &IRow::get_Fields), &IFields::IndexOf, field));
}

ComPtr<IRow> RowOf(ILayer* layer, long objectId)
{
    return Require(As<ITable>(layer), &ITable::GetRow, objectId);
}

std::wstring NamesAt(ILayer* layer, double x, double y)
{
    // Joins the names of all hits without a separator. Comparing with a single name therefore also
    // proves that nothing else lay at that place.
    std::wstring names;
    const auto results = Require(As<ILayerIdentify>(layer), &ILayerIdentify::Identify, PointAt(x, y));
    for (const auto& result : ElementsOf<IIdentifyTarget>(results))
        names += Get(result, &IIdentifyTarget::get_Name);
    return names;
}

TEST_F(OpenFile, GeoJsonKeepsEveryValueAndSortsItsKindsOfShape)
{
    // The features come before the type, and one property is itself called features, so neither
    // the order of keys nor a nested name may mislead the reader. The second feature has no shape,
    // and the polygon has a hole from 3 to 6.
    ASSERT_EQ(Open(folder.Write("mixed.geojson", R"({"features": [
        {"type": "Feature", "properties": {"n": 1, "N": "é", "id": 9007199254740993, "OBJECTID": 77, "features": [{}]},
         "geometry": {"type": "Point", "coordinates": [1, 2, 30]}},
        {"type": "Feature", "properties": {"n": 2.5}, "geometry": null},
        {"type": "Feature", "properties": {"name": "Ring"}, "geometry": {"type": "MultiPolygon", "coordinates":
         [[[[0, 0], [9, 0], [9, 9], [0, 9], [0, 0]], [[3, 3], [3, 6], [6, 6], [6, 3], [3, 3]]]]}}
        ], "type": "FeatureCollection"})")),
              L"");

    const auto layers = SublayersOf(LayersOf(Map()).at(0));
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(Get(layers[0], &ILayer::get_Name), L"mixed (points)");
    const auto point = As<IFeature>(RowOf(layers[0], 1));
    // The first value is the whole number 1, but the 2.5 in the next feature makes the field a
    // double for both rows.
    EXPECT_EQ(ValueOf(point, L"n").vt, VT_R8);
    // Field names are compared without case, so N collides with n and gets a suffix. OBJECTID gets
    // one below because the table has an id field of that name.
    EXPECT_EQ(ToText(ValueOf(point, L"N_1")), L"é");
    // This is 2 to the power of 53 plus 1, which a double cannot hold, so it has to arrive without
    // passing through one.
    EXPECT_EQ(ToText(ValueOf(point, L"id")), L"9007199254740993");
    EXPECT_EQ(ToLong(ValueOf(point, L"OBJECTID_1")), 77);
    EXPECT_EQ(ToText(ValueOf(point, L"features")), L"[{}]");
    EXPECT_TRUE(Get(Get(point, &IFeature::get_Shape), &IGeometry::get_ZAware));
    // The feature without a shape is kept as row 2 of the point layer.
    EXPECT_EQ(ToDouble(ValueOf(RowOf(layers[0], 2), L"n")), 2.5);
    EXPECT_EQ(NamesAt(layers[1], 1, 1), L"Ring");
    // The place 4, 4 lies in the polygon's hole.
    EXPECT_EQ(NamesAt(layers[1], 4, 4), L"");
}

TEST_F(OpenFile, ABadFileIsNamedWithTheReasonAndChangesNothing)
{
    // Wraps the given keys in an otherwise valid document with one map and one layer, so the fault
    // under test is the only one.
    const auto withLayer = [](const std::string& keys) {
        return R"({"maps": [{"name": "M", "system": 4326, "layers": [{"name": "L", )" + keys + "}]}]}";
    };
    const std::string point = R"("features": {"type": "Feature", "properties": {"A": "x"}, "geometry": null}, )";
    // Pairs the content of a file with a part of the expected message. Features are counted from
    // 1. The raster case names bad.json, which is the document itself and so no PNG. The 100,000
    // brackets must meet a depth limit, as recursion without one could exhaust the stack.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"", L"unexpected end of input"},
        {R"({"type": "FeatureCollection", "features": [{"type": "Feature"}, {"ty)", L"line 1"},
        {std::string(100000, '['), L"nested too deeply"},
        {"[1]", L"neither GeoJSON"},
        {R"({"type": "FeatureCollection", "features": [{"type": "Feature", "geometry": {"type": "Point", "coordinates": [1]}}]})",
         L"feature 1: a position needs two numbers"},
        {R"({"type": "FeatureCollection", "features": [{"type": "Feature", "geometry": {"type": "Point", "coordinates": [5, 5]}},
            {"type": "Feature", "geometry": {"type": "LineString", "coordinates": [[0, 0], [5, 1e308]]}}]})",
         L"feature 2: a position lies too far out to be drawn"},
        {R"({"type": "FeatureCollection", "features": [7]})", L"an object was expected"},
        {R"({"type": "Blob"})", L"\"Blob\" is none of"},
        {R"({"maps": [{"name": "M", "system": 1234}]})", L"M: system: the coordinate system 1234"},
        {R"({"maps": [{"name": "M", "system": 4326}], "permissions": {"find": false, "fly": true}})",
         L"permissions: fly"},
        {withLayer(R"("features": "gone.geojson")"), L"L: features: gone.geojson: "},
        {withLayer(R"("raster": "bad.json")"), L"no sound PNG"},
        {withLayer(point + R"("symbol": {"color": "red"})"), L"symbol: color: #RRGGBB"},
        {withLayer(point + R"("fields": {"A": {"type": "integer"}})"), L"\"x\" does not fit the field A"},
        {withLayer(point + R"("displayField": "B")"), L"there is no field B"},
    };
    const auto before = Map();
    for (const auto& [content, reason] : cases)
    {
        const auto path = folder.Write("bad.json", content);
        const std::wstring message = Open(path);
        // The message has to start with the full path, while the reason may stand anywhere after
        // it.
        EXPECT_TRUE(message.starts_with(path.native()) && message.find(reason) != message.npos) << message;
    }
    EXPECT_TRUE(Open(L"missing.json").starts_with(L"missing.json: File not found"));
    // The same map object, still empty, shows that no case got as far as replacing or filling it.
    EXPECT_TRUE(SameObject(Map(), before));
    EXPECT_TRUE(LayersOf(before).empty());
    // One case denies find next to an unknown permission. Find is still granted, so nothing is
    // applied from a document that is refused.
    EXPECT_TRUE(Get(hook, &IHookHelper::HasPermission, Permission::Find));
}

TEST_F(OpenFile, ADocumentSetsUpItsHostAndTheNextTakesItBack)
{
    ASSERT_EQ(Open(folder.Write("strict.json", R"({"maps": [{"name": "M", "system": 3857}], "hyperlinkBase": "C:\\docs",
        "settings": {"IdentifyTimeout": 1234}, "permissions": {"measure": false}})")),
              L"");
    EXPECT_EQ(ToLong(Get(hook, &IHookHelper::get_Setting, L"IdentifyTimeout")), 1234);
    EXPECT_EQ(Get(hook, &IHookHelper::get_HyperlinkBase), L"C:\\docs");
    EXPECT_FALSE(Get(hook, &IHookHelper::HasPermission, Permission::Measure));

    // Opened in the same host, so the base path and the permission set by the first document must
    // be undone by this one.
    ASSERT_EQ(Open(SourceFile("samples/world.json")), L"");
    EXPECT_EQ(Get(hook, &IHookHelper::get_HyperlinkBase), L"");
    EXPECT_TRUE(Get(hook, &IHookHelper::HasPermission, Permission::Measure));
}

TEST_F(OpenFile, TheWorldIsCutAtTheAntimeridian)
{
    ASSERT_EQ(Open(SourceFile("samples/world.json")), L"");
    const auto countries = LayersOf(Map()).at(1);
    // This part of Russia lies east of the antimeridian. If its outline were not cut there, it
    // could stretch across the map and also answer at -120, where only Canada may.
    EXPECT_EQ(NamesAt(countries, -177, 67), L"Russia");
    EXPECT_EQ(NamesAt(countries, -120, 67), L"Canada");
    // Close to the pole, so the outline has to be closed along the map's lower edge.
    EXPECT_EQ(NamesAt(countries, 0, -88), L"Antarctica");
    // Lesotho is enclosed by South Africa, whose hole must keep it from answering too.
    EXPECT_EQ(NamesAt(countries, 28.3, -29.6), L"Lesotho");
}

TEST_F(OpenFile, TheTownBringsItsFieldSettingsSubtypesAndTables)
{
    ASSERT_EQ(Open(SourceFile("samples/town.json")), L"");
    const auto layers = LayersOf(Map());
    // The result of the search is used at once, so the sample must keep a layer named Parcels.
    const auto parcels =
        *std::ranges::find(layers, L"Parcels", [](ILayer* layer) { return Get(layer, &ILayer::get_Name); });
    const auto infos = Require(As<IOrderedFieldSettings>(parcels), &IOrderedFieldSettings::get_FieldInfos);
    EXPECT_EQ(Get(Get(infos, &IFieldInfoSet::get_FieldInfo, 0), &IFieldInfo::get_Alias), L"Parcel");

    const auto row = RowOf(parcels, 1);
    EXPECT_EQ(ValueOf(row, L"SOLD").vt, VT_DATE);
    SubtypeHelperEx codes;
    // The helper has to be set up for the row's table before it can turn a code into its
    // description.
    Check(codes.CreateSubtypeHelper(Get(row, &IRow::get_Table), nullptr));
    const long zone = Get(Get(row, &IRow::get_Fields), &IFields::IndexOf, L"ZONE");
    // Looks for a fragment of the description, which shows that the code was translated without
    // fixing the sample's exact wording.
    EXPECT_NE(codes.GetSubtypeValue(row, L"ZONE", zone).find(L"famil"), std::wstring::npos);
    EXPECT_EQ(Get(Get(Map(), &IBasicMap::get_Table, 0), &ITable::get_RowCount), 3);
    EXPECT_EQ(Get(Get(hook, &IHookHelper::get_Maps), &IArray::get_Count), 2);
}

} // namespace
} // namespace zuvo::test
