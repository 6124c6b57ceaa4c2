// These tests know the library only as a file.
#include "framework/com_object.h"
#include "framework/text.h"
#include "support/environment.h"
#include "zuvoControls/identify.h"

#include <gtest/gtest.h>

#include <comcat.h>

#include <thread>

namespace zuvo::test
{
namespace
{

// Reads one REG_SZ value below HKEY_CLASSES_ROOT; a null name means the key's default value. A
// missing key, a value of another type and a text too long for the buffer all come back as
// nullopt, so absence stays distinct from an empty text.
std::optional<std::wstring> ClassesValue(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t text[1024];
    // The registry call counts in bytes, not characters, so this must be the size of the whole
    // array.
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

// The programmatic identifiers and class keys that name the library.
std::vector<std::wstring> KeysOfLibrary()
{
    std::vector<std::wstring> keys;
    wchar_t name[MAX_PATH];
    // The empty parent walks the root, where programmatic identifiers lie; the second walks the
    // class keys.
    for (const std::wstring parent : {L"", L"CLSID\\"})
    {
        UniqueKey key;
        RegOpenKeyExW(HKEY_CLASSES_ROOT, parent.c_str(), 0, KEY_READ, key.Put());
        // Nothing is deleted during the walk, so the indices stay steady, and the first failure,
        // normally the end of the list, stops it.
        for (DWORD i = 0; RegEnumKeyW(key, i, name, MAX_PATH) == ERROR_SUCCESS; ++i)
        {
            // At the root the key's own name is compared. Below CLSID the name is a GUID, so the
            // default text is compared instead, and a class without one counts as empty and is
            // passed over.
            if ((parent.empty() ? name : ClassesValue(parent + name).value_or(L"")).starts_with(L"zuvoControls"))
                keys.push_back(parent + name);
        }
    }
    return keys;
}

// The controlling object for the aggregation test. It lends its identity and reference count, so
// its one method may fail.
class Outer final : public ComObject<IPersist>
{
public:
    STDMETHODIMP GetClassID(CLSID*) noexcept override { return E_FAIL; }
};

class Server : public testing::Test
{
protected:
    // Registers the library again even when a test stopped halfway through unregistering. The body
    // runs before the members are destroyed, so the module is still loaded for this call.
    ~Server() override { Call("zuvoDllRegisterServer"); }

    HRESULT Call(const char* entry) const { return ExportOf<HRESULT WINAPI()>(library, entry)(); }

    // Hands the out pointer on unchecked, so that a test can pass null.
    HRESULT GetFactory(REFCLSID clsid, void** factory) const
    {
        return ExportOf<HRESULT WINAPI(REFCLSID, REFIID, void**)>(library, "DllGetClassObject")(
            clsid, IID_IClassFactory, factory);
    }

    const UniqueModule library{LoadLibraryW(BuiltFile("zuvoControls.dll").c_str())};
};

} // namespace

TEST_F(Server, RegistersServesAggregatesAndUnregistersWithoutATrace)
{
    // The first call clears whatever was registered before, and the second shows that removing
    // nothing also succeeds.
    ASSERT_EQ(Call("zuvoDllUnregisterServer"), S_OK);
    EXPECT_EQ(Call("zuvoDllUnregisterServer"), S_OK);
    // The standard entry point reports success but must write no keys, as the next line checks.
    EXPECT_EQ(Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(KeysOfLibrary(), std::vector<std::wstring>());

    ASSERT_EQ(Call("zuvoDllRegisterServer"), S_OK);
    const auto keys = KeysOfLibrary();
    ASSERT_EQ(Call("zuvoDllRegisterServer"), S_OK);
    EXPECT_EQ(KeysOfLibrary(), keys);

    // An apartment of its own, in which the classes of this program are not offered: COM goes by the registry.
    std::thread([&] {
        // A failed ASSERT in here leaves the lambda alone; the thread is still joined and the test
        // goes on.
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        // Declared before the COM pointers and so destroyed after them: they must be released
        // before the apartment closes.
        const ScopeExit leave([] { CoUninitialize(); });
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(L"zuvoControls.IdentifyArray", &clsid), S_OK);

        const auto outer = Make<Outer>();
        ComPtr<IUnknown> inner;
        // COM lets an aggregated object be created through IUnknown alone, so asking for another
        // interface is refused.
        EXPECT_EQ(CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER, IidOf<IIdentifyArray>(), inner.PutVoid()),
                  CLASS_E_NOAGGREGATION);
        ASSERT_EQ(CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid()), S_OK);
        EXPECT_TRUE(SameObject(As<IIdentifyArray>(inner), outer));
        EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    }).join();
    // The thread has released inner by now, so nothing holds the library any more.
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);

    EXPECT_EQ(Call("zuvoDllUnregisterServer"), S_OK);
    EXPECT_EQ(KeysOfLibrary(), std::vector<std::wstring>());
}

