/*
 * Tests the nodes that appear below a feature in the identify tree: rows reached through
 * relationships, row groups and the groups of nested results. The fixture relates one parcel layer
 * to a table of permits; a test adds further relations or settings, opens the host, clicks the
 * parcel and expands its node. What is listed depends on when rows are read, so the order of data
 * changes, clicks and expansions is part of each test.
 */
#include "identify/related_records.h"

#include "fakes.h"
#include "identify/identify_helpers.h"
#include "platform/field_settings.h"
#include "platform/nested_results.h"
#include "support/identify_window.h"
#include "support/relations.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

struct RelatedNodes : testing::Test
{
    void Open(const std::vector<ComPtr<ILayer>>& layers, zuvoHook kind = zuvoHook::MapControl)
    {
        host.emplace(layers, HostOptions{.kind = kind});
        window = IdentifyWindow(host->UseTool(CLSID_ControlsMapIdentifyTool));
    }
    void ClickNorth() { host->Click(host->At(300, 300)); }
    // Toggles rather than opens, so naming a node twice closes it and opens it again.
    void Expand(std::initializer_list<const wchar_t*> nodes) const
    {
        for (const wchar_t* node : nodes)
            window.ToggleNode(node);
    }
    // Looks for a child without expanding the node, so it tells whether the tree offers an
    // expansion before the rows are read.
    bool NorthHasButton() const { return TreeView_GetChild(window.Tree(), window.Node(L"North")) != nullptr; }

    ComPtr<IFeatureLayerInfo> parcels = MakeLayer({L"Parcels", {{Box(250, 250, 390, 390), {L"North"}}}});
    // Roof and Garage belong to North and Shed to South, through the name in the Parcel field.
    ComPtr<ITable> permits = MakeTable(L"Permits", {{L"Work"}, {L"Parcel"}},
                                       {{L"Roof", L"North"}, {L"Shed", L"South"}, {L"Garage", L"North"}});
    // Each end carries the label shown when coming from its side: Issued below a parcel, For below
    // a permit.
    ComPtr<IRelationshipAdmin> issued = Relate({TableOf(parcels), L"Name", L"Issued"}, {permits, L"Parcel", L"For"});
    std::optional<TestHost> host;
    IdentifyWindow window{nullptr};
};

TEST_F(RelatedNodes, RowsAreReadAtTheFirstExpansionAndNeverAgain)
{
    // Field 2 is Parcel, after OBJECTID and Work.
    const auto movePermit = [&](long id, const wchar_t* parcel) {
        Require(permits, &ITable::GetRow, id)->put_Value(2, Variant(parcel));
    };
    Open({parcels});
    ClickNorth();
    // Changed after the click but before the expansion, and Shed is listed below, so the rows were
    // not read by the click.
    movePermit(2, L"North");
    Expand({L"North"});
    const Lines expected{L"Parcels", L"  North", L"    Issued", L"      Roof", L"      Shed", L"      Garage"};
    EXPECT_EQ(window.Lines(), expected);
    EXPECT_TRUE(window.IsExpanded(L"North"));

    // Roof no longer belongs to North, but closing and reopening the node shows the rows of the
    // first reading.
    movePermit(1, L"South");
    Expand({L"North", L"North"});
    EXPECT_EQ(window.Lines(), expected);
    window.SelectNode(L"Garage");
    EXPECT_EQ(window.Fields(), (Lines{L"OBJECTID=3", L"Work=Garage", L"Parcel=North"}));
}

TEST_F(RelatedNodes, ARelatedRowLeavesTheFeatureItsColumnWidths)
{
    // The long alias widens the label column for the feature, so that the narrower column of a
    // permit can be told from it.
    Require(As<IFieldSettings>(parcels), &IFieldSettings::get_FieldInfo, 2)->put_Alias(L"Name in the land register");
    Open({parcels});
    ClickNorth();
    const auto labelWidth = [&] { return ListView_GetColumnWidth(window.List(), 0); };
    const int featureWidth = labelWidth();
    Expand({L"North"});
    window.SelectNode(L"Garage");
    EXPECT_LT(labelWidth(), featureWidth);
    // Back on the feature, the width must be the old one and not the one last used for the permit.
    window.SelectNode(L"North");
    EXPECT_EQ(labelWidth(), featureWidth);
}

