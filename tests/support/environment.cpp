#include "support/environment.h"

#include "framework/text.h"
#include "module/module.h"
#include "module/object_map.h"

#include <fstream>

namespace zuvo::test
{
namespace
{

constexpr wchar_t PrivateHiveKey[] = L"Software\\zuvoControls tests";

std::vector<DWORD> g_linkedClasses;

void OfferLinkedClasses()
{
    for (const ClassEntry& entry : ObjectMap())
    {
        ComPtr<IUnknown> factory;
        Check(GetClassObject(entry.clsid, IID_IUnknown, factory.PutVoid()));
        Check(CoRegisterClassObject(entry.clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &g_linkedClasses.emplace_back()));
    }
}

void WithdrawLinkedClasses() noexcept
{
    for (const DWORD cookie : std::exchange(g_linkedClasses, {}))
        CoRevokeClassObject(cookie);
}

} // namespace

std::filesystem::path BuiltFile(const std::filesystem::path& name)
{
    return std::filesystem::path(ModulePath(nullptr)).parent_path() / name;
}

std::filesystem::path SourceFile(const std::filesystem::path& name)
{
    return (BuiltFile(ZUVO_SOURCE_DIR) / name).make_preferred();
}

HRESULT CallBuiltLibrary(const char* entry)
{
    const UniqueModule library(LoadLibraryW(BuiltFile("zuvoControls.dll").c_str()));
    auto* const function = library ? ExportOf<HRESULT WINAPI()>(library, entry) : nullptr;
    return function ? function() : HRESULT_FROM_WIN32(GetLastError());
}

ComEnvironment::ComEnvironment()
{
    Check(OleInitialize(nullptr));
    InitCommonControls();
    Check(CallBuiltLibrary("zuvoDllRegisterServer"));
    OfferLinkedClasses();
}

ComEnvironment::~ComEnvironment()
{
    WithdrawLinkedClasses();
    OleUninitialize();
}

BuiltClasses::BuiltClasses()
{
    WithdrawLinkedClasses();
}

BuiltClasses::~BuiltClasses()
{
    Guard(OfferLinkedClasses);
}

PrivateUserHive::PrivateUserHive()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, PrivateHiveKey);
    ThrowUnless(RegCreateKeyW(HKEY_CURRENT_USER, PrivateHiveKey, m_key.Put()) == ERROR_SUCCESS);
    RegOverridePredefKey(HKEY_CURRENT_USER, m_key);
}

PrivateUserHive::~PrivateUserHive()
{
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, PrivateHiveKey);
}

TemporaryFolder::TemporaryFolder()
{
    GUID unique;
    Check(CoCreateGuid(&unique));
    m_path = std::filesystem::temp_directory_path() / Format(L"zuvo-%08lx", unique.Data1);
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const
{
    const auto path = (m_path / name).make_preferred();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace zuvo::test
