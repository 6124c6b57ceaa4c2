/*
 * Covers the services that the rest of the module builds on: the identity a class reports, the
 * choice of resources by language, the removal of registry trees and the timer. The tests don't
 * depend on each other. Those that touch files or the registry create what they need first, and
 * check results through the same helpers the module uses.
 */
#include "module/module.h"

#include "common/registry.h"
#include "framework/text.h"
#include "module/class_identity.h"
#include "module/registration.h"
#include "resources/common_ids.h"
#include "support/environment.h"
#include "zuvoControls/classes.h"
#include "zuvoControls/helpers.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// The smallest object with a class identity, for whichever identifier a test names. The viewer
// interface is there so that a test can go from the identity back to its owner.
template <const CLSID& clsid> class Identified final : public ComObject<IViewerWindowTool, ClassIDImplT<clsid>>
{
public:
    STDMETHODIMP get_Supported(VARIANT_BOOL*) noexcept override { return S_OK; }
};

} // namespace

TEST(ClassIdentity, IsANewTearOffThatKeepsItsOwner)
{
    // The pointer to the object itself is gone after this statement, so the calls below work only
    // if the identity keeps its owner alive.
    const auto identity = As<IClassID>(Make<Identified<CLSID_IdentifyArray>>());
    EXPECT_EQ(Get(identity, &IClassID::get_CLSID), CLSID_IdentifyArray);
    EXPECT_EQ(Get(identity, &IClassID::get_ProgID), L"zuvoControls.IdentifyArray.1");
    EXPECT_EQ(identity->get_CLSID(nullptr), E_INVALIDARG);
    EXPECT_EQ(identity->get_ProgID(nullptr), E_INVALIDARG);
    // Each request makes a new identity object, so the pointers differ. They still count as one
    // object, since COM compares the IUnknown.
    EXPECT_NE(As<IClassID>(identity).Get(), identity.Get());
    EXPECT_TRUE(SameObject(As<IViewerWindowTool>(identity), identity));

    // A library identifier names no class, so the lookup fails. The output must then be null, or a
    // caller would free a string it never received.
    wchar_t stale[] = L"stale";
    BSTR progId = stale;
    EXPECT_EQ(As<IClassID>(Make<Identified<LIBID_zuvoControls>>())->get_ProgID(&progId), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(progId, nullptr);
}

TEST(Module, TakesItsResourcesFromTheModuleOfTheLanguageWhenThereIsOne)
{
    const std::filesystem::path own = ModulePath(nullptr);
    const auto folder = BuiltFile("de");
    std::filesystem::create_directory(folder);
    // Runs after the loop, where each loaded module has already been released. Windows would not
    // delete a file that is still loaded.
    const ScopeExit remove([&] { std::filesystem::remove_all(folder); });
    // The copy has the name of the running module, under the folder for German. French has no such
    // folder, so null is expected and the text comes from the module's own resources.
    CopyFileW(BuiltFile("zuvoControls.dll").c_str(), (folder / own.filename()).c_str(), FALSE);

    for (const auto& [language, localized] : {std::pair(LANG_GERMAN, true), {LANG_FRENCH, false}})
    {
        const UserInterfaceLanguage chosen(language);
        const UniqueModule resources(ZUVOLocale::LoadLocalizedRes(ModuleInstance()));
        EXPECT_EQ(LoadText(resources ? resources.Get() : nullptr, IDS_CATEGORY_MAP), L"Map Inquiry");
        EXPECT_EQ(resources != nullptr, localized);
    }
    EXPECT_EQ(ResourceText(IDS_CATEGORY_MAP), L"Map Inquiry");
}

TEST(Registration, DeletesADeepTree)
{
    // Branches of different depth, because Windows itself refuses to delete a key that still has
    // subkeys.
    for (const wchar_t* path : {L"tree\\a\\b\\c", L"tree\\a\\d", L"tree\\e"})
        ASSERT_TRUE(RegistryKey::Create(HKEY_CURRENT_USER, path));
    EXPECT_TRUE(RecursiveDeleteKey(HKEY_CURRENT_USER, L"tree"));
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, L"tree"));
    // A key that no longer exists is reported as a failure.
    EXPECT_FALSE(RecursiveDeleteKey(HKEY_CURRENT_USER, L"tree"));
}

TEST(HighFrequencyTimer, CountsSecondsAndSubtractsOnlyAPositiveStart)
{
    const CHighFrequencyTimer timer;
    const double start = timer.GetTimeSec(0);
    Sleep(50);
    // The limit is a little below the 50 milliseconds, since a sleep may end slightly early by
    // this clock.
    EXPECT_GT(timer.GetTimeSec(start), 0.04);
    EXPECT_LT(timer.GetTimeSec(start), 20);
    // A negative start must be ignored. Subtracting it would add 1000 seconds and exceed the
    // limit.
    EXPECT_LT(timer.GetTimeSec(-1000), start + 20);
}

} // namespace zuvo::test
