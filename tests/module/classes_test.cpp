// What hosts rely on for each class, as the built library and the registry give it.
#include "framework/com_object.h"
#include "framework/text.h"
#include "module/object_map.h"
#include "platform/categories.h"
#include "platform/commands.h"
#include "support/environment.h"

#include <gtest/gtest.h>

#include <comcat.h>

namespace zuvo::test
{
namespace
{

// Bits that can be combined, so one number holds all that is expected of a class. Plain sets none
// of them: such a class must be in none of the categories below, but must have its own identity
// and accept aggregation.
enum Trait : unsigned
{
    Plain = 0,
    Command = 1,
    Map = 2,
    Globe = 4,
    FindPage = 8,
    AddressPage = 16,
    Alone = 32,     // refuses aggregation
    Anonymous = 64, // has no class identity
};

// The order is part of the test. Rows are compared with the object map one by one, so a class
// added there needs its row at the same place here. Each name is the part of the ProgID after
// "zuvoControls.".
constexpr std::pair<const wchar_t*, unsigned> Classes[] = {
    {L"ControlsMapIdentifyTool", Command | Map},
    {L"ControlsMapHyperlinkTool", Command},
    {L"ControlsMapFindCommand", Command | Map},
    {L"AttachmentsDlg", Anonymous},
    {L"ServiceLayerCreditsDialog", Anonymous},
    {L"FindDlg", Plain},
    {L"FindDlgUpdate", Plain},
    {L"FindTabFeatures", FindPage},
    {L"FindTabFeaturesContextMenuMap", Alone},
    {L"FindTabFeaturesContextMenuItemsMap", Command},
    {L"FindTabFeaturesContextMenuGlobe", Alone},
    {L"FindTabFeaturesContextMenuItemsGlobe", Command},
    {L"FindTabFeaturesContextMenuQV", Alone},
    {L"FindTabFeaturesContextMenuItemsQV", Command},
    {L"FindTabAddresses", FindPage | AddressPage},
    {L"FindTabEmbeddedCorvaneLocatorContextMenuMap", Alone},
    {L"FindTabEmbeddedCorvaneLocatorContextMenuItemsMap", Command},
    {L"FindTabEmbeddedCorvaneLocatorContextMenuGlobe", Alone},
    {L"FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe", Command},
    {L"FindTabEmbeddedCorvaneLocatorContextMenuQV", Alone},
    {L"FindTabEmbeddedCorvaneLocatorContextMenuItemsQV", Command},
    {L"FindTabRouteAddNALocationContextMenuItemMap", Plain},
    {L"FindTabRouteMoveNALocationContextMenuItemMap", Plain},
    {L"ControlsGlobeHyperlinkTool", Command | Alone},
    {L"ControlsGlobeFindCommand", Command | Globe},
    {L"ControlsMapFlickerCommand", Command | Map},
    {L"ControlsGlobeFlickerCommand", Command | Globe},
    {L"ControlsFlickerRateToolControl", Command | Map | Globe},
    {L"FindTabEmbeddedCorvaneLocator", Plain},
    {L"CorvaneAddressFindData", Plain},
    {L"MeasureDialogHelperSceneWrapper", Plain},
    {L"IdentifyArray", Anonymous},
    {L"ControlsGlobeIdentifyTool", Command | Globe | Alone},
    {L"ControlsMapMeasureTool", Command | Map},
    {L"ControlsMapSwipeTool", Command | Map},
    {L"ControlsGlobeMeasureTool", Command | Globe | Alone},
    {L"ControlsGlobeSwipeTool", Command | Globe},
    {L"ControlsLayerTransparencyCommand", Command},
};

// A trait may stand for several categories. A find page, for example, has to be listed for maps
// and for globes alike, and a class with just one of the two entries fails.
const std::pair<GUID, Trait> Categories[] = {
    {CATID_ControlsCommands, Command},      {CATID_MapCommands, Map},         {CATID_GlobeCommands, Globe},
    {CATID_MapFindPages, FindPage},         {CATID_GlobeFindPages, FindPage}, {CATID_MapAddressPages, AddressPage},
    {CATID_GlobeAddressPages, AddressPage},
};

// Plays the controlling object when a class is aggregated. It just needs an IUnknown to hand over,
// so its one method may fail.
class Outer final : public ComObject<IPersist>
{
public:
    STDMETHODIMP GetClassID(CLSID*) noexcept override { return E_FAIL; }
};

// Membership is the mere presence of a subkey named after the category. The key opened for the
// look is held by a temporary, which closes it when the statement ends.
bool IsIn(REFCLSID clsid, REFGUID category)
{
    const std::wstring key = L"CLSID\\" + GuidText(clsid) + L"\\Implemented Categories\\" + GuidText(category);
    return RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), UniqueKey().Put()) == ERROR_SUCCESS;
}

} // namespace

TEST(Classes, EachIsRegisteredMadeAndAggregatedAsHostsExpect)
{
    // Declared first so that it lasts for the whole test: the lookups by name and the creation of
    // objects below depend on the built classes.
    const BuiltClasses built;
    // Stops the test when the counts differ, because the loop steps through the object map without
    // checking for its end.
    ASSERT_EQ(ObjectMap().size(), std::size(Classes));
    auto entry = ObjectMap().begin();
    for (const auto& [name, traits] : Classes)
    {
        SCOPED_TRACE(testing::PrintToString(name));
        CLSID clsid{};
        // An assertion rather than an expectation, as nothing after it makes sense without a class
        // identifier.
        ASSERT_EQ(CLSIDFromProgID((std::wstring(L"zuvoControls.") + name).c_str(), &clsid), S_OK);
        // The step to the next entry happens here, once per row. Skipping this line for some class
        // would shift all later comparisons.
        EXPECT_TRUE(clsid == entry++->clsid);
        for (const auto& [category, trait] : Categories)
            EXPECT_EQ(IsIn(clsid, category), (traits & trait) != 0) << trait;

        const auto object = Create<IUnknown>(clsid);
        EXPECT_TRUE(Get(As<IClassID>(object), &IClassID::get_CLSID) == (traits & Anonymous ? CLSID_NULL : clsid));
        // As gives null for a class that isn't a command, which skips the check. Classes with
        // subtypes are left out too.
        if (const auto command = As<ICommand>(object); command && !Is<ICommandSubType>(command))
        {
            EXPECT_NE(Get(command, &ICommand::get_Caption), L"");
        }

        // COM lets an aggregated object be requested only as IUnknown. The inner pointer is
        // declared after the outer one, so it is released first, while its owner is still alive.
        const auto outer = Make<Outer>();
        ComPtr<IUnknown> inner;
        EXPECT_EQ(CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid()),
                  traits & Alone ? CLASS_E_NOAGGREGATION : S_OK);
    }
}

} // namespace zuvo::test
