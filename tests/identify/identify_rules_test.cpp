#include "fakes.h"
#include "identify/field_rows.h"
#include "identify/listed_results.h"
#include "identify/result_nodes.h"
#include "identify/value_texts.h"
#include "platform/field_settings.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

Value BytesOf(std::string_view bytes)
{
    Value value;
    value.vt = VT_ARRAY | VT_UI1;
    value.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    void* data = nullptr;
    Check(SafeArrayAccessData(value.parray, &data));
    std::ranges::copy(bytes, static_cast<char*>(data));
    Check(SafeArrayUnaccessData(value.parray));
    return value;
}

Lines FieldsOf(IUnknown* object)
{
    Lines lines;
    for (const FieldRow& row : FieldRowsOf({object, nullptr}, {}))
        lines.push_back(row.label + L'=' + row.text + (row.isHighlighted ? L"!" : L""));
    return lines;
}

TEST(ListedResults, KnowsAResultByItsLayerNameAndIdentifierOrPlace)
{
    const LayerSpec spec{L"Wells", {{PointAt(1, 1), {L"Same"}}, {PointAt(2, 2), {L"Same"}}}};
    const auto wells = MakeLayer(spec);
    const auto photo = MakeRasterLayer(L"Photo", {0, 0, 100, 100}, RGB(1, 2, 3));
    const auto cell = [&](double at) {
        return ElementsOf(Require(As<ILayerIdentify>(photo), &ILayerIdentify::Identify, PointAt(at, at))).at(0);
    };
    const auto plain = Make<FakeResult>(L"Plain");

    const std::pair<ComPtr<IUnknown>, bool> cases[] = {
        {ResultFor(wells, 1), true},
        {ResultFor(wells, 2), true},
        {ResultFor(wells, 1), false},
        {ResultFor(MakeLayer(spec), 1), true},
        {cell(1), true},
        {cell(99), true},
        {cell(1), false},
        {plain, true},
        {plain, false},
        {wells, false},
        {As<IUnknown>(Make<RecordResult>(L"A", L"OBJECTID", 5)), true},
        {As<IUnknown>(Make<RecordResult>(L"a", L"OID", 5)), true},
        {As<IUnknown>(Make<RecordResult>(L"A", L"Other", 5)), true},
        {As<IUnknown>(Make<RecordResult>(L"A", L"OID", L"5")), false},
        {As<IUnknown>(Make<RecordResult>(L"A", L"OID", 6)), true},
        {As<IUnknown>(Make<RecordResult>(L"A", L"OID", 6)), true}, // the record without an identifier comes first
    };
    const auto results = Create<IIdentifyArray>(CLSID_IdentifyArray);
    ListedResults listed(results);
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(&entry - cases);
        EXPECT_EQ(ListedResults(results).IsAlreadyIdentified(entry.first), !entry.second);
        EXPECT_EQ(listed.AddIfNew(entry.first, nullptr, nullptr), entry.second);
    }
}

TEST(ResultNodes, AreSortedByAlphabetAndThenByNumber)
{
    const std::pair<Lines, Lines> cases[] = {
        {{L"b", L"C", L"a\r\nz"}, {L"a z", L"b", L"C"}},
        {{L"10", L"9", L"100"}, {L"9", L"10", L"100"}},
        {{L"Oslo", L"Nantes", L"Infirmary"}, {L"Infirmary", L"Nantes", L"Oslo"}},
    };
    const auto layer = MakeLayer({L"Places", {}});
    for (const auto& [found, expected] : cases)
    {
        const auto results = Create<IIdentifyArray>(CLSID_IdentifyArray);
        for (const std::wstring& name : found)
            results->Add(Make<FakeResult>(name, layer), layer);
        results->Add(Make<FakeResult>(L"Without a layer"), nullptr);

        const TreeItems roots = BuildResultNodes(results, true);
        ASSERT_EQ(roots.size(), 1);
        Lines labels;
        for (const auto& node : roots[0]->children)
            labels.push_back(node->label);
        EXPECT_EQ(labels, expected);
    }
}

TEST(FieldRows, FollowTheLayersSettingsAndNameCodesAndPlaceholders)
{
    const auto layer =
        MakeLayer({L"Pipes",
                   {{LineThrough({{0, 0}, {1, 1}}), {L"  Main ", 2, 0.3, L"{1}", L"<a/>", BytesOf("%PDF")}}},
                   {{L"Name"},
                    {L"Kind", FieldType::Integer},
                    {L"Bore", FieldType::Double},
                    {L"Id", FieldType::Guid},
                    {L"Notes", FieldType::Xml},
                    {L"Plan", FieldType::Blob},
                    {L"Scan", FieldType::Blob}}});
    const auto table = Require(layer, &IFeatureLayerInfo::get_FeatureTable);
    As<ISubtypes>(table)->put_SubtypeField(L"Kind");
    As<ISubtypes>(table)->AddSubtype(2, L"Water");
    const auto feature = FeatureOf(layer, 1);
    Require(feature, &IFeature::get_Shape)->put_MAware(VARIANT_TRUE);

    const auto info = [&](long field) {
        return Require(As<IFieldSettings>(layer), &IFieldSettings::get_FieldInfo, field);
    };
    info(0)->put_Visible(VARIANT_FALSE);
    info(4)->put_Alias(L"Width");
    info(4)->put_Decimals(2);
    As<IFieldHighlight>(info(4))->put_Highlighted(VARIANT_TRUE);
    As<IOrderedFieldSettings>(layer)->MoveField(L"Bore", 0);

    EXPECT_EQ(FieldsOf(ResultFor(layer, 1)), (Lines{L"Width=0.30!", L"Shape=Polyline M", L"Name=Main", L"Kind=Water",
                                                    L"Id={1}", L"Notes=<xml>", L"Plan=<blob>", L"Scan=<null>"}));
    EXPECT_EQ(FieldsOf(feature), (Lines{L"OBJECTID=1", L"Shape=Polyline M", L"Name=  Main ", L"Kind=Water", L"Bore=0.3",
                                        L"Id=<guid>", L"Notes=<xml>", L"Plan=<blob>", L"Scan=<null>"}));
    EXPECT_EQ(FieldsOf(As<IUnknown>(Make<RecordResult>(L"A", L"Depth", 5))), Lines{L"Depth=5"});

    const auto bores = Create<ICodedValueDomain>(CLSID_CodedValueDomain);
    bores->AddCode(Variant(L"wide"), L"Not a number");
    bores->AddCode(Variant(0.1 + 0.2), L"Narrow");
    As<ISubtypes>(table)->putref_SubtypeDomain(2, L"Bore", bores);
    const auto bore = Require(Require(table, &ITable::get_Fields), &IFields::get_Field, 4);
    EXPECT_EQ(GetPlainValueText(table, feature, bore, 4), L"Narrow");
    EXPECT_EQ(GetDomainValueText(table, feature, bore, Variant(0.31), 4), std::nullopt);
}

} // namespace
} // namespace zuvo::test
