#pragma once

#include "framework/com_object.h"
#include "framework/text.h"
#include "platform/services.h"

#include <comcat.h>

#include <optional>
#include <vector>

namespace zuvo::test
{

// While it lives, its objects are the classes of a category, in the order of adding.
class CategoryObjects : NonCopyable
{
public:
    explicit CategoryObjects(const GUID& category) : m_category(category) {}

    ~CategoryObjects()
    {
        for (const auto& [clsid, cookie] : m_members)
        {
            CoRevokeClassObject(cookie);
            RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + GuidText(clsid)).c_str());
        }
    }

    void Add(IUnknown* object, std::optional<CLSID> fixedClass = {})
    {
        CLSID clsid = fixedClass.value_or(ParseGuid("F7862BA8-C809-49D8-92F3-182EC4278A15"));
        if (!fixedClass)
            clsid.Data1 = static_cast<DWORD>(m_members.size());
        DWORD cookie = 0;
        Check(CoRegisterClassObject(clsid, Make<Factory>(object)->Unknown(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &cookie));
        m_members.emplace_back(clsid, cookie);
        Check(
            Create<ICatRegister>(CLSID_StdComponentCategoriesMgr)->RegisterClassImplCategories(clsid, 1, &m_category));
    }

private:
    class Factory final : public ComObject<IClassFactory>
    {
    public:
        explicit Factory(IUnknown* object) : m_object(object) {}

        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) noexcept override
        {
            return m_object->QueryInterface(iid, result);
        }
        STDMETHODIMP LockServer(BOOL) noexcept override { return S_OK; }

    private:
        ComPtr<IUnknown> m_object;
    };

    GUID m_category;
    std::vector<std::pair<CLSID, DWORD>> m_members;
};

} // namespace zuvo::test