TEST_F(RelatedNodes, ACycleOfRelationshipsEnds)
{
    // This one row closes the ring: parcels lead to permits by name, permits to visits by work,
    // and visits back to parcels.
    const auto visits = MakeTable(L"Visits", {{L"Day"}, {L"Work"}, {L"Parcel"}}, {{L"Monday", L"Roof", L"North"}});
    const auto held = Relate({permits, L"Work", L"Held"}, {visits, L"Work", L"Under"});
    const auto visited = Relate({visits, L"Parcel", L"At"}, {TableOf(parcels), L"Name", L"Visited"});
    WriteIdentifySwitch(L"ShowRelatedFields", false);
    Open({parcels});
    ClickNorth();
    // The multiply key makes a tree view open everything below the selected node, which would not
    // come to an end if the ring went on.
    Send(window.Tree(), WM_KEYDOWN, VK_MULTIPLY);
    // No path uses a relationship twice, so each ends at North after three steps at the latest, in
    // either direction. Garage still shows Held, although no visit belongs to it.
    EXPECT_EQ(window.Lines(), (Lines{L"Parcels", L"  North", L"    Issued", L"      Roof", L"        Held",
                                     L"          Monday", L"            At", L"              North", L"      Garage",
                                     L"        Held", L"    Visited", L"      Monday", L"        Under",
                                     L"          Roof", L"            For", L"              North"}));
}

TEST_F(RelatedNodes, EachLayerThatShowsTheRowsGetsASortedGroupWithItsOwnLabels)
{
    // Drops the permits, so that North leads to the trees alone.
    issued.Reset();
    const auto trees = MakeLayer({L"Trees",
                                  {{PointAt(9, 9), {L"Oak", L"North", 10}}, {PointAt(9, 20), {L"Ash", L"North", 9}}},
                                  {{L"Name"}, {L"Parcel"}, {L"Height", FieldType::Integer}}});
    // A second layer on the table of the trees, which labels the same rows by height.
    const auto heights = Create<IFeatureLayerInfo>(CLSID_FeatureLayer);
    heights->put_Name(Bstr(L"Heights").Get());
    heights->putref_FeatureTable(As<IFeatureTable>(TableOf(trees)));
    heights->put_DisplayField(L"Height");
    const auto grows = Relate({TableOf(parcels), L"Name", L"Grows"}, {TableOf(trees), L"Parcel", L"On"});
    WriteIdentifySwitch(L"SortLayersState", true);
    Open({parcels, trees, heights});
    ClickNorth();
    Expand({L"North", L"Heights"});
    // The groups are sorted by name although Trees comes first on the map. Rows are sorted by
    // value: 9 stands before 10, which an order by text would reverse.
    EXPECT_EQ(window.Lines(), (Lines{L"Parcels", L"  North", L"    Heights", L"      9", L"      10", L"    Trees",
                                     L"      Ash", L"      Oak"}));

    host->HoldFlashes();
    window.SelectNode(L"Ash");
    EXPECT_TRUE(host->IsFlashing(host->At(9, 20)));
}

TEST_F(RelatedNodes, OnlyADocumentViewerRemembersWhichRelationshipsAreOffered)
{
    for (const zuvoHook kind : {zuvoHook::MapControl, zuvoHook::DocumentViewer})
    {
        // The second turn needs this, since the first one leaves the relationship internal.
        issued->put_IsInternal(VARIANT_FALSE);
        Open({parcels}, kind);
        ClickNorth();
        EXPECT_TRUE(NorthHasButton());

        issued->put_IsInternal(VARIANT_TRUE);
        // The relationship has become internal between two clicks: a map control drops it at once,
        // while a document viewer keeps to what it found at the first click.
        ClickNorth();
        EXPECT_EQ(NorthHasButton(), kind == zuvoHook::DocumentViewer);
    }
    // The host is still the document viewer here, so the setting overrules even a remembered
    // relationship.
    host->Set(L"IdentifyAllowRelationshipClasses", false);
    ClickNorth();
    EXPECT_FALSE(NorthHasButton());
}

