/*
 * Lists the classes of a category and creates them one after another. `Open` fills the list, first
 * from the platform's own table and then from the system's component categories, and `NextClass`
 * and `CreateNext` move the same cursor through it.
 */
#include "core/class_table.h"
#include "platform/categories.h"

#include <comcat.h>

namespace zuvo::platform
{
namespace
{

class CategoryMgr final : public ComObject<ICategoryMgr>
{
public:
    STDMETHODIMP Open(REFGUID category) noexcept override
    {
        return Guard([&] {
            m_classes = PlatformClass::ClassesOf(category);
            m_next = 0;

            // As the count of required categories, this value makes the system ignore what a class
            // requires of its host.
            constexpr ULONG AnyRequirements = ~0UL;
            CATID wanted = category;
            const auto registered =
                Get(TryCreate<ICatInformation>(CLSID_StdComponentCategoriesMgr),
                    &ICatInformation::EnumClassesOfCategories, 1, &wanted, AnyRequirements, nullptr);
            for (CLSID clsid; registered && registered->Next(1, &clsid, nullptr) == S_OK;)
                m_classes.push_back(clsid);
        });
    }

    STDMETHODIMP Reset() noexcept override { return Store(m_next, 0); }
    STDMETHODIMP NextClass(CLSID* clsid) noexcept override { return AnswerNext(clsid, m_classes, m_next); }

    STDMETHODIMP CreateNext(REFIID iid, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // A class that cannot be created is passed over, so one broken registration does not end
        // the enumeration. S_FALSE with a null object means that the list is used up.
        for (CLSID clsid; NextClass(&clsid) == S_OK;)
        {
            if (SUCCEEDED(NqCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object)))
                return S_OK;
        }
        return S_FALSE;
    }

private:
    std::vector<CLSID> m_classes;
    long m_next = 0;
};

const PlatformClass managerClass(CLSID_CategoryMgr, CreateInstanceOf<CategoryMgr>);

} // namespace
} // namespace zuvo::platform