TEST_F(Server, WritesTheKeysOfAClass)
{
    const std::wstring clsid = GuidText(CLSID_IdentifyArray);
    const std::wstring key = L"CLSID\\" + clsid;
    const std::wstring plain = L"zuvoControls.IdentifyArray";
    const std::wstring versioned = plain + L".1";
    const std::pair<std::wstring, std::wstring> expected[] = {
        {key, plain},
        {key + L"\\InprocServer32", ModulePath(library)},
        {key + L"\\VersionIndependentProgID", plain},
        {key + L"\\ProgID", versioned},
        {key + L"\\TypeLib", GuidText(LIBID_zuvoControls)},
        {plain, plain},
        {plain + L"\\CLSID", clsid},
        {plain + L"\\CurVer", versioned},
        {versioned, plain},
        {versioned + L"\\CLSID", clsid},
    };
    for (const auto& [path, value] : expected)
        EXPECT_EQ(ClassesValue(path), value) << path;
    EXPECT_EQ(ClassesValue(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");

    const std::wstring programmable = key + L"\\Implemented Categories\\" + GuidText(CATID_Programmable);
    // This key carries no value to compare, so opening it is the whole check. The temporary closes
    // it at the end of the statement.
    EXPECT_EQ(RegOpenKeyW(HKEY_CLASSES_ROOT, programmable.c_str(), UniqueKey().Put()), ERROR_SUCCESS);
}

TEST_F(Server, AHeldFactoryOrALockKeepsTheLibraryLoaded)
{
    ComPtr<IClassFactory> factory;
    ComPtr<IClassFactory> again;
    // A well-formed GUID that names a type library and no class.
    EXPECT_EQ(GetFactory(LIBID_zuvoControls, factory.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(GetFactory(CLSID_IdentifyArray, nullptr), E_POINTER);
    ASSERT_EQ(GetFactory(CLSID_IdentifyArray, factory.PutVoid()), S_OK);
    ASSERT_EQ(GetFactory(CLSID_IdentifyArray, again.PutVoid()), S_OK);
    EXPECT_EQ(factory.Get(), again.Get());
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    // One reference to the shared factory is left, and it alone must keep the library busy.
    again.Reset();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);

    factory->LockServer(TRUE);
    // From here the lock alone keeps the library loaded. Unlocking needs a factory to call, so one
    // is fetched again below.
    factory.Reset();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    GetFactory(CLSID_IdentifyArray, factory.PutVoid());
    factory->LockServer(FALSE);
    factory.Reset();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);
}

TEST_F(Server, ExportsTheHelperClassesAndNeedsNoCompilerRuntime)
{
    // Mangled C++ names, since GetProcAddress knows no others: _ZNK8BitmapDC8GetWidthEv is
    // BitmapDC::GetWidth() const.
    for (const char* member :
         {"_ZN19CHighFrequencyTimerC1Ev", "_ZN19CHighFrequencyTimerD1Ev", "_ZN19CHighFrequencyTimeraSERKS_",
          "_ZNK19CHighFrequencyTimer10GetTimeSecEd", "_ZN8BitmapDCaSERKS_", "_ZNK8BitmapDC8GetWidthEv",
          "_ZNK8BitmapDC9GetHeightEv", "_ZN7BlendDCaSERKS_", "_ZN9NumberFmtaSERKS_"})
        EXPECT_NE(GetProcAddress(library, member), nullptr) << member;
    // GetModuleHandleW loads nothing, so null means that the runtime is nowhere in this process,
    // the test program included.
    for (const wchar_t* runtime : {L"libstdc++-6.dll", L"libgcc_s_dw2-1.dll", L"libwinpthread-1.dll"})
        EXPECT_EQ(GetModuleHandleW(runtime), nullptr);
    EXPECT_NE(FindResourceW(library, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION), nullptr);
}

} // namespace zuvo::test
