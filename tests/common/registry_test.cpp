/*
 * Checks how registry paths are mapped into an installation's own subkey and how values are then
 * written, read and deleted. The first test works on strings alone. The others create real keys
 * under the current user's hive, so they need write access there, and the second relies on the
 * local machine hive holding neither of its keys.
 */
#include "common/registry.h"

#include "platform/services.h"

#include <gtest/gtest.h>

namespace zuvo::test
{

TEST(KeyMapping, MapsPathsUnderTheMakersKeyOnce)
{
    // Matching ignores case, yet the caller's spelling and leading backslash survive. A path that
    // already holds the installation is left alone, which stops P1 from being inserted twice. With
    // an empty installation the flag is still true below the maker's key, though the text stays
    // the same.
    const struct
    {
        const wchar_t* source;
        const wchar_t* installation;
        const wchar_t* path;
        bool mapped;
    } cases[] = {
        {L"Software\\zuvo\\Controls", L"P1", L"Software\\zuvo\\P1\\Controls", true},
        {L"\\SOFTWARE\\ZUVO\\Controls", L"P1", L"\\SOFTWARE\\ZUVO\\P1\\Controls", true},
        {L"SOFTWARE\\ZUVO\\p1\\Controls", L"P1", L"SOFTWARE\\ZUVO\\p1\\Controls", false},
        {L"SOFTWARE\\ZUVO", L"P1", L"SOFTWARE\\ZUVO\\P1", true},
        {L"SOFTWARE\\ZUVO", L"", L"SOFTWARE\\ZUVO", false},
        {L"SOFTWARE\\ZUVO\\Controls", L"", L"SOFTWARE\\ZUVO\\Controls", true},
        {L"CLSID\\SOFTWARE\\ZUVO", L"P1", L"CLSID\\SOFTWARE\\ZUVO", false},
        {nullptr, L"P1", L"", false},
    };
    for (const auto& expected : cases)
    {
        const MappedKeyPath result = SxSRedirectKeyPath(expected.source, expected.installation);
        EXPECT_EQ(result.path, expected.path);
        EXPECT_EQ(result.mapped, expected.mapped) << result.path;
    }
    // The 14 characters of the prefix and 300 more exceed the limit even before P1 goes in, so the
    // result is cut to 255.
    EXPECT_EQ(SxSRedirectKeyPath((L"SOFTWARE\\ZUVO\\" + std::wstring(300, L'k')).c_str(), L"P1").path.size(), 255);
}

TEST(KeyMapping, OnlyAMappedPathIsRetriedUnderTheUsersHive)
{
    for (const auto& [path, retried] : {std::pair(L"SOFTWARE\\ZUVO\\OnlyMine", true), {L"SOFTWARE\\OnlyMine", false}})
    {
        ASSERT_TRUE(RegistryKey::Create(HKEY_CURRENT_USER, path));
        // The key exists only under the current user, so opening it through the local machine
        // succeeds just when the lookup falls back. This must run before the delete below.
        EXPECT_EQ(static_cast<bool>(RegistryKey::Open(HKEY_LOCAL_MACHINE, path)), retried);
        EXPECT_EQ(SxSRegDeleteKey(HKEY_LOCAL_MACHINE, path) == ERROR_SUCCESS, retried);
    }
}

TEST(RegistryKey, SharesItsSubtreeWithThePlatformAndRefusesOtherTypes)
{
    constexpr wchar_t Path[] = L"SOFTWARE\\ZUVO\\Controls\\Test";
    const std::wstring longText(3000, L't');
    ASSERT_TRUE(WriteRegInt(Path, L"Number", -7, HKEY_CURRENT_USER));
    ASSERT_TRUE(WriteRegString(Path, L"Text", longText.c_str(), HKEY_CURRENT_USER));

    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, Path);
    // A negative number is stored as its unsigned 32-bit pattern: -7 reads back as 4294967289 here
    // and as -7 through GetRegInt.
    EXPECT_EQ(key.ReadNumber(L"Number"), static_cast<DWORD>(-7));
    EXPECT_EQ(key.ReadText(L"Text"), longText);
    EXPECT_EQ(key.ReadNumber(L"Text"), std::nullopt);
    EXPECT_EQ(key.ReadText(L"Number"), std::nullopt);
    EXPECT_EQ(GetRegInt(Path, L"Text", 42, HKEY_CURRENT_USER), 42);
    EXPECT_EQ(GetRegInt(Path, L"Number", 42, HKEY_CURRENT_USER), -7);
}

} // namespace zuvo::test
