#include "module/registration.h"

#include "common/registry.h"
#include "framework/text.h"
#include "module/object_map.h"
#include "zuvoControls/classes.h"

#include <comcat.h>

namespace zuvo
{
namespace
{

constexpr wchar_t LibraryWord[] = L"zuvoControls";
constexpr long ClassVersion = 1;

struct ProgIds
{
    ProgIds(const std::wstring& library, const wchar_t* className)
        : plain(Format(L"%s.%s", library, className)), versioned(Format(L"%s.%s.%ld", library, className, ClassVersion))
    {
    }

    std::wstring plain;
    std::wstring versioned;
};

std::wstring ClassKey(REFCLSID clsid)
{
    return Format(L"CLSID\\%s", GuidText(clsid));
}

// Null on a system without one.
ComPtr<ICatRegister> CategoriesManager() noexcept
{
    ComPtr<ICatRegister> manager;
    CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, IidOf<ICatRegister>(),
                     manager.PutVoid());
    return manager;
}

HRESULT RegisterClsidInCategory(ICatRegister* manager, REFCLSID clsid, CATID category) noexcept
{
    return manager ? manager->RegisterClassImplCategories(clsid, 1, &category) : S_FALSE;
}

void WriteClassesValue(const std::wstring& path, const std::wstring& text, const wchar_t* name = nullptr)
{
    ThrowUnless(RegistryKey::Create(HKEY_CLASSES_ROOT, path.c_str()).WriteText(name, text));
}

// An earlier registration may have used another library word, so the registry says which keys are the class's.
void UnregisterComClass(const ClassEntry& entry)
{
    const std::wstring progId = RegisteredProgId(entry.clsid);
    const std::size_t point = progId.find(L'.');
    if (point == std::wstring::npos)
        return;

    const ProgIds ids(progId.substr(0, point), entry.name);
    for (const std::wstring& key : {ClassKey(entry.clsid), ids.plain, ids.versioned})
    {
        if (!RecursiveDeleteKey(HKEY_CLASSES_ROOT, key.c_str()))
            return;
    }
}

void RegisterClsidServerKey(const ClassEntry& entry, const std::wstring& progId)
{
    UnregisterComClass(entry);
    const std::wstring classKey = ClassKey(entry.clsid);
    const std::wstring module = ModulePath(ModuleInstance());
    WriteClassesValue(classKey, progId);
    ThrowUnless(!module.empty());
    WriteClassesValue(classKey + L"\\InprocServer32", module);
    WriteClassesValue(classKey + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
}

void RegisterComClass(const ClassEntry& entry, ICatRegister* manager)
{
    const ProgIds ids(LibraryWord, entry.name);
    const std::wstring clsid = GuidText(entry.clsid);
    const std::wstring classKey = ClassKey(entry.clsid);

    RegisterClsidServerKey(entry, ids.plain);
    WriteClassesValue(ids.plain, ids.plain);
    WriteClassesValue(ids.plain + L"\\CLSID", clsid);
    WriteClassesValue(ids.plain + L"\\CurVer", ids.versioned);
    WriteClassesValue(ids.versioned, ids.plain);
    WriteClassesValue(ids.versioned + L"\\CLSID", clsid);
    WriteClassesValue(classKey + L"\\VersionIndependentProgID", ids.plain);
    WriteClassesValue(classKey + L"\\ProgID", ids.versioned);
    WriteClassesValue(classKey + L"\\TypeLib", GuidText(LIBID_zuvoControls));
    ThrowUnless(SUCCEEDED(RegisterClsidInCategory(manager, entry.clsid, CATID_Programmable)));
}

void UnregisterCategories(const ClassEntry& entry, ICatRegister* manager)
{
    for (CATID category : entry.categories)
    {
        if (manager)
            manager->UnRegisterClassImplCategories(entry.clsid, 1, &category);
    }

    // Windows deletes only a key without subkeys.
    for (const wchar_t* list : {L"\\Implemented Categories", L"\\Required Categories"})
        SxSRegDeleteKey(HKEY_CLASSES_ROOT, (ClassKey(entry.clsid) + list).c_str());
}

} // namespace

// Not through `ProgIDFromCLSID`: for a class that is not registered, Wine's closes a handle that it never opened.
std::wstring RegisteredProgId(REFCLSID clsid)
{
    const std::wstring key = ClassKey(clsid) + L"\\ProgID";
    return RegistryKey::Open(HKEY_CLASSES_ROOT, key.c_str()).ReadText(nullptr).value_or(L"");
}

bool RecursiveDeleteKey(HKEY parent, const wchar_t* name)
{
    {
        const RegistryKey key = RegistryKey::Open(parent, name, KEY_ALL_ACCESS);
        if (!key)
            return false;
        wchar_t child[MAX_PATH + 1];
        while (RegEnumKeyW(key.Handle(), 0, child, std::size(child)) == ERROR_SUCCESS)
        {
            if (!RecursiveDeleteKey(key.Handle(), child))
                break;
        }
    }
    return SxSRegDeleteKey(parent, name) == ERROR_SUCCESS;
}

HRESULT RegisterServer() noexcept
{
    return Guard([] {
        const auto manager = CategoriesManager();
        for (const ClassEntry& entry : ObjectMap())
        {
            RegisterComClass(entry, manager);
            for (const CATID& category : entry.categories)
                Check(RegisterClsidInCategory(manager, entry.clsid, category));
        }
    });
}

HRESULT UnregisterServer() noexcept
{
    return Guard([] {
        const auto manager = CategoriesManager();
        for (const ClassEntry& entry : ObjectMap())
        {
            UnregisterCategories(entry, manager);
            UnregisterComClass(entry);
        }
    });
}

} // namespace zuvo
