#include "platform/field_settings.h"
#include "platform/subtypes.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Ids = std::vector<long>;

ComPtr<IQueryFilter> Touching(IGeometry* area)
{
    auto filter = Create<IQueryFilter>(CLSID_RowFilter);
    Check(filter->SetArea(L"Shape", SpatialRelation::Intersects, area));
    return filter;
}

Ids Found(IFeatureLayerInfo* layer, IGeometry* area)
{
    Ids ids;
    const auto cursor = Require(layer, &IFeatureLayerInfo::SearchFeatures, Touching(area));
    while (const auto row = Require(cursor, &IRowCursor::Next))
        ids.push_back(Get(row, &IRow::get_ObjectId));
    return ids;
}

ComPtr<ICodedValueDomain> DomainOf(const Value& code, const wchar_t* name)
{
    auto domain = Create<ICodedValueDomain>(CLSID_CodedValueDomain);
    Check(domain->AddCode(code, name));
    return domain;
}

TEST(Table, StoresValuesInTheFieldsTypeAndRefusesWhatDoesNotFit)
{
    const auto table = MakeTable(L"Owners", {{L"Age", FieldType::ShortInteger}, {L"Name"}}, {{L"42"}, {7, 12}});
    const auto row = Require(table, &ITable::GetRow, 1);
    EXPECT_EQ(Get(row, &IRow::get_Value, 1).vt, VT_I2);
    EXPECT_EQ(Get(row, &IRow::get_Value, 2).vt, VT_NULL);
    EXPECT_EQ(Get(Get(table, &ITable::GetRow, 2), &IRow::get_Value, 2).vt, VT_BSTR);

    EXPECT_EQ(row->put_Value(1, Value(70000)), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(row->put_Value(0, Value(5)), E_ACCESSDENIED);
    EXPECT_EQ(row->put_Value(3, Value(5)), E_INVALIDARG);
    EXPECT_EQ(ToLong(Get(row, &IRow::get_Value, 1)), 42);

    long index = 0;
    EXPECT_EQ(As<ITableAdmin>(table)->AddField(L"AGE", FieldType::Text, &index), E_INVALIDARG);
    EXPECT_FALSE(Get(table, &ITable::GetRow, 0));
    EXPECT_FALSE(Get(table, &ITable::GetRow, 3));
    EXPECT_FALSE(Is<IFeatureTable>(table));
    EXPECT_FALSE(Is<IFeature>(row));
}

TEST(Table, FindsShapesThatTouchTheAreaAndFollowsChanges)
{
    const auto layer =
        MakeLayer({L"Roads", {{LineThrough({{0, 0}, {100, 100}})}, {LineThrough({{85, 5}, {95, 5}})}, {nullptr}}});
    EXPECT_EQ(Found(layer, MakeEnvelope({80, 0, 100, 20})), Ids{2}) << "the diagonal only has its bounds there";
    EXPECT_EQ(Found(layer, PolygonOf({{0, 0}, {100, 0}, {100, 50}})), (Ids{1, 2}));
    EXPECT_EQ(Found(layer, Create<IEnvelope>(CLSID_Envelope)), Ids{});
    EXPECT_EQ(Found(layer, nullptr), (Ids{1, 2, 3}));

    Check(FeatureOf(layer, 3)->putref_Shape(LineThrough({{90, 10}, {300, 10}})));
    EXPECT_EQ(Found(layer, MakeEnvelope({80, 0, 100, 20})), (Ids{2, 3}));
    EXPECT_EQ(BoundsOf(Get(layer, &ILayer::get_Extent)), (Bounds{0, 0, 300, 100}));
}

TEST(Table, SearchesAndAnswersInAnotherSystemWithoutChangingItsShapes)
{
    const auto layer = MakeLayer({L"Wells", {{PointAt(400000, 5500000)}, {PointAt(500000, 5500000)}}});
    const auto degrees = MakeSystem(Epsg::Wgs84);
    const auto filter = Touching(MakeEnvelope({8.9, 49, 9.1, 50}, degrees));
    Check(filter->SetOutputSystem(L"Shape", degrees));

    const auto feature = As<IFeature>(Get(Get(layer, &IFeatureLayerInfo::SearchFeatures, filter), &IRowCursor::Next));
    EXPECT_EQ(Get(feature, &IRow::get_ObjectId), 2);
    EXPECT_NEAR(BoundsOf(Get(feature, &IFeature::get_Shape)).value().xMin, 9, 1e-9);
    EXPECT_EQ(BoundsOf(Get(FeatureOf(layer, 2), &IFeature::get_Shape)).value().xMin, 500000);
}

TEST(Subtypes, ARowsSubtypeChoosesTheDomain)
{
    const auto table = MakeTable(L"Pipes", {{L"Kind", FieldType::ShortInteger}, {L"Size", FieldType::Double}},
                                 {{1, 10}, {2, 10}, {Variant::Null(), 10}, {9, 11}});
    const auto subtypes = As<ISubtypes>(table);
    EXPECT_EQ(subtypes->put_SubtypeField(L"Size"), E_INVALIDARG);
    Check(subtypes->put_SubtypeField(L"kind"));
    Check(subtypes->AddSubtype(1, L"Main"));
    Check(subtypes->AddSubtype(2, L"Lateral"));
    Check(subtypes->putref_SubtypeDomain(1, L"Size", DomainOf(10, L"Narrow")));
    Check(Get(Get(table, &ITable::get_Fields), &IFields::get_Field, 2)->putref_Domain(DomainOf(L"10", L"Wide")));

    SubtypeHelperEx helper;
    Check(helper.CreateSubtypeHelper(table, nullptr));
    EXPECT_EQ(helper.GetSubtypeField(), L"Kind");
    long id = 0;
    for (const wchar_t* expected : {L"Main/Narrow", L"Lateral/Wide", L"/Wide", L"/"})
    {
        const auto row = Require(table, &ITable::GetRow, ++id);
        EXPECT_EQ(helper.GetSubtypeValue(row, L"Kind", 1) + L"/" + helper.GetSubtypeValue(row, L"Size", 2), expected);
    }
}

TEST(FieldSettings, OrderAndIndexLeadToTheSameInfoWhichFormatsTheDisplayText)
{
    const auto layer =
        MakeLayer({L"Wells", {{PointAt(0, 0), {L"Old", 12.345}}}, {{L"Name"}, {L"Depth", FieldType::Double}}});
    const auto ordered = As<IOrderedFieldSettings>(layer);
    Check(ordered->MoveField(L"depth", 0));
    const auto infos = Require(ordered, &IOrderedFieldSettings::get_FieldInfos);
    EXPECT_EQ(Get(infos, &IFieldInfoSet::get_FieldName, 0), L"Depth");
    EXPECT_EQ(Get(infos, &IFieldInfoSet::get_FieldName, 3), L"Name");

    const auto text = [&] {
        return Get(As<IRowDisplayText>(layer), &IRowDisplayText::GetDisplayText, FeatureOf(layer, 1));
    };
    EXPECT_EQ(text(), L"Old");
    Check(Get(infos, &IFieldInfoSet::get_FieldInfo, 0)->put_Decimals(1));
    Check(layer->put_DisplayField(L"Depth"));
    EXPECT_EQ(text(), L"12.3");
}

} // namespace
} // namespace zuvo::test