TEST_F(RelatedNodes, AJoinedRowHasTheRelationshipsAndTheGroupOfItsSource)
{
    const auto owners = MakeTable(L"Owners", {{L"Name"}}, {{L"Costa"}, {L"Ito"}});
    // Ito is added before Costa, against the order of their identifiers, and the group below keeps
    // the order of adding.
    for (const long id : {2, 1})
        Check(As<IRowGroupAdmin>(TableOf(parcels))->AddGroupMember(1, Require(owners, &ITable::GetRow, id)));
    // The join shows North once, with the fields of its first permit, Roof. The relationship of
    // the source table must still lead to both permits.
    parcels->putref_FeatureTable(As<IFeatureTable>(Require(issued, &IRelationshipAdmin::Join)));
    Open({parcels});
    ClickNorth();
    EXPECT_EQ(window.Fields(), (Lines{L"OBJECTID=1", L"Shape=Polygon", L"Name=North", L"Work=Roof", L"Parcel=North"}));
    Expand({L"North"});
    EXPECT_EQ(window.Lines(), (Lines{L"Parcels", L"  North", L"    Issued", L"      Roof", L"      Garage",
                                     L"    Owners", L"      Ito", L"      Costa"}));
}

TEST_F(RelatedNodes, ANestedResultListsItsGroupsAndItsRelationshipsOnce)
{
    const auto result = Create<IIdentifyTarget>(CLSID_NestedResult);
    Require(result, &IIdentifyTarget::AcceptsLayer, parcels);
    Check(As<IRowResult>(result)->putref_Row(FeatureOf(parcels, 1)));
    const auto values = Create<IPropertySet>(CLSID_PropertySet);
    Check(values->put_Value(L"Size", Variant(12)));
    const auto content = As<INestedGroups>(Require(As<INestedResult>(result), &INestedResult::get_Content));
    const auto floors = Require(content, &INestedGroups::AddGroup, L"Floors");
    // Added before Ground but expected after it, as the entries are listed in order of name.
    const auto upper = Require(floors, &INestedGroup::AddEntry, L"Upper", nullptr);
    Require(floors, &INestedGroup::AddEntry, L"Ground", nullptr);
    Require(Require(As<INestedGroups>(upper), &INestedGroups::AddGroup, L"Rooms"), &INestedGroup::AddEntry, L"Study",
            values);

    Open({parcels});
    window.Tool()->putref_Results(ArrayOf({result}));
    window.Tool()->RefreshResultsWindow();
    // Opens, closes and opens again; groups added at every opening would be listed twice.
    Expand({L"North", L"North", L"North"});
    EXPECT_EQ(window.Lines(),
              (Lines{L"Parcels", L"  North", L"    Floors", L"      Ground", L"      Upper", L"        Rooms",
                     L"          Study", L"    Issued", L"      Roof", L"      Garage"}));
    // An entry without a row shows the values it was given in place of fields.
    window.SelectNode(L"Study");
    EXPECT_EQ(window.Fields(), Lines{L"Size=12"});
}

TEST(RowLabel, IsTrimmedAndCutAndFallsBackOnTheIdentifier)
{
    // Spaces at the ends are removed and an empty text gives way to the row's identifier, here 1.
    // A null has a label of its own and does not fall back, and 300 characters are cut to 256.
    const std::pair<Value, std::wstring> cases[] = {{L"  Roof ", L"Roof"},
                                                    {L"", L"1"},
                                                    {Variant::Null(), L"<null>"},
                                                    {std::wstring(300, L'x'), std::wstring(256, L'x')}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(LabelOfRow(nullptr, Require(MakeTable(L"T", {{L"Name"}}, {{value}}), &ITable::GetRow, 1), nullptr),
                  label);
}

} // namespace
} // namespace zuvo::test
